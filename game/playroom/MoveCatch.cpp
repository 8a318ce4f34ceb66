#include "game/playroom/MoveCatch.h"

#include <algorithm>
#include <cmath>

#include "engine/components/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "game/playroom/CatchManager.h"

using namespace engine;

namespace {
constexpr float kDeg = 180.f / 3.14159265358979f;
constexpr int kLeverStep = 2;
constexpr int kCatchStep = 3;

void playSound(AudioSource* s) {
    if (s) s->Play();
}
}  // namespace

float MoveCatch::targetLean(Vec2 pivot, Vec2 pointer) {
    // The angle of the finger from straight up, as a rotation about the forward axis; the
    // lever leans by a hundred times that rotation's z part, within its travel.
    const float a = std::atan2(pointer.y - pivot.y, pointer.x - pivot.x) * kDeg - 90.f;
    const float qz = std::sin(a / kDeg / 2.f);
    return std::clamp(100.f * qz, -kMaxLean, kMaxLean);
}

void MoveCatch::Start() { startRot = gameObject()->transform.rotation.z; }

void MoveCatch::OnTouchDown(const Touch& t) {
    if (!CatchManager::EnterPlay) return;
    if (CatchManager::inTutorial() && CatchManager::countoftut != kLeverStep) return;
    click = true;
    moveback = false;
    pointer_ = t.worldPosition;
    playSound(soundcontrol);
}

void MoveCatch::OnTouchUp(const Touch&) { letGo(true); }
void MoveCatch::OnTouchExit(const Touch&) { letGo(false); }

void MoveCatch::letGo(bool released) {
    if (!click) return;
    click = false;
    moveback = true;
    if (released && CatchManager::inTutorial() && CatchManager::countoftut == kLeverStep && CatchManager::instance)
        CatchManager::instance->Tutorial(kCatchStep);
    playSound(soundcontrol);
}

void MoveCatch::Update() {
    const float dt = engine().time().deltaTime;
    float& z = gameObject()->transform.rotation.z;
    if (click) {
        if (Camera* cam = Camera::main()) pointer_ = cam->canvasToWorld(engine().input().pointerPosition());
        const float lean = targetLean(gameObject()->worldPosition(), pointer_);
        const float target = startRot + lean;
        const float step = kTurnSpeed * dt;
        z += std::clamp(target - z, -step, step);
        const float g = z - startRot;
        if (CatchObject) {
            float& x = CatchObject->transform.position.x;
            if (g < 0 && x < MaxValue) x = std::min(MaxValue, x + kCarriageSpeed * dt);
            else if (g >= 0 && x > MinValue) x = std::max(MinValue, x - kCarriageSpeed * dt);
        }
    } else if (moveback) {
        z += (startRot - z) * std::min(1.f, kSpringBack * dt);
        if (std::abs(startRot - z) < 0.01f) {
            z = startRot;
            moveback = false;
        }
    }
}

void MoveCatch::Register(ClassBuilder<MoveCatch>& b) {
    b.staticField("click", &MoveCatch::click);
    b.field("startRot", &MoveCatch::startRot);
    b.field("moveback", &MoveCatch::moveback);
    b.field("CatchObject", &MoveCatch::CatchObject);
    b.field("MaxValue", &MoveCatch::MaxValue);
    b.field("MinValue", &MoveCatch::MinValue);
    b.field("soundcontrol", &MoveCatch::soundcontrol);
    b.reset([] { click = false; });
}

ZUZU_REGISTER_COMPONENT(MoveCatch)
