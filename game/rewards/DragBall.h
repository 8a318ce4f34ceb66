#pragma once
// A prize wheel: the spin button (or a swipe across the wheel) sets it turning fast, it slows
// down toward a stop drawn at random, and the segment (`Roulette`) under the pointer when it
// stops is the prize, which the level manager then takes (GetAsset for the reward panel's
// wheel, GetAssetLivingRoullete for the living room's copy).
//
// The turn: 380 degrees a second until the wheel is 650 degrees short of its stop, then 110
// degrees a second slower each second while faster than 22, so it creeps the last few segments.
// Each segment that passes the pointer ticks it (the pointer's "ArrowClick", interface sound
// 20), so the ticks slow down with the wheel; the last segment passed is in the statics.
//
// Invariants: `currRotation` only grows while spinning; one spin at a time (the spin button is
// hidden from the start of a spin until the wheel is shown again).
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
}
class Roulette;

class DragBall : public engine::Component {
public:
    // The wheel's result: the last segment the pointer passed.
    static inline int RoomSelect = 0;  // its Room
    static inline int AssetRoom = 0;   // its Class
    static inline int value = 0;       // its value
    // Raised a moment after the wheel stops, for whoever pays the prize (the level manager,
    // which stands above the wheel); true for the living room's wheel.
    static inline engine::Event<bool> PrizeTaken;

    engine::GameObject* Table = nullptr;  // the turning wheel, its segments as children
    engine::GameObject* SpinBtn = nullptr;
    engine::AnimatorComponent* Lights = nullptr;  // "Start", "Loop", "End"
    engine::AnimatorComponent* Anim = nullptr;    // the pointer: "ArrowClick"
    float spinRotation = 1800;                    // degrees at which the wheel stops; the scene gives the first
    float decreaseSpeed = 0;                      // the current speed, degrees per second
    float currRotation = 0;                       // degrees turned since the wheel was shown
    bool startRotating = false;
    bool rotateFinished = false;
    bool islivingroullete = false;  // the living room's copy
    Roulette* roull = nullptr;      // the last segment passed (may be null before a spin)
    float swipeToSpin = 160;        // canvas pixels a finger must travel over the wheel to spin it

    void startSpinning();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTouchDown(const engine::Touch& t) override;
    void OnTouchDrag(const engine::Touch& t) override;
    static void Register(engine::ClassBuilder<DragBall>& b);

private:
    // The segment nearest the pointer (the top of the wheel) at the wheel's current turn.
    Roulette* segmentUnderPointer() const;
    void pass(Roulette* segment);
    engine::Sequence Reveal();
    std::vector<Roulette*> segments_;
    float swiped_ = 0;  // canvas pixels the finger has travelled since it touched the wheel
};
