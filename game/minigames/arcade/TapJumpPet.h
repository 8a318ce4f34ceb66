#pragma once
// The pet of the two tap-jump games: every press anywhere on the screen during a live run gives
// it an upward kick against gravity (its 2D body made dynamic, a force of ForceJump upward for
// one physics step, its animator cross-faded to "ClickPlayer"); a press before the run starts or
// on the game-over panel holds it still (its body static). While the game is paused a press does
// nothing: the pause panel covers the game. Each game's controller derives from it and says what
// a live run is and what a kick sounds like.
#include "engine/components/AnimatorComponent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

class TapJumpPet : public engine::Component {
public:
    static constexpr float kForce = 600;

    engine::Rigidbody2D* rb = nullptr;  // the pet's body (its own object's when the scene names none)
    float ForceJump = kForce;           // upward force of one kick
    engine::ObjectTemplate ParticleDead;
    engine::AnimatorComponent* AnimChar = nullptr;
    engine::GameObject* item = nullptr;  // the death effect last made

    void Awake() override;
    void Update() override;
    // One press as the pet takes it (the runner and the frame's presses come here).
    void Tap();
    // The pet died where it is: the death effect there, its body static.
    void Die();
    void MakeStatic();

protected:
    // A run is in progress and the pet is alive (no game over).
    virtual bool runLive() const = 0;
    virtual bool paused() const = 0;
    // Seconds of the cross-fade to "ClickPlayer".
    virtual float kickFade() const = 0;
    // A kick was given: the game's jump sound and its tutorial hint.
    virtual void kicked() = 0;
};

template <typename T> void registerTapJumpPet(engine::ClassBuilder<T>& b) {
    b.template field<engine::Rigidbody2D*>("rb", &TapJumpPet::rb);
    b.template field<float>("ForceJump", &TapJumpPet::ForceJump);
    b.template field<engine::ObjectTemplate>("ParticleDead", &TapJumpPet::ParticleDead);
    b.template field<engine::AnimatorComponent*>("AnimChar", &TapJumpPet::AnimChar);
    b.template field<engine::GameObject*>("item", &TapJumpPet::item);
    b.op("Tap", static_cast<void (T::*)()>(&TapJumpPet::Tap));
    b.op("Die", static_cast<void (T::*)()>(&TapJumpPet::Die));
    b.op("MakeStatic", static_cast<void (T::*)()>(&TapJumpPet::MakeStatic));
}
