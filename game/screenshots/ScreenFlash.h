#pragma once
// The camera's flash: a white sheet over the whole screen that fades out over its short life.
// The capture copies it from a template and takes it away before the picture is read, so the
// flash is what the player sees at the press and never part of the photo.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ScreenFlash : public engine::Component {
public:
    float seconds = 0.2f;  // time to fade from `peak` to clear, game seconds (> 0)
    float peak = 0.9f;     // opacity at the press, 0–1

    void Start() override;
    void Update() override;
    static void Register(engine::ClassBuilder<ScreenFlash>& b);

private:
    void apply();
    float age_ = 0;  // seconds since the flash appeared
};
