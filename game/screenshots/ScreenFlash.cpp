#include "game/screenshots/ScreenFlash.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

void ScreenFlash::Start() { apply(); }

void ScreenFlash::Update() {
    age_ += engine().time().deltaTime;
    apply();
}

void ScreenFlash::apply() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    // Quick to white, then an ease-out so the fade reads as a flash rather than a blink.
    float t = seconds > 0 ? std::clamp(age_ / seconds, 0.f, 1.f) : 1.f;
    image->color.a = peak * (1 - t) * (1 - t);
}

void ScreenFlash::Register(engine::ClassBuilder<ScreenFlash>& b) {
    b.field("seconds", &ScreenFlash::seconds);
    b.field("peak", &ScreenFlash::peak);
}

ZUZU_REGISTER_COMPONENT(ScreenFlash)
