#pragma once
// The rabbit game (scene "CatchRabbit"): rabbits pop up from holes at random, good ones and bad
// ones, and hide again after a while. A tapped good rabbit scores a point; a good rabbit that
// hides untapped takes one away (never below zero); a tapped bad rabbit ends the run at once,
// the game-over panel up in the same step. A rabbit comes every SpawnInterval seconds, 0.1 s
// sooner every 30 s of play down to just under 1.2 s. One coin per point. Rabbits already up
// stay up through a game over, and a good one that hides under the panel still lowers the
// payout; but only taps during a live run count. The run frame (RunFrame) does the rest.
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/scene/FieldCodec.h"
#include "game/minigames/arcade/EffectSounds.h"
#include "game/minigames/runframe/RunFrame.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RabbitManager : public RunFrame {
public:
    static constexpr int kIntroSound = 0;  // effect clips
    static constexpr int kGoodSound = 1;
    static constexpr int kOverSound = 2;
    static constexpr float kSpeedUpStep = 0.1f;
    static constexpr float kSpeedUpFloor = 1.2f;  // no step is taken below this interval
    static constexpr float kIntroAfter = 1.5f;
    static constexpr int kHolesPerLayer = 5;  // holes 0-4 in layer 0, 5-9 in 1, the rest in 2

    static inline RabbitManager* instance = nullptr;
    static inline int CountOfLife = 0;  // the points
    static inline RunState runState;    // Coins, Gameover, StartGameClick, IsPaused

    engine::Text* CountDisplay = nullptr;
    engine::AudioSource* AudioFX = nullptr;
    effectsounds::Clips sounds;  // [0] intro, [1] good tap, [2] game over
    engine::ObjectTemplate ParticleKill;
    engine::Image* img = nullptr;
    std::vector<std::string> Imgset;                   // [0] during a run, [1] at game over
    std::vector<engine::Vec3> PointsToInstantiate;     // the holes, in order
    std::vector<engine::GameObject*> ParentForRabbit;  // three layers
    std::vector<engine::ObjectTemplate> Rabbits;
    std::vector<engine::Vec3> RandomRotation;  // two rotations, used in turn
    bool randomrot = false;
    int pointcurrect = 0;  // the hole last used
    float SpawnInterval = 2;
    float SpawnIntervalBackup = 2;
    float currentSpawnTime = 0;
    float BigCountdown = 30;
    float CurrentBigTime = 0;
    engine::GameObject* item = nullptr;  // the rabbit last made

    // true: a good rabbit was tapped (counts only during a live run); false: one escaped.
    void GoodRabbit(bool i);
    void SpawnRabbit();
    // true: the game-over picture; false: the one of a run.
    void SetImgRabbit(bool i);
    // A run is in progress and not over or paused: only then does a tap on a rabbit count.
    bool tapsCount() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<RabbitManager>& b);

protected:
    RunState& run() const override { return runState; }
    const RunNames& names() const override;
    const RunStyle& style() const override;
    int coinsEarned() const override { return CountOfLife; }
    void onRunStart() override;
    void onRunEnd() override;
    void onGameOver(bool over) override;
    void onOffer() override { SetImgRabbit(true); }
    void onContinue() override { SetImgRabbit(false); }
    void playFrame(float dt) override;

private:
    engine::Sequence intro();
    void tapEffects();
    void showScore();
};
