#include "game/playroom/SoundRoomManager.h"

#include <cmath>
#include <string>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/CoreKeys.h"
#include "game/hub/PlayScreen.h"
#include "game/playroom/CatchRoomKeys.h"
#include "game/services/Ads.h"
#include "game/services/CoinCounters.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"
#include "game/voice/SoundManager.h"
#include "game/voice/VoiceKeys.h"

using namespace engine;
using playscreen::show;

namespace {
constexpr float kBalloonInterval = 0.2f;
constexpr const char* kBigLayer = "Big";  // the dancer's layer of the grown-up pet's look
constexpr UiSound kSoundClick = UiSound::Click;
constexpr UiSound kSoundCoins = UiSound::Coins;
// Frame times do not add up to whole seconds exactly: a payout due at 10 s is not missed by a
// rounding error of the sum.
constexpr float kTimeSlack = 1e-3f;

const bool kCounterAdded = coincounters::add("SoundRoom", [](Engine& e) {
    if (auto* m = FirstInstance<SoundRoomManager>(e)) m->RefreshCoinDisplay();
});

bool soundOff() { return PlayerPrefs::GetInt(keys::kSoundOnOff, 0) == 1; }
}  // namespace

bool SoundRoomManager::firstVisit() { return PlayerPrefs::GetInt(keys::kSoundRoomFirst, 0) == 0; }

void SoundRoomManager::Awake() {
    if (!instance) instance = this;
}

void SoundRoomManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SoundRoomManager::Start() {
    click = false;
    time = 0;
    countoftut = 0;
    CurrectAnim =
        Anims.empty() ? std::string("Normal_State") : Anims[engine().random().range(0, static_cast<int>(Anims.size()))];
    coins = PlayerPrefs::GetInt(keys::kCoins, playscreen::kDefaultCoins);
    showCoins();
    for (GameObject* c : Checkbox) show(c, false);
    for (AudioSource* a : AudioMix)
        if (a) a->setEnabled(false);
    for (GameObject* b : ballons) show(b, false);
    StartSequence([](SoundRoomManager* self) -> Sequence {
        for (size_t k = 0; k < self->ballons.size(); ++k) {
            if (k > 0) co_await WaitForSeconds(kBalloonInterval);
            show(self->ballons[k], true);
        }
    }(this));
    Tutorial(firstVisit() ? 1 : 0);
    if (soundOff()) show(SoundPanel, true);
    Ads::ShowBanner("UP");
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "SoundRoom");
    if (character)
        if (const int big = character->GetLayerIndex(kBigLayer); big >= 0)
            character->SetLayerWeight(big, PlayerPrefs::GetInt(keys::kBigChar, 0) != 0 ? 1.f : 0.f);
}

void SoundRoomManager::Tutorial(int n) {
    for (GameObject* f : TutFingers) show(f, false);
    auto hint = [&](size_t k) {
        if (k < TutFingers.size()) show(TutFingers[k], true);
    };
    switch (n) {
        case 0:
        case 3: hint(2); break;
        case 1:
            hint(0);
            ++countoftut;
            break;
        case 2:
            hint(1);
            ++countoftut;
            break;
        case 4:
            PlayerPrefs::SetInt(keys::kSoundRoomFirst, 1);
            PlayerPrefs::Save();
            break;
        default: break;
    }
}

void SoundRoomManager::SetAudioSample(int i) {
    if (firstVisit() && countoftut == 0) return;
    if (i < 0 || static_cast<size_t>(i) >= Checkbox.size()) return;
    AudioSource* src = static_cast<size_t>(i) < AudioMix.size() ? AudioMix[i] : nullptr;
    GameObject* tick = Checkbox[i];
    if (tick && tick->activeSelf()) {
        show(tick, false);
        if (src) src->setEnabled(false);
        return;
    }
    show(tick, true);
    if (src) {
        // A loop joins those already playing at their place, so all of them keep the beat
        // together (the loops are all one bar long).
        double at = 0;
        for (AudioSource* other : AudioMix)
            if (other && other != src && other->enabled() && other->isPlaying()) {
                at = other->time();
                break;
            }
        src->setEnabled(true);
        src->setLoop(true);
        if (!src->isPlaying()) src->Play();
        src->setTime(at);
    }
    if (firstVisit() && countoftut == 1) Tutorial(2);
}

int SoundRoomManager::LoopsPlaying() {
    int n = 0;
    for (AudioSource* a : AudioMix)
        if (a && a->enabled() && a->isPlaying()) ++n;
    return n;
}

