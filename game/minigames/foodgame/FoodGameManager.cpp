#include "game/minigames/foodgame/FoodGameManager.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/minigames/foodgame/FoodGameKeys.h"
#include "game/minigames/foodgame/IdentifierFood.h"
#include "game/minigames/runframe/RunCoins.h"
#include "game/minigames/runframe/RunSounds.h"
#include "game/services/CoinCounters.h"

using namespace engine;

namespace {
constexpr RunNames kNames{"FoodGame", keys::kFoodGame, "FoodGame", "FoodGame", "foodgame"};
constexpr const char* kPetCheers = "Hi_Iddle";
constexpr const char* kPetSulks = "Sad_Reaction";
constexpr const char* kPetIdle = "NormalIddle";
constexpr const char* kPetBetween = "CheckIddleState";

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// The shop over the game reads the balance again through this, so it never includes the game.
const bool kCounterAdded = coincounters::add("FoodGame", [](Engine& e) {
    if (auto* m = FirstInstance<FoodGameManager>(e)) m->RefreshCoinDisplay();
});
}  // namespace

void FoodGameManager::Awake() {
    if (!instance) instance = this;
}

void FoodGameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    RunFrame::OnDestroy();
}

const RunNames& FoodGameManager::names() const { return kNames; }

int FoodGameManager::coinsEarned() const { return runcoins::earned(CounterScore); }

void FoodGameManager::Start() {
    SpawnIntervalBackup = SpawnInterval;
    RunFrame::Start();
    Level = 0;
    showBag(2, false);
    showBag(3, false);
    if (PetAnimator) PetAnimator->Play(kPetIdle, AnimatorComponent::kBaseLayer, 0);
}

void FoodGameManager::onRunStart() {
    CounterScore = 0;
    showScore();
    currentSpawnTime = 0;
    CurrentBigTime = 0;
    makeFood();
    AddLife(0, true);
    if (PetAnimator) PetAnimator->Play(kPetIdle, AnimatorComponent::kBaseLayer, 0);
}

void FoodGameManager::onRunEnd() {
    if (CaseForFood)
        for (const auto& child : CaseForFood->children()) engine().Destroy(child.get());
    LevelUp(0);
    SpawnInterval = SpawnIntervalBackup;
    currentSpawnTime = 0;
    CurrentBigTime = 0;
}

void FoodGameManager::playFrame(float dt) {
    currentSpawnTime += dt;
    CurrentBigTime += dt;
    if (SpawnInterval <= currentSpawnTime) {
        makeFood();
        currentSpawnTime = 0;
    }
    if (CurrentBigTime >= BigCountdown) {
        if (SpawnInterval >= kSpeedUpFloor) SpawnInterval -= kSpeedUpStep;
        CurrentBigTime = 0;
    }
    // The pet's one-shots end in the state that hands back to a mood; here there is one mood.
    if (PetAnimator && PetAnimator->GetCurrentStateName(0) == kPetBetween)
        PetAnimator->Play(kPetIdle, AnimatorComponent::kBaseLayer, 0);
}

void FoodGameManager::makeFood() {
    if (!CaseForFood || SpawnPos.empty()) return;
    Random& random = engine().random();
    const Vec3 at = SpawnPos[static_cast<size_t>(random.range(0, static_cast<int>(SpawnPos.size())))];
    GameObject* food = engine().Instantiate(FoodTemplate, CaseForFood);
    if (!food) return;
    food->transform.rotation = {0, 0, 0};
    food->transform.scale = {1, 1, 1};
    food->setWorldPosition({at.x, at.y});
    randomfood = random.range(0, Level + 2);
    food->name = std::to_string(randomfood);
    if (auto* picture = food->GetComponent<SpriteRenderer>();
        picture && randomfood < static_cast<int>(ImagesForFood.size()))
        picture->sprite = ImagesForFood[static_cast<size_t>(randomfood)];
    if (auto* id = food->GetComponent<IdentifierFood>()) {
        id->Identification = randomfood;
        id->positionstart = {at.x, at.y, at.z};
    }
    item = food;
}

GameObject* FoodGameManager::oldestFood() const {
    if (!CaseForFood) return nullptr;
    for (const auto& child : CaseForFood->children())
        if (!child->pendingDestroy()) return child.get();
    return nullptr;
}

int FoodGameManager::foodsOnScreen() const {
    int n = 0;
    if (CaseForFood)
        for (const auto& child : CaseForFood->children()) n += child->pendingDestroy() ? 0 : 1;
    return n;
}

GameObject* FoodGameManager::bagPoint(int k) const {
    if (k < 0 || k >= static_cast<int>(BagsClass.size())) return nullptr;
    const Bag& bag = BagsClass[static_cast<size_t>(k)];
    return bag.Bags.size() > 1 ? bag.Bags[1] : nullptr;
}

