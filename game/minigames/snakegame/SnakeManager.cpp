#include "game/minigames/snakegame/SnakeManager.h"

#include <string>

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/minigames/runframe/RunSounds.h"
#include "game/minigames/snakegame/FollowCam.h"
#include "game/minigames/snakegame/SnakeMove.h"

using namespace engine;

namespace {
constexpr RunNames kNames{"SnakeGame", "", "SnakeGame", "Snake", "foodgame"};
constexpr float kQuickFade = 0.01f;

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

RunStyle snakeStyle() {
    RunStyle s;
    s.death = RunStyle::Death::DeadThenPanel;
    s.panelAfter = SnakeManager::kPanelSeconds;
    s.musicVolume = 1.0f;
    return s;
}
const RunStyle kStyle = snakeStyle();
}  // namespace

const RunNames& SnakeManager::names() const { return kNames; }

void SnakeManager::Awake() {
    if (!instance) instance = this;
}

void SnakeManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    RunFrame::OnDestroy();
}

void SnakeManager::Start() {
    RunFrame::Start();
    LastPosition = {0, 0, 0};
    counting_ = false;
    clockHeld_ = false;
    startingRun_ = false;
    if (Countertreesec) Countertreesec->gameObject()->SetActive(false);
    show(Tutorial, true);
    if (SnakeMove* pet = SnakeMove::instance) pet->setHeading(false);
    SnakeMove::setFall(false);
}

void SnakeManager::StartGame(bool i) {
    if (!i) {
        if (startingRun_) StopSequence(runUpSequence_);
        startingRun_ = false;
        RunFrame::StartGame(false);
        petAnim("Shity_enter", kQuickFade);
        // Facing the checkpoint's heading, the next run walks the way the path goes from there.
        if (SnakeMove* pet = SnakeMove::instance) pet->setHeading(movedirection);
        return;
    }
    if (startingRun_ || runState.StartGameClick || runState.Gameover) return;
    SnakeMove::setFall(false);
    show(StartPanel, false);
    petAnim("Shity_Start_Game", kQuickFade);
    startingRun_ = true;
    runUpSequence_ = StartSequence(runUp());
}

Sequence SnakeManager::runUp() {
    co_await WaitForSeconds(kRunUpSeconds);
    startingRun_ = false;
    RunFrame::StartGame(true);
}

void SnakeManager::onRunStart() {
    HowMuchGot = 0;
    showScore();
}

void SnakeManager::GameOver(bool over) {
    if (over) {
        RunFrame::GameOver(true);
        // The pet stops where it is, on the path or in the water.
        if (dying())
            if (SnakeMove* pet = SnakeMove::instance) pet->isKinematic = true;
        return;
    }
    RunFrame::GameOver(false);
    backToCheckpoint();
}

void SnakeManager::backToCheckpoint() {
    SnakeMove* pet = SnakeMove::instance;
    if (!pet) return;
    pet->isKinematic = false;
    pet->placeAt({PositionCheckPoint.x, SnakeMove::kStandHeight, PositionCheckPoint.z});
    if (auto* cam = FirstInstance<FollowCam>(engine())) cam->snap();
}

const RunStyle& SnakeManager::style() const { return kStyle; }

void SnakeManager::onContinue() {
    backToCheckpoint();
    petAnim("Shity_movment", kQuickFade);
    SnakeMove::setFall(false);
    if (SnakeMove* pet = SnakeMove::instance) pet->setHeading(movedirection);
    StartSequence(countThenWalk());
}

Sequence SnakeManager::countThenWalk() {
    counting_ = true;
    // Real seconds count only while the game is not paused: a pause holds the count where it
    // stands, and the walk never starts under the pause panel.
    float waited = 0;
    while (waited < kCountLead) {
        co_await NextFrame{};
        if (!runState.IsPaused) waited += engine().time().unscaledDeltaTime;
    }
    clockHeld_ = true;
    engine().time().timeScale = 0;
    for (const char* number : {"3", "2", "1"}) {
        if (Countertreesec) {
            Countertreesec->text = number;
            Countertreesec->gameObject()->SetActive(true);
        }
        waited = 0;
        while (waited < kCountStep) {
            co_await NextFrame{};
            if (!runState.IsPaused) waited += engine().time().unscaledDeltaTime;
        }
    }
    if (Countertreesec) Countertreesec->gameObject()->SetActive(false);
    clockHeld_ = false;
    counting_ = false;
    if (!runState.IsPaused) engine().time().timeScale = 1;
}

void SnakeManager::AdCount() {
    ++HowMuchGot;
    showScore();
}

void SnakeManager::CreateNewTile() {
    LastPosition = LastPosition + kChunkStep;
    if (Templates.empty()) return;
    const int pick = engine().random().range(0, static_cast<int>(Templates.size()));
    GameObject* chunk = engine().Instantiate(Templates[static_cast<size_t>(pick)], World);
    if (!chunk) return;
    // The template's own rotation stays; only its place is set.
    chunk->transform.position = LastPosition;
    Tile = chunk;
}

void SnakeManager::ReloadScene() {
    RunState& s = runState;
    s.IsPaused = false;
    engine().time().timeScale = 1;
    engine().scenes().LoadScene(names().scene, LoadMode::Single);
}

void SnakeManager::petAnim(const char* state, float seconds) {
    if (MainAnim) MainAnim->CrossFadeInFixedTime(state, seconds, AnimatorComponent::kBaseLayer, 0);
}

void SnakeManager::showScore() {
    if (CountDisplay) CountDisplay->text = std::to_string(HowMuchGot);
}

void SnakeManager::Register(ClassBuilder<SnakeManager>& b) {
    registerRunFrame(b);
    b.staticField("instance", &SnakeManager::instance);
    b.staticField("HowMuchGot", &SnakeManager::HowMuchGot);
    b.staticField("movedirection", &SnakeManager::movedirection);
    b.staticField("Coins", &runState.Coins);
    b.staticField("Gameover", &runState.Gameover);
    b.staticField("StartGameClick", &runState.StartGameClick);
    b.staticField("IsPaused", &runState.IsPaused);
    b.field("CountDisplay", &SnakeManager::CountDisplay);
    b.field("Templates", &SnakeManager::Templates);
    b.field("LastPosition", &SnakeManager::LastPosition);
    b.field("Tile", &SnakeManager::Tile);
    b.field("PositionCheckPoint", &SnakeManager::PositionCheckPoint);
    b.field("MainPlayer", &SnakeManager::MainPlayer);
    b.field("MainAnim", &SnakeManager::MainAnim);
    b.field("Countertreesec", &SnakeManager::Countertreesec);
    b.field("World", &SnakeManager::World);
    b.op("ReloadScene", &SnakeManager::ReloadScene);
    b.op("AdCount", &SnakeManager::AdCount);
    b.op("CreateNewTile", &SnakeManager::CreateNewTile);
    b.reset([] {
        instance = nullptr;
        HowMuchGot = 0;
        movedirection = false;
        runState = RunState{};
    });
}

ZUZU_REGISTER_COMPONENT(SnakeManager)
