#pragma once
// The settings panel of the home screen (opened and closed by ArrangManager): the sound,
// microphone and reminder switches, the pet's name, the language, the information page with
// the privacy policy and the studio's other games, and the social page, where following the
// studio on four networks or sharing the game pays coins once each.
//
// The switches store their keys without a flush and rely on the next one (the home scene's
// meters flush every frame; quitting and losing focus flush too). Everything else flushes
// right after its writes.
//
// The links are scene settings; they are opened with the system's URL opener, which takes only
// web and store links.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

class SettingsManager : public engine::Component {
public:
    static inline SettingsManager* instance = nullptr;

    engine::Toggle* Sound = nullptr;  // the three switches (may be null)
    engine::Toggle* Mic = nullptr;
    engine::Toggle* Notification = nullptr;
    std::vector<int> MoneyToGet;                          // coins for Facebook, Instagram, Pinterest, YouTube, sharing
    engine::GameObject* SettingsPanel = nullptr;          // the main page
    std::vector<engine::GameObject*> Panels;              // [0] social, [1] information, [2] languages
    std::vector<engine::GameObject*> EarnMoneyCommunity;  // "coins to earn" markers, order of MoneyToGet
    std::vector<engine::Text*> EarnMoneyLabels;           // their "+N" labels (may be empty)
    std::vector<engine::GameObject*> circles;             // one marker per language button
    // The comfort page ([3] of Panels): a marker per text size and per frame-rate choice (the
    // order of comfort::kFpsChoices), and the captions switch.
    std::vector<engine::GameObject*> TextSizeMarks;
    std::vector<engine::GameObject*> FpsMarks;
    engine::Toggle* Captions = nullptr;

    // The pages the buttons open (web or store links).
    std::string FacebookLink, InstagramLink, PinterestLink, YoutubeLink;
    std::string MoreGamesLink;  // the studio's page in the app store
    std::string PrivacyLink;    // the privacy policy

    void ToggleSound();
    void ToggleMic();
    void ToggleNotif();
    void Tutorial();
    void CommunityOC(bool i);
    void Info(bool i);
    void LanguagesOC(bool i);
    void ComfortOC(bool i);
    void SetTextSize(int size);
    void SetMaxFps(int fps);
    void ToggleCaptions();
    // All sound off or on again (the desktop's M key), the sound switch following it.
    static void ToggleMute();
    void turnCircle(int no);
    void LanguageSelect(std::string lang);
    void MoreGames();
    void PrivacyPolice();
    void Facebook();
    void Instagram();
    void Pinterest();
    void Youtube();
    void Share();
    void CheckStateIsAlreadyEarned();
    // The second half of switching the sound off, 0.1 s after the click so the click is heard.
    void MuteAfterClick();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<SettingsManager>& b);

private:
    void openPage(int i, bool open);
    void showComfortMarks();
    // Pays social button k once, stores that it was paid, and hides its marker 0.5 s later.
    void payOnce(int k);
    // A network's button k: pays once, opens the studio's page there, hides the marker.
    void follow(int k, const std::string& link);
    engine::Sequence hideMarkerLater(int k);
    void hideMarker(int k);  // 0.5 s after a payment
    static void setMasterVolume(float db);
};
