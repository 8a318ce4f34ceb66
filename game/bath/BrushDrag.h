#pragma once
// A tool at the sink: the cloth ("teethcleaner") that wipes the food off the pet's face, or the
// toothbrush. Pressed, the pet opens its mouth and the tool follows the finger over the face,
// foaming after 0.5 s; the animators get the finger's place ("VelXx", "VelYy"). Released, the
// cloth pays 5 coins once the face is clean and marks the teeth brushed; the toothbrush pays 5
// coins when it was used long enough after a paid wipe, and the teeth shine.
// In the tutorial only the tool of the current step answers.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
class AudioSource;
class Camera;
}  // namespace engine

class BrushDrag : public engine::Component {
public:
    static inline int IsBrush = 0;  // 0 idle, 1 whitening in progress, 2 brushing finished
    static void setIsBrush(int v) { IsBrush = v; }

    engine::Camera* cam = nullptr;                  // the sink's camera (the main one when empty)
    engine::AnimatorComponent* animChar = nullptr;  // the pet's animator
    std::vector<engine::GameObject*> Particlex;     // effects; [0] the foam
    engine::AnimatorComponent* Brush = nullptr;     // the tool's animator: "EnterAnim", "BackAnim"
    bool click = false;                             // pressed
    float timerforaddcoins = 3;                     // seconds of brushing left before it pays; 5 after a payout
    engine::Vec3 StartPos{0, 0, 0};                 // rest place (local), taken at start

    void EnableAddCoin();
    void DisableEnablePart(bool i);
    void StartPart();
    bool isCleaner() const { return gameObject()->name == "teethcleaner"; }
    // Foam particles showing: the foam's visible bubbles.
    int foamParticles() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    bool handlesTouches() const override { return true; }
    void OnTouchDown(const engine::Touch& t) override;
    void OnTouchDrag(const engine::Touch& t) override;
    void OnTouchUp(const engine::Touch& t) override;
    static void Register(engine::ClassBuilder<BrushDrag>& b);

private:
    bool answersInTutorial() const;
    void startUsing();
    engine::AudioSource* audio_ = nullptr;
    engine::Vec2 viewport_{0.5f, 0.5f};  // the finger, 0–1 from the bottom left
    bool returning_ = false;
    engine::SequenceHandle coin_ = 0;
};