void SoundRoomManager::ClickPianoTile(int i) {
    if (!firstVisit() || countoftut > 1) {
        if (firstVisit()) Tutorial(0);
        Tutorial(3);
    }
    if (!soundOff() && i >= 0 && static_cast<size_t>(i) < PiaonoTiles.size() && PiaonoTiles[i]) {
        PiaonoTiles[i]->Stop();
        PiaonoTiles[i]->Play();
    }
    if (character && character->GetCurrentStateName(0) != CurrectAnim)
        character->CrossFadeInFixedTime(CurrectAnim, 0.01f, AnimatorComponent::kBaseLayer, 0);
    click = true;
    time = 0;
}

void SoundRoomManager::Update() {
    if (click) {
        const float dt = engine().time().deltaTime;
        time += dt;
        timetogetcoins += dt;
        if (time >= kPlayingWindow - kTimeSlack) {
            click = false;
            if (character) character->CrossFadeInFixedTime("Normal_State", 0.08f, AnimatorComponent::kBaseLayer, 0);
            time = 0;
        }
        if (timetogetcoins >= kPayEvery - kTimeSlack) {
            timetogetcoins = 0;
            if (MainBallon) MainBallon->Play("EXIT", AnimatorComponent::kBaseLayer, 0);
            coins = saturatingAdd(coins, kPayout);
            // Each payout reaches the disk at once: a crash keeps the coins already earned.
            PlayerPrefs::SetInt(keys::kCoins, coins);
            PlayerPrefs::Save();
            showCoins();
            gamesounds::click(kSoundCoins);
            if (firstVisit()) Tutorial(4);
        }
    }
    if (engine().input().backPressed() && playscreen::onTop(*this)) Close();
    const int left = static_cast<int>(std::lround(kPayEvery - timetogetcoins));
    if (Counterrr && left != shownCountdown_) {
        shownCountdown_ = left;
        Counterrr->text = std::to_string(left);
    }
}

void SoundRoomManager::TurnOnSound() {
    show(SoundPanel, false);
    SoundManager::setSoundBool(false);
    PlayerPrefs::SetInt(keys::kSoundOnOff, 0);
    PlayerPrefs::Save();
}

void SoundRoomManager::GoToShop() {
    if (firstVisit()) return;
    playscreen::openShop(*this, clickshop, "SoundRoom");
}

void SoundRoomManager::Close() {
    if (leaving_) return;
    leaving_ = true;
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    gamesounds::click(kSoundClick);
    engine().scenes().LoadSceneAsync("PlayRoom", LoadMode::Single);
}

void SoundRoomManager::showCoins() { playscreen::showCoins(coinstext, coins); }

void SoundRoomManager::RefreshCoinDisplay() {
    coins = playscreen::loadCoins();
    showCoins();
}

void SoundRoomManager::Register(ClassBuilder<SoundRoomManager>& b) {
    b.staticField("countoftut", &SoundRoomManager::countoftut);
    b.staticField("click", &SoundRoomManager::click);
    b.staticField("time", &SoundRoomManager::time);
    b.staticField("CurrectAnim", &SoundRoomManager::CurrectAnim);
    b.field("coinstext", &SoundRoomManager::coinstext);
    b.field("Counterrr", &SoundRoomManager::Counterrr);
    b.field("SoundPanel", &SoundRoomManager::SoundPanel);
    b.field("TutFingers", &SoundRoomManager::TutFingers);
    b.field("coins", &SoundRoomManager::coins);
    b.field("timetogetcoins", &SoundRoomManager::timetogetcoins);
    b.field("character", &SoundRoomManager::character);
    b.field("MainBallon", &SoundRoomManager::MainBallon);
    b.field("ballons", &SoundRoomManager::ballons);
    b.field("Anims", &SoundRoomManager::Anims);
    b.field("Checkbox", &SoundRoomManager::Checkbox);
    b.field("AudioMix", &SoundRoomManager::AudioMix);
    b.field("PiaonoTiles", &SoundRoomManager::PiaonoTiles);
    b.field("clickshop", &SoundRoomManager::clickshop);
    b.op("ClickPianoTile", &SoundRoomManager::ClickPianoTile);
    b.op("SetAudioSample", &SoundRoomManager::SetAudioSample);
    b.op("TurnOnSound", &SoundRoomManager::TurnOnSound);
    b.op("GoToShop", &SoundRoomManager::GoToShop);
    b.op("Close", &SoundRoomManager::Close);
    b.op("RefreshCoinDisplay", &SoundRoomManager::RefreshCoinDisplay);
    b.op("Tutorial", &SoundRoomManager::Tutorial);
    b.op("ClearClickShop", &SoundRoomManager::ClearClickShop);
    b.op("LoopsPlaying", &SoundRoomManager::LoopsPlaying);
    b.reset([] {
        instance = nullptr;
        countoftut = 0;
        click = false;
        time = 0;
        CurrectAnim.clear();
    });
}

ZUZU_REGISTER_COMPONENT(SoundRoomManager)
