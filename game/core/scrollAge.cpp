#include "game/core/scrollAge.h"

#include "engine/scene/Engine.h"
#include "game/core/AgePick.h"
#include "game/core/SplashLoading.h"

using namespace engine;

void scrollAge::Update() {
    const auto& touches = engine().input().touches();
    if (touches.empty()) {
        tracking_ = false;
        return;
    }
    const Touch& t = touches.front();
    float y = t.canvasPosition.y;
    // Taps on its buttons and swipes alike: a finger on the picker keeps it up.
    if (SplashLoading::instance) SplashLoading::instance->PickerTouched();
    if (t.phase == TouchPhase::Began) {
        positionY = y;
        tracking_ = true;
        return;
    }
    // A touch already held when the picker appeared has no start height to measure from.
    if (!tracking_) return;
    bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (lifted) tracking_ = false;
    if (!AgePick::instance) return;
    // Canvas y grows downwards: a finger moving up has a smaller y.
    if (positionY - y > threshold) {
        AgePick::instance->DownGo();
        positionY = y;
    } else if (y - positionY > threshold) {
        AgePick::instance->UpGo();
        positionY = y;
    }
}

void scrollAge::Register(ClassBuilder<scrollAge>& b) {
    b.field("positionY", &scrollAge::positionY);
    b.field("threshold", &scrollAge::threshold);
}

ZUZU_REGISTER_COMPONENT(scrollAge)
