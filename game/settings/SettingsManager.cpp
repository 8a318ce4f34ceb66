#include "game/settings/SettingsManager.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/native/UrlOpener.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Services.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/CoreKeys.h"
#include "game/services/Ads.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"
#include "game/settings/PlayerComfort.h"
#include "game/settings/SettingsKeys.h"
#include "game/text/TextManager.h"
#include "game/voice/SoundManager.h"
#include "game/voice/VoiceKeys.h"

using namespace engine;

namespace {

constexpr float kMutedDb = -80.0f;
constexpr float kOpenDb = 0.0f;
constexpr const char* kMasterVolume = "MasterVolume";
constexpr UiSound kClick = UiSound::Click, kOpen = UiSound::OpenPanel, kSwitch = UiSound::Switch;
enum Page { kSocial = 0, kInformation = 1, kLanguages = 2, kComfort = 3 };
constexpr int kShareButton = 4;

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void SettingsManager::Awake() {
    if (!instance) instance = this;
}

void SettingsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SettingsManager::setMasterVolume(float db) {
    // Without a running engine or a mixer the call does nothing; the choice is still in the store,
    // and OnEnable applies it again.
    if (!Engine::hasCurrent()) return;
    if (auto* m = Engine::current().services().get<AudioMixer>()) m->setFloat(kMasterVolume, db);
}

// Opening: every time the panel shows, the switches show what is stored.
void SettingsManager::OnEnable() {
    show(SettingsPanel, true);

    const bool muted = PlayerPrefs::GetInt(keys::kSoundOnOff, 0) != 0;
    // The key records "off" as 1, so a missing key reads 0 and shows the switch on. Setting the
    // toggle without notifying keeps ToggleSound from running, which would click and write the key
    // again.
    if (Sound) Sound->SetIsOnWithoutNotify(!muted);
    setMasterVolume(muted ? kMutedDb : kOpenDb);

    // Before the tutorial is done the pet must not listen yet: the switch shows off, and that
    // is stored so the voice agrees.
    if (PlayerPrefs::GetInt(keys::kFirstLaunch, 0) != 0) {
        if (Mic) Mic->SetIsOnWithoutNotify(PlayerPrefs::GetInt(keys::kMicOnOff, 0) == 0);
    } else {
        if (Mic) Mic->SetIsOnWithoutNotify(false);
        PlayerPrefs::SetInt(keys::kMicOnOff, 1);
        PlayerPrefs::Save();
    }

    if (Notification) Notification->SetIsOnWithoutNotify(PlayerPrefs::GetInt(keys::kNotificationOnOff, 0) == 0);

    // The panel reopens on its main page, whichever sub-page was left showing.
    for (GameObject* p : Panels) show(p, false);
    // The markers say how much each social button pays.
    for (size_t k = 0; k < EarnMoneyLabels.size() && k < MoneyToGet.size(); ++k)
        if (EarnMoneyLabels[k]) EarnMoneyLabels[k]->text = "+" + std::to_string(MoneyToGet[k]);
    turnCircle(PlayerPrefs::GetInt(keys::kLanguageMarker, 0));
}

void SettingsManager::ToggleSound() {
    if (!Sound) return;
    if (!Sound->isOn) {
        // The click first, then silence: muting at once would cut the click off.
        gamesounds::click(kSwitch);
        Invoke("MuteAfterClick", 0.1f);
    } else {
        CancelInvoke("MuteAfterClick");
        PlayerPrefs::SetInt(keys::kSoundOnOff, 0);
        SoundManager::setSoundBool(false);
        setMasterVolume(kOpenDb);
        gamesounds::click(kSwitch);
    }
}

void SettingsManager::MuteAfterClick() {
    PlayerPrefs::SetInt(keys::kSoundOnOff, 1);
    SoundManager::setSoundBool(true);
    setMasterVolume(kMutedDb);
}

void SettingsManager::ToggleMic() {
    gamesounds::click(kSwitch);
    // Inverted like the sound key: a switch that is on stores 0, one that is off stores 1.
    if (Mic) PlayerPrefs::SetInt(keys::kMicOnOff, Mic->isOn ? 0 : 1);
}

void SettingsManager::ToggleNotif() {
    gamesounds::click(kSwitch);
    if (Notification) PlayerPrefs::SetInt(keys::kNotificationOnOff, Notification->isOn ? 0 : 1);
}

void SettingsManager::Tutorial() { gamesounds::click(kClick); }

// Swaps page i with the main page, in either direction. Only the upper end of i is checked, so it
// must not be negative; the callers here pass the Page constants.
void SettingsManager::openPage(int i, bool open) {
    gamesounds::click(open ? kOpen : kClick);
    if (i < static_cast<int>(Panels.size())) show(Panels[i], open);
    show(SettingsPanel, !open);
}

void SettingsManager::CommunityOC(bool i) {
    openPage(kSocial, i);
    // Read from the keys again, so a button paid for since the last visit shows no marker.
    CheckStateIsAlreadyEarned();
}

void SettingsManager::Info(bool i) { openPage(kInformation, i); }

void SettingsManager::LanguagesOC(bool i) { openPage(kLanguages, i); }

void SettingsManager::ComfortOC(bool i) {
    openPage(kComfort, i);
    if (Captions) Captions->SetIsOnWithoutNotify(comfort::captions());
    showComfortMarks();
}

void SettingsManager::showComfortMarks() {
    const int size = comfort::textSize();
    for (size_t k = 0; k < TextSizeMarks.size(); ++k) show(TextSizeMarks[k], static_cast<int>(k) == size);
    const int fps = comfort::maxFps();
    for (size_t k = 0; k < FpsMarks.size() && k < std::size(comfort::kFpsChoices); ++k)
        show(FpsMarks[k], comfort::kFpsChoices[k] == fps);
}

void SettingsManager::SetTextSize(int size) {
    gamesounds::click(kSwitch);
    comfort::setTextSize(size);
    showComfortMarks();
}

void SettingsManager::SetMaxFps(int fps) {
    gamesounds::click(kSwitch);
    comfort::setMaxFps(fps);
    showComfortMarks();
}

void SettingsManager::ToggleCaptions() {
    gamesounds::click(kSwitch);
    comfort::setCaptions(Captions ? Captions->isOn : !comfort::captions());
}

void SettingsManager::ToggleMute() {
    const bool mute = comfort::toggleMute();
    if (instance && instance->Sound) {
        instance->CancelInvoke("MuteAfterClick");
        instance->Sound->SetIsOnWithoutNotify(!mute);
    }
    if (!mute) gamesounds::click(kSwitch);
}

void SettingsManager::CheckStateIsAlreadyEarned() {
    // All markers go off first, then those with an unpaid key come back: with only Facebook paid,
    // marker 0 stays hidden and 1 to 4 show. Markers beyond the five keys stay hidden.
    for (GameObject* m : EarnMoneyCommunity) show(m, false);
    for (size_t k = 0; k < EarnMoneyCommunity.size() && k < std::size(keys::kSocialKeys); ++k)
        if (PlayerPrefs::GetInt(keys::kSocialKeys[k], 0) == 0) show(EarnMoneyCommunity[k], true);
}

// With no at 2, every marker goes off and circles[2] comes on. An index outside the list leaves
// them all off but is stored just the same.
void SettingsManager::turnCircle(int no) {
    for (GameObject* c : circles) show(c, false);
    if (no >= 0 && no < static_cast<int>(circles.size())) show(circles[no], true);
    PlayerPrefs::SetInt(keys::kLanguageMarker, no);
}

void SettingsManager::LanguageSelect(std::string lang) {
    const std::string file = "local_" + lang;
    // The code comes from the scene; a code with no shipped file would only fall back to
    // English on the next start, so it is refused here and the house stays as it is.
    if (!TextManager::isShippedLanguage(file)) {
        log::warn("SettingsManager.LanguageSelect(\"", lang, "\"): no language file \"", file, "\"; nothing changed");
        return;
    }
    PlayerPrefs::SetString(keys::kLanguage, file);
    // The player's own choice: a language the device reports later must not override it.
    PlayerPrefs::SetInt(keys::kIsSelectLang, 1);
    PlayerPrefs::Save();
    // Reloading the house looks every text up again in the new language.
    engine().scenes().LoadScene("Main");
}

void SettingsManager::MoreGames() {
    gamesounds::click(kClick);
    openUrl(MoreGamesLink);
}

void SettingsManager::PrivacyPolice() {
    gamesounds::click(kClick);
    openUrl(PrivacyLink);
}

// k is taken by value because the sequence resumes after its caller has returned.
Sequence SettingsManager::hideMarkerLater(int k) {
    co_await WaitForSeconds(0.5);
    if (k < static_cast<int>(EarnMoneyCommunity.size())) show(EarnMoneyCommunity[k], false);
}

void SettingsManager::payOnce(int k) {
    gamesounds::click(kClick);
    // The coins and the mark that they were paid in one commit: a kill never pays twice.
    auto grant = PlayerPrefs::Batch();
    if (PlayerPrefs::GetInt(keys::kSocialKeys[k], 0) == 0 && k < static_cast<int>(MoneyToGet.size()) &&
        CoinManager::instance)
        CoinManager::instance->AdCoins(MoneyToGet[k]);
    PlayerPrefs::SetInt(keys::kSocialKeys[k], 1);
    PlayerPrefs::Save();
}

void SettingsManager::hideMarker(int k) {
    // A closed panel (a call from a script or a binding elsewhere) runs no sequences; its
    // markers are set again when it opens, so the marker just goes now.
    if (gameObject()->activeInHierarchy()) StartSequence(hideMarkerLater(k));
    else if (k < static_cast<int>(EarnMoneyCommunity.size())) show(EarnMoneyCommunity[k], false);
}

void SettingsManager::follow(int k, const std::string& link) {
    // Coins and key are flushed before the link opens, so they are already stored if the browser
    // takes the focus from the game.
    payOnce(k);
    openUrl(link);
    hideMarker(k);
}

void SettingsManager::Facebook() { follow(0, FacebookLink); }
void SettingsManager::Instagram() { follow(1, InstagramLink); }
void SettingsManager::Pinterest() { follow(2, PinterestLink); }
void SettingsManager::Youtube() { follow(3, YoutubeLink); }

void SettingsManager::Share() {
    payOnce(kShareButton);
    Ads::CallNative("Share", {""});
    hideMarker(kShareButton);
}

void SettingsManager::Register(ClassBuilder<SettingsManager>& b) {
    b.field("Sound", &SettingsManager::Sound);
    b.field("Mic", &SettingsManager::Mic);
    b.field("Notification", &SettingsManager::Notification);
    b.field("MoneyToGet", &SettingsManager::MoneyToGet);
    b.field("SettingsPanel", &SettingsManager::SettingsPanel);
    b.field("Panels", &SettingsManager::Panels);
    b.field("EarnMoneyCommunity", &SettingsManager::EarnMoneyCommunity);
    b.field("EarnMoneyLabels", &SettingsManager::EarnMoneyLabels);
    b.field("circles", &SettingsManager::circles);
    b.field("TextSizeMarks", &SettingsManager::TextSizeMarks);
    b.field("FpsMarks", &SettingsManager::FpsMarks);
    b.field("Captions", &SettingsManager::Captions);
    b.field("FacebookLink", &SettingsManager::FacebookLink);
    b.field("InstagramLink", &SettingsManager::InstagramLink);
    b.field("PinterestLink", &SettingsManager::PinterestLink);
    b.field("YoutubeLink", &SettingsManager::YoutubeLink);
    b.field("MoreGamesLink", &SettingsManager::MoreGamesLink);
    b.field("PrivacyLink", &SettingsManager::PrivacyLink);
    b.op("ToggleSound", &SettingsManager::ToggleSound);
    b.op("ToggleMic", &SettingsManager::ToggleMic);
    b.op("ToggleNotif", &SettingsManager::ToggleNotif);
    b.op("Tutorial", &SettingsManager::Tutorial);
    b.op("CommunityOC", &SettingsManager::CommunityOC);
    b.op("Info", &SettingsManager::Info);
    b.op("LanguagesOC", &SettingsManager::LanguagesOC);
    b.op("ComfortOC", &SettingsManager::ComfortOC);
    b.op("SetTextSize", &SettingsManager::SetTextSize);
    b.op("SetMaxFps", &SettingsManager::SetMaxFps);
    b.op("ToggleCaptions", &SettingsManager::ToggleCaptions);
    b.op("ToggleMute", &SettingsManager::ToggleMute);
    b.op("turnCircle", &SettingsManager::turnCircle);
    b.op("LanguageSelect", &SettingsManager::LanguageSelect);
    b.op("MoreGames", &SettingsManager::MoreGames);
    b.op("PrivacyPolice", &SettingsManager::PrivacyPolice);
    b.op("Facebook", &SettingsManager::Facebook);
    b.op("Instagram", &SettingsManager::Instagram);
    b.op("Pinterest", &SettingsManager::Pinterest);
    b.op("Youtube", &SettingsManager::Youtube);
    b.op("Share", &SettingsManager::Share);
    b.op("CheckStateIsAlreadyEarned", &SettingsManager::CheckStateIsAlreadyEarned);
    b.op("MuteAfterClick", &SettingsManager::MuteAfterClick);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(SettingsManager)
