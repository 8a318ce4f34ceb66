#include "game/playroom/ToyKick.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "game/services/GameSounds.h"

namespace {
constexpr UiSound kSoundPop = UiSound::Pop;
}

void ToyKick::Kick() {
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    const float side = engine().random().range(-0.35f, 0.35f);
    body->AddImpulse({side * impulse, impulse});
    body->setAngularVelocity(engine().random().range(-360.f, 360.f));
    gamesounds::click(kSoundPop);
}

void ToyKick::Register(engine::ClassBuilder<ToyKick>& b) {
    b.field("impulse", &ToyKick::impulse);
    b.op("Kick", &ToyKick::Kick);
}

ZUZU_REGISTER_COMPONENT(ToyKick)
