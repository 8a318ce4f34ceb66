#pragma once
// The food sorting game (scene "FoodGame"): foods appear one after another at random spawn
// points and glide down; under them stand the bags, one per kind of food in play. A tap on a
// bag concerns the oldest food on screen: the right bag sends it flying in and scores a point,
// a wrong bag costs one of four lives, and so does a food that reaches the bottom unsorted.
// Every 30 s of play a food comes 0.1 s sooner (down to just under 0.5 s apart); at 15 and 35
// points a third and a fourth kind join, each with its bag, during a short level break. The run
// frame (RunFrame) does the rest: start panel, pause, game over with one continue for 20 coins
// or a video, the payout of one coin for every five points, the shop and the way back.
//
// The pet stands at the side and cheers a right tap and sulks at a lost life.
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "game/minigames/foodgame/Bag.h"
#include "game/minigames/runframe/RunFrame.h"

namespace engine {
class Text;
class AnimatorComponent;
}  // namespace engine

class FoodGameManager : public RunFrame {
public:
    static constexpr int kLives = 4;
    static constexpr int kLevelOneAt = 15;  // points
    static constexpr int kLevelTwoAt = 35;
    static constexpr float kSpeedUpStep = 0.1f;
    static constexpr float kSpeedUpFloor = 0.5f;  // no step is taken below this interval

    static inline FoodGameManager* instance = nullptr;
    static inline int Level = 0;  // 0..2; Level + 2 kinds in play
    static inline int Lifes = kLives;
    static inline int CounterScore = 0;  // foods sorted in this run
    static inline RunState runState;     // Coins, Gameover, StartGameClick, IsPaused

    engine::Text* CountDisplay = nullptr;
    std::vector<engine::GameObject*> LifesImages;  // one icon per life, in order
    std::vector<Bag> BagsClass;                    // by food kind 0..3
    engine::GameObject* CaseForFood = nullptr;     // parent of the foods on screen, oldest first
    engine::ObjectTemplate FoodTemplate;
    std::vector<std::string> ImagesForFood;  // sprite of each kind
    std::vector<engine::Vec3> SpawnPos;      // world positions a food may appear at
    float SpawnInterval = 2;
    float SpawnIntervalBackup = 2;
    float currentSpawnTime = 0;
    float BigCountdown = 30;
    float CurrentBigTime = 0;
    engine::GameObject* LastObj = nullptr;             // the food last tapped
    engine::GameObject* item = nullptr;                // the food last made
    int randomfood = 0;                                // its kind
    engine::AnimatorComponent* PetAnimator = nullptr;  // the pet at the side (may be null)

    void ClickOnBag(int i);
    void AdCount();
    void AddLife(int b, bool z);
    void LevelUp(int n);
    // The oldest food on screen (not one already on its way out), or null.
    engine::GameObject* oldestFood() const;
    // Bag k's point inside (where sorted food flies), or null.
    engine::GameObject* bagPoint(int k) const;
    int foodsOnScreen() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<FoodGameManager>& b);

protected:
    RunState& run() const override { return runState; }
    const RunNames& names() const override;
    int coinsEarned() const override;
    void onRunStart() override;
    void onRunEnd() override;
    void playFrame(float dt) override;

private:
    void makeFood();
    void showBag(int k, bool shown);
    void showScore();
    void petReacts(const char* state);
};
