#pragma once
// The donut game's pet (its object is named "Player", which the rings' sensors look for): kicked
// up by every tap (TapJumpPet). Touching anything deadly (tag "Respawn") holds it still, ends the
// run at once and sets it back at height 0, where a continue finds it until the next tap.
#include "game/minigames/arcade/TapJumpPet.h"

class PlayerControl : public TapJumpPet {
public:
    static constexpr float kKickFade = 0.3f;

    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<PlayerControl>& b);

protected:
    bool runLive() const override;
    bool paused() const override;
    float kickFade() const override { return kKickFade; }
    void kicked() override;
};
