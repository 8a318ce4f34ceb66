#pragma once
// The jump game's pet: kicked up by every tap (TapJumpPet); its trigger contacts with the tower
// score and kill. A score sensor (tag "Respawn") scores once and goes; an enemy or the bottom
// catcher (tag "Finish") ends the run there. After falling out of the view the pet waits 2.1
// below the camera's height; after an enemy that ledge's enemies and sensor go, so a continue
// never dies on it again. Every contact of a live run builds a ledge at the top, and a ledge
// touched starts checking whether it has fallen far enough below to be taken away.
#include "game/minigames/arcade/TapJumpPet.h"

class JumpPlayerControll : public TapJumpPet {
public:
    static constexpr float kKickFade = 0.1f;
    static constexpr float kBelowCameraAfterFall = 2.1f;
    static constexpr const char* kCatcher = "Destroy";  // the bottom catcher's object name

    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<JumpPlayerControll>& b);

protected:
    bool runLive() const override;
    bool paused() const override;
    float kickFade() const override { return kKickFade; }
    void kicked() override;
};
