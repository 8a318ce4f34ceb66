#pragma once
// The donut flight game (scene "Donut"): donut rings drift in from the right at a random height
// every 5 s and the pet, kicked up by each tap, must fly through them. A ring scores once, on the
// second contact of the pet with its sensors; touching anything deadly (tag "Respawn": a ring's
// icing, the floor, the sky's edge) ends the run at once, every ring vanishes and the game-over
// panel comes on the next frame. One coin per point. A continue brings the next ring at once.
// The run frame (RunFrame) does the rest.
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/scene/FieldCodec.h"
#include "game/minigames/arcade/EffectSounds.h"
#include "game/minigames/runframe/RunFrame.h"

namespace engine {
class Text;
}

class DonutManager : public RunFrame {
public:
    static constexpr int kPointSound = 0;  // effect clips; [0] is also the welcome
    static constexpr int kJumpSound = 1;
    static constexpr int kDeathSound = 2;
    static constexpr float kRingEvery = 5;  // seconds
    static constexpr float kLowestRing = -2.13f;
    static constexpr float kHighestRing = 2.38f;
    static constexpr float kRingScale = 1.1f;
    static constexpr float kWelcomeAfter = 1.5f;

    static inline DonutManager* instance = nullptr;
    static inline int HowMuchGot = 0;
    static inline RunState runState;

    engine::Text* CountDisplay = nullptr;
    engine::GameObject* SceneMain = nullptr;
    engine::AudioSource* AudioFX = nullptr;
    effectsounds::Clips sounds;  // [0] a point (and the welcome), [1] jump, [2] death
    std::vector<engine::ObjectTemplate> Templates;
    engine::GameObject* item = nullptr;  // the ring last made
    engine::GameObject* CharacterMain = nullptr;
    engine::GameObject* CaseForTemplates = nullptr;  // parent of all rings; its x is where they enter
    float timetoinstantiate = 0;
    float positionrandom = 0;  // height of the last ring

    void AdCount();
    void JumpSound();
    void InstantiateTemplate();
    void Kicked();
    int ringCount() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<DonutManager>& b);

protected:
    RunState& run() const override { return runState; }
    const RunNames& names() const override;
    const RunStyle& style() const override;
    int coinsEarned() const override { return HowMuchGot; }
    void onRunStart() override;
    void onRunEnd() override;
    void onGameOver(bool over) override;
    void onContinue() override { InstantiateTemplate(); }
    void playFrame(float dt) override;

private:
    engine::Sequence welcome();
    void clearRings();
    void showScore();
};
