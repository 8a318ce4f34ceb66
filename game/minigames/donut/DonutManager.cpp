#include "game/minigames/donut/DonutManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/minigames/donut/DonutKeys.h"
#include "game/minigames/donut/PlayerControl.h"

using namespace engine;

namespace {
constexpr RunNames kNames{"Donut", keys::kDonutGame, "DonutGame", "Donut", "donut"};

RunStyle donutStyle() {
    RunStyle s;
    s.death = RunStyle::Death::DeadThenPanel;
    s.panelAfter = 0;  // the next frame
    s.musicVolume = 1.0f;
    s.resumeSound = runsounds::kConfirm;
    s.videoWithdrawsCoinOffer = false;
    return s;
}
const RunStyle kStyle = donutStyle();

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void DonutManager::Awake() {
    if (!instance) instance = this;
}

void DonutManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    RunFrame::OnDestroy();
}

const RunNames& DonutManager::names() const { return kNames; }
const RunStyle& DonutManager::style() const { return kStyle; }

void DonutManager::Start() {
    RunFrame::Start();
    timetoinstantiate = 0;
    showScore();
    show(SceneMain, false);
    StartSequence(welcome());
}

Sequence DonutManager::welcome() {
    co_await WaitForSeconds(kWelcomeAfter);
    effectsounds::play(engine(), AudioFX, sounds, kPointSound);
}

void DonutManager::onRunStart() {
    show(SceneMain, true);
    HowMuchGot = 0;
    showScore();
    timetoinstantiate = 0;
    InstantiateTemplate();
}

void DonutManager::playFrame(float dt) {
    timetoinstantiate += dt;
    if (timetoinstantiate > kRingEvery) {
        InstantiateTemplate();
        timetoinstantiate = 0;
    }
}

void DonutManager::onGameOver(bool over) {
    clearRings();
    if (over) effectsounds::play(engine(), AudioFX, sounds, kDeathSound);
}

void DonutManager::onRunEnd() {
    clearRings();
    if (CharacterMain)
        if (auto* pet = CharacterMain->GetComponent<PlayerControl>()) pet->MakeStatic();
    show(SceneMain, false);
}

void DonutManager::clearRings() {
    if (CaseForTemplates)
        for (const auto& ring : CaseForTemplates->children()) engine().Destroy(ring.get());
    timetoinstantiate = 0;
}

void DonutManager::InstantiateTemplate() {
    if (Templates.empty() || !CaseForTemplates) return;
    Random& random = engine().random();
    positionrandom = random.range(kLowestRing, kHighestRing);
    const auto& pick = Templates[static_cast<size_t>(random.range(0, static_cast<int>(Templates.size())))];
    GameObject* ring = engine().Instantiate(pick, CaseForTemplates);
    if (!ring) return;
    ring->setWorldPosition({CaseForTemplates->worldPosition().x, positionrandom});
    ring->transform.position.z = gameObject()->transform.position.z;
    ring->transform.rotation = gameObject()->transform.rotation;
    ring->transform.scale = {kRingScale, kRingScale, kRingScale};
    item = ring;
}

int DonutManager::ringCount() const {
    int n = 0;
    if (CaseForTemplates)
        for (const auto& ring : CaseForTemplates->children()) n += ring->pendingDestroy() ? 0 : 1;
    return n;
}

void DonutManager::AdCount() {
    effectsounds::play(engine(), AudioFX, sounds, kPointSound);
    ++HowMuchGot;
    showScore();
}

void DonutManager::JumpSound() { effectsounds::play(engine(), AudioFX, sounds, kJumpSound); }

void DonutManager::Kicked() {
    JumpSound();
    if (PlayerPrefs::GetInt(keys::kDonutGame, 0) != 1) {
        PlayerPrefs::SetInt(keys::kDonutGame, 1);
        PlayerPrefs::Save();
    }
    hideTutorial();
}

void DonutManager::showScore() {
    if (CountDisplay) CountDisplay->text = std::to_string(HowMuchGot);
}

void DonutManager::Register(ClassBuilder<DonutManager>& b) {
    registerRunFrame(b);
    b.staticField("instance", &DonutManager::instance);
    b.staticField("HowMuchGot", &DonutManager::HowMuchGot);
    b.staticField("Coins", &runState.Coins);
    b.staticField("Gameover", &runState.Gameover);
    b.staticField("StartGameClick", &runState.StartGameClick);
    b.staticField("IsPaused", &runState.IsPaused);
    b.field("CountDisplay", &DonutManager::CountDisplay);
    b.field("SceneMain", &DonutManager::SceneMain);
    b.field("AudioFX", &DonutManager::AudioFX);
    b.field("sounds", &DonutManager::sounds);
    b.field("Templates", &DonutManager::Templates);
    b.field("item", &DonutManager::item);
    b.field("CharacterMain", &DonutManager::CharacterMain);
    b.field("CaseForTemplates", &DonutManager::CaseForTemplates);
    b.field("timetoinstantiate", &DonutManager::timetoinstantiate);
    b.field("positionrandom", &DonutManager::positionrandom);
    b.op("AdCount", &DonutManager::AdCount);
    b.op("JumpSound", &DonutManager::JumpSound);
    b.op("InstantiateTemplate", &DonutManager::InstantiateTemplate);
    b.reset([] {
        instance = nullptr;
        HowMuchGot = 0;
        runState = RunState{};
    });
}

ZUZU_REGISTER_COMPONENT(DonutManager)
