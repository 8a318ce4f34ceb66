#pragma once
// The jump game (scene "Jump"): the pet climbs a tower of ledges built above it as it goes, one
// kick per tap. Passing a ledge's score sensor scores a point and builds the next ledge; touching
// a ledge's enemy, or falling out of the bottom of the view, ends the run at once (the panel
// comes 0.8 s later). The camera follows the pet upward only. One coin per point. The run frame
// (RunFrame) does the rest: start panel, pause, one continue for 20 coins or a video (the pet
// stays where it died, still until the next tap), the payout, the shop and the way back.
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/scene/FieldCodec.h"
#include "game/minigames/arcade/EffectSounds.h"
#include "game/minigames/runframe/RunFrame.h"

namespace engine {
class Text;
}

class JumpManager : public RunFrame {
public:
    static constexpr int kDeathSound = 0;  // effect clips
    static constexpr int kJumpSound = 1;
    static constexpr float kCameraDepth = -10;

    static inline JumpManager* instance = nullptr;
    static inline int HowMuchGot = 0;     // points this run
    static inline float positionnew = 0;  // height of the last ledge
    static inline RunState runState;      // Coins, Gameover, StartGameClick, IsPaused

    engine::Text* CountDisplay = nullptr;
    engine::GameObject* SceneMain = nullptr;  // the game world, shown only during a run
    engine::AudioSource* AudioFX = nullptr;
    effectsounds::Clips sounds;  // [0] death, [1] jump
    std::vector<engine::ObjectTemplate> Templates;
    engine::GameObject* item = nullptr;            // the ledge last made
    engine::GameObject* CharacterMain = nullptr;   // the pet
    engine::GameObject* CaseForEnemies = nullptr;  // parent of all ledges
    engine::GameObject* BGcentar = nullptr;        // the background
    float Distance = 4;                            // height between ledges
    engine::Vec3 PosChar{0, 0, 0};                 // the pet's start position

    void AdCount();
    void JumpSound();
    void InstantiateTemplate();
    // A kick was given: the jump sound, and the hint goes for good with the first one.
    void Kicked();
    int ledgeCount() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<JumpManager>& b);

protected:
    RunState& run() const override { return runState; }
    const RunNames& names() const override;
    const RunStyle& style() const override;
    int coinsEarned() const override { return HowMuchGot; }
    void onRunStart() override;
    void onRunEnd() override;
    void onGameOver(bool over) override;

private:
    void showScore();
};
