#pragma once
// One rabbit up from its hole. It stays timeforexit seconds, then plays "Exit" and 0.3 s later
// goes (a good one taking a point away as it hides). A tap released on it during a live run:
// a bad rabbit ends the run at once; a good one is caught once (its hit area goes), scores,
// plays "Click" and goes 0.3 s later.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class RabbitEnter : public engine::Component {
public:
    static constexpr float kGoneAfter = 0.3f;

    bool GoodRabbit = true;
    float timeforexit = 1.5f;

    void Start() override;
    void OnTouchUpAsButton(const engine::Touch&) override;
    // A tap on this rabbit, as the player's release on it delivers it.
    void Tapped();
    static void Register(engine::ClassBuilder<RabbitEnter>& b);

private:
    engine::Sequence stay();
    engine::Sequence caught();
    engine::SequenceHandle stay_ = 0;
    bool tapped_ = false;
};
