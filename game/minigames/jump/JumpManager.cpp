#include "game/minigames/jump/JumpManager.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/minigames/jump/JumpKeys.h"
#include "game/minigames/jump/JumpPlayerControll.h"

using namespace engine;

namespace {
// The shop is told "foodgame": the jump game shares the food game's way back from the shop.
constexpr RunNames kNames{"Jump", keys::kJumpGame, "JumpGame", "Jump", "foodgame"};

RunStyle jumpStyle() {
    RunStyle s;
    s.death = RunStyle::Death::DeadThenPanel;
    s.panelAfter = 0.8f;
    s.musicVolume = 1.0f;
    return s;
}
const RunStyle kStyle = jumpStyle();

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void JumpManager::Awake() {
    if (!instance) instance = this;
}

void JumpManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    RunFrame::OnDestroy();
}

const RunNames& JumpManager::names() const { return kNames; }
const RunStyle& JumpManager::style() const { return kStyle; }

void JumpManager::Start() {
    RunFrame::Start();
    if (CharacterMain) PosChar = CharacterMain->transform.position;
    showScore();
    positionnew = 0;
    show(SceneMain, false);
}

void JumpManager::onRunStart() {
    show(SceneMain, true);
    HowMuchGot = 0;
    showScore();
    InstantiateTemplate();
}

void JumpManager::onGameOver(bool over) {
    if (over) effectsounds::play(engine(), AudioFX, sounds, kDeathSound);
}

void JumpManager::onRunEnd() {
    if (CaseForEnemies)
        for (const auto& ledge : CaseForEnemies->children()) engine().Destroy(ledge.get());
    positionnew = 0;
    if (CharacterMain) {
        if (auto* pet = CharacterMain->GetComponent<JumpPlayerControll>()) pet->MakeStatic();
        CharacterMain->transform.position = PosChar;
    }
    if (Camera* cam = Camera::main()) cam->gameObject()->transform.position = {0, 0, kCameraDepth};
    if (BGcentar) BGcentar->transform.position = {0, 0, 0};
    show(SceneMain, false);
}

void JumpManager::InstantiateTemplate() {
    if (Templates.empty()) return;
    positionnew += Distance;
    const auto& pick = Templates[static_cast<size_t>(engine().random().range(0, static_cast<int>(Templates.size())))];
    GameObject* ledge = engine().Instantiate(pick, CaseForEnemies);
    if (!ledge) return;
    const Vec2 here = gameObject()->worldPosition();
    ledge->setWorldPosition({here.x, positionnew});
    ledge->transform.position.z = gameObject()->transform.position.z;
    ledge->transform.rotation = gameObject()->transform.rotation;
    item = ledge;
}

int JumpManager::ledgeCount() const {
    int n = 0;
    if (CaseForEnemies)
        for (const auto& ledge : CaseForEnemies->children()) n += ledge->pendingDestroy() ? 0 : 1;
    return n;
}

void JumpManager::AdCount() {
    ++HowMuchGot;
    showScore();
}

void JumpManager::JumpSound() { effectsounds::play(engine(), AudioFX, sounds, kJumpSound); }

void JumpManager::Kicked() {
    JumpSound();
    if (PlayerPrefs::GetInt(keys::kJumpGame, 0) != 1) {
        PlayerPrefs::SetInt(keys::kJumpGame, 1);
        PlayerPrefs::Save();
    }
    hideTutorial();
}

void JumpManager::showScore() {
    if (CountDisplay) CountDisplay->text = std::to_string(HowMuchGot);
}

void JumpManager::Register(ClassBuilder<JumpManager>& b) {
    registerRunFrame(b);
    b.staticField("instance", &JumpManager::instance);
    b.staticField("HowMuchGot", &JumpManager::HowMuchGot);
    b.staticField("positionnew", &JumpManager::positionnew);
    b.staticField("Coins", &runState.Coins);
    b.staticField("Gameover", &runState.Gameover);
    b.staticField("StartGameClick", &runState.StartGameClick);
    b.staticField("IsPaused", &runState.IsPaused);
    b.field("CountDisplay", &JumpManager::CountDisplay);
    b.field("SceneMain", &JumpManager::SceneMain);
    b.field("AudioFX", &JumpManager::AudioFX);
    b.field("sounds", &JumpManager::sounds);
    b.field("Templates", &JumpManager::Templates);
    b.field("item", &JumpManager::item);
    b.field("CharacterMain", &JumpManager::CharacterMain);
    b.field("CaseForEnemies", &JumpManager::CaseForEnemies);
    b.field("BGcentar", &JumpManager::BGcentar);
    b.field("Distance", &JumpManager::Distance);
    b.field("PosChar", &JumpManager::PosChar);
    b.op("AdCount", &JumpManager::AdCount);
    b.op("JumpSound", &JumpManager::JumpSound);
    b.op("InstantiateTemplate", &JumpManager::InstantiateTemplate);
    b.reset([] {
        instance = nullptr;
        HowMuchGot = 0;
        positionnew = 0;
        runState = RunState{};
    });
}

ZUZU_REGISTER_COMPONENT(JumpManager)
