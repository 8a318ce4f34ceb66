#include "game/minigames/catchrabbit/RabbitManager.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/catchrabbit/RabbitKeys.h"

using namespace engine;

namespace {
constexpr RunNames kNames{"CatchRabbit", keys::kRabbitGame, "CatchRabbit", "Rabbit", "CatchRabbit"};

RunStyle rabbitStyle() {
    RunStyle s;
    s.death = RunStyle::Death::AtOnce;
    s.musicVolume = 1.0f;
    s.videoWithdrawsCoinOffer = false;
    s.quitPanelReloadsScene = false;
    return s;
}
const RunStyle kStyle = rabbitStyle();

void setText(Text* t, int value) {
    if (t) t->text = std::to_string(value);
}
}  // namespace

void RabbitManager::Awake() {
    if (!instance) instance = this;
}

void RabbitManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    RunFrame::OnDestroy();
}

const RunNames& RabbitManager::names() const { return kNames; }
const RunStyle& RabbitManager::style() const { return kStyle; }

void RabbitManager::Start() {
    SpawnIntervalBackup = SpawnInterval;
    RunFrame::Start();
    showScore();
    SetImgRabbit(false);
    if (runsounds::soundOn()) StartSequence(intro());
}

Sequence RabbitManager::intro() {
    co_await WaitForSeconds(kIntroAfter);
    effectsounds::play(engine(), AudioFX, sounds, kIntroSound);
}

void RabbitManager::Update() {
    tapEffects();
    RunFrame::Update();
}

void RabbitManager::tapEffects() {
    if (!ParticleKill) return;
    PhysicsWorld* world = PhysicsWorld::find(engine());
    if (!world) return;
    for (const Touch& t : engine().input().touches()) {
        if (t.phase != TouchPhase::Began) continue;
        // A ray of no length: what lies under the finger.
        if (!world->overlapPoint(t.worldPosition)) continue;
        if (GameObject* fx = engine().Instantiate(ParticleKill, nullptr)) fx->setWorldPosition(t.worldPosition);
    }
}

bool RabbitManager::tapsCount() const { return runState.StartGameClick && !runState.Gameover && !runState.IsPaused; }

void RabbitManager::onRunStart() {
    SetImgRabbit(false);
    CountOfLife = 0;
    showScore();
    currentSpawnTime = 0;
    CurrentBigTime = 0;
}

void RabbitManager::onRunEnd() {
    SpawnInterval = SpawnIntervalBackup;
    currentSpawnTime = 0;
    CurrentBigTime = 0;
    SetImgRabbit(false);
}

void RabbitManager::onGameOver(bool over) {
    if (!over) return;
    hideTutorial();
    effectsounds::play(engine(), AudioFX, sounds, kOverSound);
}

void RabbitManager::playFrame(float dt) {
    currentSpawnTime += dt;
    CurrentBigTime += dt;
    if (currentSpawnTime >= SpawnInterval) {
        SpawnRabbit();
        currentSpawnTime = 0;
    }
    if (CurrentBigTime >= BigCountdown) {
        if (SpawnInterval >= kSpeedUpFloor) SpawnInterval -= kSpeedUpStep;
        CurrentBigTime = 0;
    }
}

void RabbitManager::SpawnRabbit() {
    if (PointsToInstantiate.empty() || Rabbits.empty()) return;
    randomrot = !randomrot;
    Random& random = engine().random();
    const int h = random.range(0, static_cast<int>(PointsToInstantiate.size()));
    const auto& pick = Rabbits[static_cast<size_t>(random.range(0, static_cast<int>(Rabbits.size())))];
    const size_t layer = static_cast<size_t>(std::min(h / kHolesPerLayer, 2));
    GameObject* parent = layer < ParentForRabbit.size() ? ParentForRabbit[layer] : nullptr;
    GameObject* rabbit = engine().Instantiate(pick, parent);
    if (!rabbit) return;
    const Vec3 at = PointsToInstantiate[static_cast<size_t>(h)];
    rabbit->setWorldPosition({at.x, at.y});
    rabbit->transform.position.z = at.z;
    if (RandomRotation.size() >= 2) rabbit->transform.rotation = RandomRotation[randomrot ? 1 : 0];
    rabbit->transform.scale = {1, 1, 1};
    pointcurrect = h;
    item = rabbit;
}

void RabbitManager::GoodRabbit(bool i) {
    if (i) {
        // Only a live run scores: a tap under the game-over panel, on the start panel or while
        // paused catches nothing, so a run's payout is the points it had when it ended.
        if (!tapsCount()) return;
        ++CountOfLife;
        if (PlayerPrefs::GetInt(keys::kRabbitGame, 0) != 1) {
            PlayerPrefs::SetInt(keys::kRabbitGame, 1);
            PlayerPrefs::Save();
            hideTutorial();
        }
        if (AudioFX) AudioFX->Stop();
        effectsounds::play(engine(), AudioFX, sounds, kGoodSound);
    } else if (CountOfLife > 0) {
        --CountOfLife;
    }
    showScore();
    // A rabbit that escapes under the game-over panel lowers what the panel says it pays.
    if (runState.Gameover) setText(GameOverValue, CountOfLife);
}

void RabbitManager::SetImgRabbit(bool i) {
    const size_t k = i ? 1 : 0;
    if (img && k < Imgset.size()) img->sprite = Imgset[k];
}

void RabbitManager::showScore() { setText(CountDisplay, CountOfLife); }

void RabbitManager::Register(ClassBuilder<RabbitManager>& b) {
    registerRunFrame(b);
    b.staticField("instance", &RabbitManager::instance);
    b.staticField("CountOfLife", &RabbitManager::CountOfLife);
    b.staticField("Coins", &runState.Coins);
    b.staticField("Gameover", &runState.Gameover);
    b.staticField("StartGameClick", &runState.StartGameClick);
    b.staticField("IsPaused", &runState.IsPaused);
    b.field("CountDisplay", &RabbitManager::CountDisplay);
    b.field("AudioFX", &RabbitManager::AudioFX);
    b.field("sounds", &RabbitManager::sounds);
    b.field("ParticleKill", &RabbitManager::ParticleKill);
    b.field("img", &RabbitManager::img);
    b.field("Imgset", &RabbitManager::Imgset);
    b.field("PointsToInstantiate", &RabbitManager::PointsToInstantiate);
    b.field("ParentForRabbit", &RabbitManager::ParentForRabbit);
    b.field("Rabbits", &RabbitManager::Rabbits);
    b.field("RandomRotation", &RabbitManager::RandomRotation);
    b.field("randomrot", &RabbitManager::randomrot);
    b.field("pointcurrect", &RabbitManager::pointcurrect);
    b.field("SpawnInterval", &RabbitManager::SpawnInterval);
    b.field("SpawnIntervalBackup", &RabbitManager::SpawnIntervalBackup);
    b.field("currentSpawnTime", &RabbitManager::currentSpawnTime);
    b.field("BigCountdown", &RabbitManager::BigCountdown);
    b.field("CurrentBigTime", &RabbitManager::CurrentBigTime);
    b.field("item", &RabbitManager::item);
    b.op("GoodRabbit", &RabbitManager::GoodRabbit);
    b.op("SpawnRabbit", &RabbitManager::SpawnRabbit);
    b.op("SetImgRabbit", &RabbitManager::SetImgRabbit);
    b.reset([] {
        instance = nullptr;
        CountOfLife = 0;
        runState = RunState{};
    });
}

ZUZU_REGISTER_COMPONENT(RabbitManager)
