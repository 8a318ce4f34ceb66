#pragma once
// The pet's gaze following a finger dragged on empty space of the house (one in the home
// scene). A touch that starts on nothing (no interface element, no collider under it) is a
// gaze drag; while it lasts and the pet idles, the gaze layers rise over 0.2 s and aim at the
// finger in the camera's viewport (0–1, y up); otherwise they fall back.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
class Camera;
}  // namespace engine

class LookAt : public engine::Component {
public:
    engine::AnimatorComponent* animChar = nullptr;  // the pet's animator
    engine::Camera* cam = nullptr;                  // the home scene's main camera
    bool drag = false;                              // the finger drags on empty space
    float newtime = 0;                              // weight of the gaze layers, 0–1

    void Update() override;
    static void Register(engine::ClassBuilder<LookAt>& b);
};
