#include "game/minigames/kolca/CarControl.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/components/AnimatorComponent.h"
#include "engine/components/AudioSource.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Services.h"
#include "engine/ui/Text.h"
#include "game/minigames/kolca/KolcaKeys.h"
#include "game/minigames/kolca/PutSkripta.h"
#include "game/minigames/kolca/audioManager.h"
#include "game/services/Ads.h"

using namespace engine;

namespace {
void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void CarControl::Awake() {
    if (!instance) instance = this;
}

void CarControl::OnDestroy() {
    PayOut();
    if (instance == this) instance = nullptr;
}

void CarControl::OnApplicationQuit() { PayOut(); }

void CarControl::Start() {
    engine().time().timeScale = 1;
    if (auto* mixer = engine().services().get<AudioMixer>()) {
        // A player who turned the sound off keeps it off: only an audible master is set.
        auto now = mixer->getFloat("MasterVolume");
        if (!now || *now > -40) mixer->setFloat("MasterVolume", kMasterDb);
    }
    show(Dim, true);
    dodajNovac = PlayerPrefs::GetInt(kolca::kMoneyMiniGame, 0);
    CoinBroji = 0;
    paid_ = 0;
    crashed_ = false;
    show(Eksplodiren, false);
    show(GameOverPanel, false);
    plusjedan = 0;
    SpeedPr = kStartSpeed;
    Random& random = engine().random();
    PozMain = random.range(0, 3);
    if (MainCar && PozMain < static_cast<int>(Pozicija.size()))
        MainCar->setWorldPosition(Pozicija[static_cast<size_t>(PozMain)]);
    // The first object is never the marker gate, so a drive always begins with something to meet.
    if (!Protivnici.empty() && !ProtivniciPozicija.empty()) {
        Protivnik = random.range(0, std::min(4, static_cast<int>(Protivnici.size())));
        PozProtivnik = random.range(0, std::min(3, static_cast<int>(ProtivniciPozicija.size())));
        Vec3 at = ProtivniciPozicija[static_cast<size_t>(PozProtivnik)];
        if (GameObject* o = engine().Instantiate(Protivnici[static_cast<size_t>(Protivnik)], Objects)) {
            o->transform.rotation = {0, 0, 0};
            o->setWorldPosition({at.x, at.y});
        }
    }
    PutSkripta::setSpeed(PutSkripta::kStartSpeed);
    audioManager::setPitchSnd(audioManager::kStartPitch);
    if (audioManager::instance) audioManager::instance->applyPitch();
}

void CarControl::Update() {
    const float dt = engine().time().deltaTime;
    if (MainCar && PozMain >= 0 && PozMain < static_cast<int>(Pozicija.size())) {
        Vec2 at = MainCar->worldPosition(), to = Pozicija[static_cast<size_t>(PozMain)];
        float dx = to.x - at.x, dy = to.y - at.y, d = std::sqrt(dx * dx + dy * dy), step = Speed * dt;
        if (d > 0) MainCar->setWorldPosition(d <= step ? to : Vec2{at.x + dx / d * step, at.y + dy / d * step});
        if (Dim) Dim->setWorldPosition({MainCar->worldPosition().x + kSmokeDx, kSmokeY});
    }
    if (Coin && shownCoins_ != CoinBroji) {
        shownCoins_ = CoinBroji;
        Coin->text = std::to_string(CoinBroji);
    }
    if (engine().input().backPressed() && engine().scenes().topScene() == gameObject()->scene()) {
        if (GameOverPanel && GameOverPanel->activeSelf()) {
            GameOverPanel->SetActive(false);
            Ads::FlurryCall2("ShowInterstitial", "Cars");
            leave(kolca::kScene);
        } else {
            leave(kolca::kHub);
        }
    }
}

void CarControl::changeLane(int step, float pitchLow, float pitchHigh) {
    int lanes = std::max(1, static_cast<int>(Pozicija.size()));
    int next = PozMain + step;
    if (next < 0 || next >= lanes) return;  // the outer lanes' buttons do nothing
    PozMain = next;
    if (skretanje) {
        skretanje->setPitch(engine().random().range(pitchLow, pitchHigh));
        skretanje->Play();
    }
}

void CarControl::Levo() { changeLane(-1, 1.f, 1.1f); }
void CarControl::Desno() { changeLane(1, 0.9f, 1.f); }

void CarControl::Create() {
    if (Protivnici.empty() || ProtivniciPozicija.empty()) return;
    Random& random = engine().random();
    PozProtivnik = random.range(0, std::min(3, static_cast<int>(ProtivniciPozicija.size())));
    Protivnik = random.range(0, std::min(5, static_cast<int>(Protivnici.size())));
    Vec3 at = ProtivniciPozicija[static_cast<size_t>(PozProtivnik)];
    if (GameObject* o = engine().Instantiate(Protivnici[static_cast<size_t>(Protivnik)], Objects)) {
        o->transform.rotation = {0, 0, 0};
        o->setWorldPosition({at.x, at.y});
    }
}

void CarControl::GameOver() {
    if (crashed_) return;
    crashed_ = true;
    engine().time().timeScale = 1;
    show(Dim, false);
    if (audioManager::instance) {
        audioManager::instance->Stop();
        audioManager::instance->Boom1();
    }
    if (kola) kola->setEnabled(false);
    show(Crveno, false);
    show(Plavo, false);
    SpeedPr = 0;
    if (MainCar && !Trans.empty())
        if (auto* picture = MainCar->GetComponent<SpriteRenderer>()) picture->sprite = Trans;
    PutSkripta::setSpeed(0);
    show(Eksplodiren, true);
    if (GameOverCoins) GameOverCoins->text = std::to_string(CoinBroji);
    // The drive is over: what it collected is the player's now, whatever comes next.
    PayOut();
    Invoke("ShowExplosion", kExplodeAfter);
}

void CarControl::ShowExplosion() {
    if (!Eskplozija.empty() && MainCar) {
        Ekslplozijabroj = engine().random().range(0, static_cast<int>(Eskplozija.size()));
        explosion_ = engine().Instantiate(Eskplozija[static_cast<size_t>(Ekslplozijabroj)], MainCar);
        if (explosion_) explosion_->transform.position = {0, 0, 0};
    }
    Invoke("ShowGameOverPanel", kPanelAfter);
}

void CarControl::ShowGameOverPanel() {
    show(GameOverPanel, true);
    if (explosion_) {
        engine().Destroy(explosion_);
        explosion_ = nullptr;
    }
}

void CarControl::PayOut() {
    int owed = CoinBroji - paid_;
    if (owed <= 0) return;
    paid_ = CoinBroji;
    PlayerPrefs::SetInt(kolca::kCoins, PlayerPrefs::GetInt(kolca::kCoins, kolca::kCoinsDefault) + owed);
    PlayerPrefs::Save();
}

void CarControl::leave(const char* scene) {
    engine().time().timeScale = 1;
    PayOut();
    engine().scenes().LoadScene(scene, LoadMode::Single);
}

void CarControl::Restart() {
    show(Dim, true);
    leave(kolca::kScene);
}

void CarControl::BackToMeni() { leave(kolca::kHub); }
void CarControl::Exit() { leave(kolca::kHub); }
void CarControl::ZoviReklamu() { Ads::FlurryCall2("ShowInterstitial", "Cars"); }

void CarControl::Register(ClassBuilder<CarControl>& b) {
    b.staticField("instance", &CarControl::instance);
    b.staticField("plusjedan", &CarControl::plusjedan);
    b.staticField("SpeedPr", &CarControl::SpeedPr);
    b.staticField("CoinBroji", &CarControl::CoinBroji);
    b.staticField("dodajNovac", &CarControl::dodajNovac);
    b.field("MainCar", &CarControl::MainCar);
    b.field("kola", &CarControl::kola);
    b.field("Speed", &CarControl::Speed);
    b.field("Pozicija", &CarControl::Pozicija);
    b.field("PozMain", &CarControl::PozMain);
    b.field("Protivnici", &CarControl::Protivnici);
    b.field("ProtivniciPozicija", &CarControl::ProtivniciPozicija);
    b.field("PozProtivnik", &CarControl::PozProtivnik);
    b.field("Protivnik", &CarControl::Protivnik);
    b.field("Objects", &CarControl::Objects);
    b.field("Coin", &CarControl::Coin);
    b.field("Dim", &CarControl::Dim);
    b.field("Trans", &CarControl::Trans);
    b.field("Eksplodiren", &CarControl::Eksplodiren);
    b.field("Eskplozija", &CarControl::Eskplozija);
    b.field("Ekslplozijabroj", &CarControl::Ekslplozijabroj);
    b.field("Crveno", &CarControl::Crveno);
    b.field("Plavo", &CarControl::Plavo);
    b.field("GameOverPanel", &CarControl::GameOverPanel);
    b.field("GameOverCoins", &CarControl::GameOverCoins);
    b.field("skretanje", &CarControl::skretanje);
    b.op("Levo", &CarControl::Levo);
    b.op("Desno", &CarControl::Desno);
    b.op("Create", &CarControl::Create);
    b.op("GameOver", &CarControl::GameOver);
    b.op("Restart", &CarControl::Restart);
    b.op("BackToMeni", &CarControl::BackToMeni);
    b.op("Exit", &CarControl::Exit);
    b.op("ZoviReklamu", &CarControl::ZoviReklamu);
    b.op("ShowExplosion", &CarControl::ShowExplosion);
    b.op("ShowGameOverPanel", &CarControl::ShowGameOverPanel);
    b.op("PayOut", &CarControl::PayOut);
    b.reset([] {
        instance = nullptr;
        plusjedan = 0;
        SpeedPr = kStartSpeed;
        CoinBroji = 0;
        dodajNovac = 0;
    });
}

ZUZU_REGISTER_COMPONENT(CarControl)