void FoodGameManager::ClickOnBag(int i) {
    // The pause and game-over panels cover the bags: no tap reaches them there.
    if (!runState.StartGameClick || runState.Gameover || runState.IsPaused) return;
    GameObject* food = oldestFood();
    if (!food) return;
    auto* id = food->GetComponent<IdentifierFood>();
    if (!id) return;
    LastObj = food;
    AnimatorComponent* anim =
        i >= 0 && i < static_cast<int>(BagsClass.size()) ? BagsClass[static_cast<size_t>(i)].animPlay : nullptr;
    if (i != id->Identification) {
        AddLife(-1, false);
        if (anim) anim->Play("ClickWrong", AnimatorComponent::kBaseLayer, 0);
        runsounds::click(runsounds::kWrong);
        return;
    }
    id->canmovetobag = true;
    if (anim) anim->Play("ClickCorrect", AnimatorComponent::kBaseLayer, 0);
    runsounds::click(runsounds::kConfirm);
    petReacts(kPetCheers);
    if (PlayerPrefs::GetInt(keys::kFoodGame, 0) == 0) {
        PlayerPrefs::SetInt(keys::kFoodGame, 1);
        PlayerPrefs::Save();
        hideTutorial();
    }
}

void FoodGameManager::AdCount() {
    ++CounterScore;
    showScore();
    if (CounterScore == kLevelOneAt) LevelUp(1);
    else if (CounterScore == kLevelTwoAt) LevelUp(2);
}

void FoodGameManager::LevelUp(int n) {
    runsounds::click(runsounds::kLevelUp);
    if (n == 1) {
        if (Level != 0) return;
        Level = 1;
        showBag(2, true);
        startLevelBreak();
    } else if (n == 2) {
        if (Level > 1) return;
        Level = 2;
        showBag(3, true);
        startLevelBreak();
    } else if (n == 0) {
        Level = 0;
        showBag(2, false);
        showBag(3, false);
    }
}

void FoodGameManager::AddLife(int b, bool z) {
    const int icons = static_cast<int>(LifesImages.size());
    if (z) {
        Lifes = kLives;
        for (GameObject* o : LifesImages) show(o, true);
        return;
    }
    int n = Lifes + b;
    if (b < 0) petReacts(kPetSulks);
    if (n <= 0) {
        for (GameObject* o : LifesImages) show(o, false);
        GameOver(true);
        return;
    }
    Lifes = n;
    for (int k = n; k < icons; ++k) show(LifesImages[static_cast<size_t>(k)], false);
}

void FoodGameManager::showBag(int k, bool shown) {
    if (k < 0 || k >= static_cast<int>(BagsClass.size())) return;
    for (GameObject* o : BagsClass[static_cast<size_t>(k)].Bags) show(o, shown);
}

void FoodGameManager::showScore() {
    if (CountDisplay) CountDisplay->text = std::to_string(CounterScore);
}

void FoodGameManager::petReacts(const char* state) {
    if (PetAnimator) PetAnimator->CrossFadeInFixedTime(state, 0.1f, AnimatorComponent::kBaseLayer, 0);
}

void FoodGameManager::Register(ClassBuilder<FoodGameManager>& b) {
    registerRunFrame(b);
    b.staticField("instance", &FoodGameManager::instance);
    b.staticField("Level", &FoodGameManager::Level);
    b.staticField("Lifes", &FoodGameManager::Lifes);
    b.staticField("CounterScore", &FoodGameManager::CounterScore);
    b.staticField("Coins", &runState.Coins);
    b.staticField("Gameover", &runState.Gameover);
    b.staticField("StartGameClick", &runState.StartGameClick);
    b.staticField("IsPaused", &runState.IsPaused);
    b.field("CountDisplay", &FoodGameManager::CountDisplay);
    b.field("LifesImages", &FoodGameManager::LifesImages);
    b.field("BagsClass", &FoodGameManager::BagsClass);
    b.field("CaseForFood", &FoodGameManager::CaseForFood);
    b.field("FoodTemplate", &FoodGameManager::FoodTemplate);
    b.field("ImagesForFood", &FoodGameManager::ImagesForFood);
    b.field("SpawnPos", &FoodGameManager::SpawnPos);
    b.field("SpawnInterval", &FoodGameManager::SpawnInterval);
    b.field("SpawnIntervalBackup", &FoodGameManager::SpawnIntervalBackup);
    b.field("currentSpawnTime", &FoodGameManager::currentSpawnTime);
    b.field("BigCountdown", &FoodGameManager::BigCountdown);
    b.field("CurrentBigTime", &FoodGameManager::CurrentBigTime);
    b.field("LastObj", &FoodGameManager::LastObj);
    b.field("item", &FoodGameManager::item);
    b.field("randomfood", &FoodGameManager::randomfood);
    b.field("PetAnimator", &FoodGameManager::PetAnimator);
    b.op("ClickOnBag", &FoodGameManager::ClickOnBag);
    b.op("AdCount", &FoodGameManager::AdCount);
    b.op("AddLife", &FoodGameManager::AddLife);
    b.op("LevelUp", &FoodGameManager::LevelUp);
    b.reset([] {
        instance = nullptr;
        Level = 0;
        Lifes = kLives;
        CounterScore = 0;
        runState = RunState{};
    });
}

ZUZU_REGISTER_COMPONENT(FoodGameManager)
