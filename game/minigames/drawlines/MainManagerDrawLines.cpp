#include "game/minigames/drawlines/MainManagerDrawLines.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/native/UrlOpener.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/minigames/drawlines/AudioManager.h"
#include "game/minigames/drawlines/DetectionScript.h"
#include "game/minigames/drawlines/DrawLinesKeys.h"
#include "game/services/Ads.h"
#include "game/services/ServicesKeys.h"
#include "game/services/StoredRange.h"

using namespace engine;

namespace {
constexpr const char* kHub = "MiniGames";
constexpr const char* kPrivacy = "https://zuzu.example/privacy";
// The dots' colours, as bright as their lines.
constexpr Color kDotColours[DetectionScript::kColours] = {Color::rgb8(0x2F, 0x7D, 0xF0), Color::rgb8(0x3C, 0xB8, 0x50),
                                                          Color::rgb8(0xF0, 0x3E, 0x50), Color::rgb8(0xF5, 0x8A, 0x1A),
                                                          Color::rgb8(0xFF, 0xFF, 0xFF)};

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void interstitial(const char* label) {
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", label);
}
void sound(const char* clip) {
    if (AudioManager::instance) AudioManager::instance->AudioEffects(clip);
}
}  // namespace

void MainManagerDrawLines::Awake() {
    if (!instance) instance = this;
    levels_ = drawlevels::load(engine().config().contentDir / "drawlines" / "levels.json");
    LevelsList.resize(drawlevels::kLevelCount);
    for (int i = 0; i < drawlevels::kLevelCount; ++i) {
        LevelsNumber& l = LevelsList[static_cast<size_t>(i)];
        l.LevelNumber = i;
        if (i < static_cast<int>(levels_.size())) l.Timer = levels_[static_cast<size_t>(i)].timer;
        const size_t page = static_cast<size_t>(i / drawlevels::kPerSize);
        if (!l.LockedImage && page < LevelsSwitch.size() && LevelsSwitch[page])
            l.LockedImage = LevelsSwitch[page]->Find("Level" + std::to_string(i) + "/Lock");
        if (!l.LevelObject) l.LevelObject = gridOf(i);
    }
}

void MainManagerDrawLines::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (Engine::hasCurrent()) Engine::current().time().timeScale = 1;
}

void MainManagerDrawLines::Start() {
    Ads::ShowBanner("UP");
    readUnlocks();
    allCoins = stored::GetInt(keys::kCoins, 0, 0);
    showCoins();
    show(SettingsPanel, false);
    show(Levels, false);
}

void MainManagerDrawLines::readUnlocks() {
    for (int i = 0; i < static_cast<int>(LevelsList.size()); ++i) {
        LevelsNumber& l = LevelsList[static_cast<size_t>(i)];
        if (i % drawlevels::kPerSize == 0) {
            PlayerPrefs::SetInt(keys::levelUnlocked(i), 1);
            l.Unlocked = 1;
        } else {
            l.Unlocked = stored::GetInt(keys::levelUnlocked(i), 0, 0, 1);
        }
        show(l.LockedImage, l.Unlocked != 1);
    }
    PlayerPrefs::Save();
}

GameObject* MainManagerDrawLines::gridOf(int level) const {
    switch (drawlevels::sizeOf(level)) {
        case 3: return Gameplay3x3;
        case 4: return Gameplay4x4;
        case 5: return Gameplay5x5;
        case 6: return Gameplay6x6;
        default: return nullptr;
    }
}

GameObject* MainManagerDrawLines::ShownGrid() const {
    for (GameObject* g : {Gameplay3x3, Gameplay4x4, Gameplay5x5, Gameplay6x6})
        if (g && g->activeSelf()) return g;
    return nullptr;
}

int MainManagerDrawLines::DotColourAt(int cell) const {
    if (BrojLevelaSave < 0 || BrojLevelaSave >= static_cast<int>(levels_.size())) return -1;
    for (const DotPair& d : levels_[static_cast<size_t>(BrojLevelaSave)].dots)
        if (d.a == cell || d.b == cell) return drawlevels::colourOfDot(d.dot);
    return -1;
}

void MainManagerDrawLines::sizeGrid(int level) {
    GameObject* grid = gridOf(level);
    for (GameObject* g : {Gameplay3x3, Gameplay4x4, Gameplay5x5, Gameplay6x6}) show(g, g == grid);
    if (DetectionScript::instance) DetectionScript::instance->SizeGrid(std::to_string(drawlevels::sizeOf(level)));
}

void MainManagerDrawLines::showDots(int level, bool shown) {
    GameObject* grid = gridOf(level);
    if (!grid || level < 0 || level >= static_cast<int>(levels_.size())) return;
    const int n = drawlevels::sizeOf(level);
    for (int k = 1; k <= n * n; ++k) show(grid->Find(std::to_string(k) + "/Dot"), false);
    if (!shown) return;
    for (const DotPair& d : levels_[static_cast<size_t>(level)].dots) {
        const int c = drawlevels::colourOfDot(d.dot);
        for (int cell : {d.a, d.b}) {
            GameObject* dot = grid->Find(std::to_string(cell) + "/Dot");
            if (!dot || c < 0) continue;
            dot->SetActive(true);
            if (auto* img = dot->GetComponent<Image>()) img->color = kDotColours[c];
        }
    }
}

void MainManagerDrawLines::resetColours() {
    if (DetectionScript* d = DetectionScript::instance) {
        d->BluCompleted = d->GreenCompleted = d->RedCompleted = d->OrangeCompleted = d->WhiteCompleted = 0;
        d->BluStart = d->GreenStart = d->RedStart = d->OrangeStart = d->WhiteStart = false;
    }
}

void MainManagerDrawLines::showCoins() {
    if (CoinsAll) CoinsAll->text = std::to_string(allCoins);
}

void MainManagerDrawLines::showTime() {
    if (LevelVreme) LevelVreme->text = std::to_string(Vreme < 1 ? 0 : static_cast<int>(Vreme));
}

void MainManagerDrawLines::beginLevel(int level) {
    show(Menu, false);
    show(Levels, false);
    show(CanvasGamePlay, true);
    BrojLevelaSave = level;
    sizeGrid(level);
    showDots(level, true);
    if (DetectionScript::instance) DetectionScript::instance->DestroyBack();
    resetColours();
    Vreme = static_cast<float>(LevelsList[static_cast<size_t>(level)].Timer);
    TimeAddUsed = false;
    startTimer = true;
    second_ = 0;
    TimerDown();
}

void MainManagerDrawLines::StartPlay(int LevelNumber) {
    interstitial("DrawLines_Start");
    readUnlocks();
    if (LevelNumber < 0 || LevelNumber >= static_cast<int>(LevelsList.size())) return;
    if (LevelsList[static_cast<size_t>(LevelNumber)].Unlocked != 1) return;
    beginLevel(LevelNumber);
}

void MainManagerDrawLines::TimerDown() {
    if (!startTimer) return;
    Vreme -= 1;
    showTime();
    if (TimerZvuk && TimerZvuk->volume > 0) TimerZvuk->Play();
}

void MainManagerDrawLines::Update() {
    if (engine().input().backPressed() && gameObject()->scene() == engine().scenes().topScene()) QuitIcon();
    if (!startTimer) return;
    second_ += engine().time().deltaTime;
    while (startTimer && second_ >= 1) {
        second_ -= 1;
        if (Vreme < 1) GameOver();
        else TimerDown();
    }
}

void MainManagerDrawLines::NextLevel() {
    // The coin is read, raised and flushed in one store commit.
    allCoins = stored::GetInt(keys::kCoins, 0, 0) + 1;
    PlayerPrefs::SetInt(keys::kCoins, allCoins);
    PlayerPrefs::Save();
    showCoins();
    sound("Klik");
    sizeGrid(BrojLevelaSave);
    showDots(BrojLevelaSave, false);
    show(CompletedPanel, true);
    startTimer = false;
    if (DetectionScript::instance) DetectionScript::instance->DestroyBack();
    resetColours();
}

void MainManagerDrawLines::ContinuePlay() {
    interstitial("DrawLines_Continue");
    show(CompletedPanel, false);
    const int next = BrojLevelaSave + 1;
    BrojLevelaSave = next;
    PlayerPrefs::SetInt(keys::levelUnlocked(next), 1);
    show(Menu, false);
    show(CanvasGamePlay, true);
    if (next < drawlevels::kLevelCount) {
        LevelsList[static_cast<size_t>(next)].Unlocked = 1;
        PlayerPrefs::SetInt(keys::kBrojLevela, next);
        PlayerPrefs::Save();
        beginLevel(next);
    } else {
        PlayerPrefs::Save();
        show(CoomingSoon, true);
        for (int i = 0; i < drawlevels::kLevelCount; ++i) showDots(i, false);
    }
}

void MainManagerDrawLines::GameOver() {
    sizeGrid(BrojLevelaSave);
    showDots(BrojLevelaSave, false);
    show(GameOverPanel, true);
    startTimer = false;
    if (DetectionScript::instance) DetectionScript::instance->DestroyBack();
    resetColours();
    sound("GameOver");
}

void MainManagerDrawLines::Restart() {
    interstitial("DrawLines_Restart");
    show(GameOverPanel, false);
    show(WatchVideoPanel, false);
    PlayerPrefs::SetInt(keys::kBrojLevela, BrojLevelaSave);
    PlayerPrefs::Save();
    beginLevel(BrojLevelaSave);
}

void MainManagerDrawLines::GotoMenu() {
    interstitial("DrawLines_GoToMenu");
    for (GameObject* o : {CanvasGamePlay, GameOverPanel, CompletedPanel, CoomingSoon, WatchVideoPanel, Levels,
                          Gameplay3x3, Gameplay4x4, Gameplay5x5, Gameplay6x6})
        show(o, false);
    for (GameObject* o : PanelsSwitch) show(o, false);
    for (GameObject* o : LevelsSwitch) show(o, false);
    show(HeadingMenu, true);
    show(PlayButton, true);
    show(Menu, true);
    if (DetectionScript::instance) DetectionScript::instance->DestroyBack();
    startTimer = false;
    engine().time().timeScale = 1;
    readUnlocks();
    BrojIgrice = 0;
}

void MainManagerDrawLines::OpenLevelPanel() {
    Ads::ShowBanner("UP");
    BrojIgrice = 0;
    for (size_t k = 0; k < PanelsSwitch.size(); ++k) show(PanelsSwitch[k], k == 0);
    show(HeadingMenu, false);
    show(PlayButton, false);
    show(Levels, true);
    show(LevelsPanel, true);
    show(ArrowL, true);
    show(ArrowR, true);
    sound("Klik");
}

void MainManagerDrawLines::CloseLevelPanel() {
    show(Levels, false);
    show(HeadingMenu, true);
    show(PlayButton, true);
}

void MainManagerDrawLines::Next() {
    BrojIgrice = (BrojIgrice + 1) % 4;
    for (size_t k = 0; k < PanelsSwitch.size(); ++k) show(PanelsSwitch[k], static_cast<int>(k) == BrojIgrice);
    if (BrojIgrice < static_cast<int>(AnimatorPanels.size()) && AnimatorPanels[static_cast<size_t>(BrojIgrice)])
        AnimatorPanels[static_cast<size_t>(BrojIgrice)]->Play("left", AnimatorComponent::kBaseLayer, 0);
    sound("Swipe");
}

void MainManagerDrawLines::Previous() {
    BrojIgrice = (BrojIgrice + 3) % 4;
    for (size_t k = 0; k < PanelsSwitch.size(); ++k) show(PanelsSwitch[k], static_cast<int>(k) == BrojIgrice);
    if (BrojIgrice < static_cast<int>(AnimatorPanels.size()) && AnimatorPanels[static_cast<size_t>(BrojIgrice)])
        AnimatorPanels[static_cast<size_t>(BrojIgrice)]->Play("right", AnimatorComponent::kBaseLayer, 0);
    sound("Swipe");
}

void MainManagerDrawLines::OpenGameLevels() {
    Ads::ShowBanner("UP");
    show(LevelsPanel, false);
    show(ArrowL, false);
    show(ArrowR, false);
    for (GameObject* o : PanelsSwitch) show(o, false);
    readUnlocks();
    for (size_t k = 0; k < LevelsSwitch.size(); ++k) show(LevelsSwitch[k], static_cast<int>(k) == BrojIgrice);
}

void MainManagerDrawLines::CloseGameLevels() {
    show(LevelsPanel, true);
    show(ArrowL, true);
    show(ArrowR, true);
    for (size_t k = 0; k < PanelsSwitch.size(); ++k) show(PanelsSwitch[k], static_cast<int>(k) == BrojIgrice);
    for (GameObject* o : LevelsSwitch) show(o, false);
}

void MainManagerDrawLines::OpenSettings() { show(SettingsPanel, true); }
void MainManagerDrawLines::CloseSettings() { show(SettingsPanel, false); }

void MainManagerDrawLines::ToggleSound() {
    const float v = SoundBUtton && SoundBUtton->isOn ? 1.f : 0.f;
    if (SoundBack) SoundBack->volume = v;
    if (SoundEffect) SoundEffect->volume = v;
    if (TimerZvuk) TimerZvuk->volume = v;
}

void MainManagerDrawLines::QuitIcon() { show(QuitPanel, true); }
void MainManagerDrawLines::NoQuit() { show(QuitPanel, false); }

void MainManagerDrawLines::AppQuit() {
    engine().time().timeScale = 1;
    engine().scenes().LoadScene(kHub);
}

void MainManagerDrawLines::WatchVideo() {
    engine().time().timeScale = 0;
    show(WatchVideoPanel, true);
}

void MainManagerDrawLines::WatchVideoButton() {
    engine().time().timeScale = 1;
    Ads::ShowVideo("TimeAdd");
}

void MainManagerDrawLines::CloseWatchVideo() {
    engine().time().timeScale = 1;
    show(WatchVideoPanel, false);
    GameOver();
}

void MainManagerDrawLines::TimeAdd() {
    // Once per level, and only for a level that is being played or was just lost on time.
    if (TimeAddUsed || BrojLevelaSave < 0 || BrojLevelaSave >= static_cast<int>(LevelsList.size())) return;
    if (CompletedPanel && CompletedPanel->activeSelf()) return;
    if (!startTimer && !(GameOverPanel && GameOverPanel->activeSelf()) &&
        !(WatchVideoPanel && WatchVideoPanel->activeSelf()))
        return;
    TimeAddUsed = true;
    engine().time().timeScale = 1;
    show(WatchVideoPanel, false);
    if (!startTimer) {  // lost: the board comes back empty with its dots
        show(GameOverPanel, false);
        show(Menu, false);
        show(CanvasGamePlay, true);
        sizeGrid(BrojLevelaSave);
        showDots(BrojLevelaSave, true);
    }
    Vreme = static_cast<float>(LevelsList[static_cast<size_t>(BrojLevelaSave)].Timer);
    startTimer = true;
    second_ = 0;
    TimerDown();
}

void MainManagerDrawLines::OpenPrivacy() { openUrl(kPrivacy); }
void MainManagerDrawLines::Rate() { Ads::Rate(); }

void MainManagerDrawLines::Register(ClassBuilder<MainManagerDrawLines>& b) {
    using M = MainManagerDrawLines;
    b.staticField("instance", &M::instance);
    b.field("LevelsList", &M::LevelsList);
    b.field("BrojLevelaSave", &M::BrojLevelaSave);
    b.field("Vreme", &M::Vreme);
    b.field("startTimer", &M::startTimer);
    b.field("LevelVreme", &M::LevelVreme);
    b.field("TimerZvuk", &M::TimerZvuk);
    b.field("Gameplay3x3", &M::Gameplay3x3);
    b.field("Gameplay4x4", &M::Gameplay4x4);
    b.field("Gameplay5x5", &M::Gameplay5x5);
    b.field("Gameplay6x6", &M::Gameplay6x6);
    b.field("Menu", &M::Menu);
    b.field("CanvasGamePlay", &M::CanvasGamePlay);
    b.field("GameOverPanel", &M::GameOverPanel);
    b.field("CompletedPanel", &M::CompletedPanel);
    b.field("CoomingSoon", &M::CoomingSoon);
    b.field("WatchVideoPanel", &M::WatchVideoPanel);
    b.field("QuitPanel", &M::QuitPanel);
    b.field("SettingsPanel", &M::SettingsPanel);
    b.field("HeadingMenu", &M::HeadingMenu);
    b.field("PlayButton", &M::PlayButton);
    b.field("Levels", &M::Levels);
    b.field("LevelsPanel", &M::LevelsPanel);
    b.field("ArrowL", &M::ArrowL);
    b.field("ArrowR", &M::ArrowR);
    b.field("PanelsSwitch", &M::PanelsSwitch);
    b.field("LevelsSwitch", &M::LevelsSwitch);
    b.field("AnimatorPanels", &M::AnimatorPanels);
    b.field("BrojIgrice", &M::BrojIgrice);
    b.field("SoundBUtton", &M::SoundBUtton);
    b.field("SoundBack", &M::SoundBack);
    b.field("SoundEffect", &M::SoundEffect);
    b.field("CoinsAll", &M::CoinsAll);
    b.field("allCoins", &M::allCoins);
    b.field("TimeAddUsed", &M::TimeAddUsed);
    b.op("StartPlay", &M::StartPlay);
    b.op("ContinuePlay", &M::ContinuePlay);
    b.op("Restart", &M::Restart);
    b.op("GotoMenu", &M::GotoMenu);
    b.op("OpenLevelPanel", &M::OpenLevelPanel);
    b.op("CloseLevelPanel", &M::CloseLevelPanel);
    b.op("Next", &M::Next);
    b.op("Previous", &M::Previous);
    b.op("OpenGameLevels", &M::OpenGameLevels);
    b.op("CloseGameLevels", &M::CloseGameLevels);
    b.op("OpenSettings", &M::OpenSettings);
    b.op("CloseSettings", &M::CloseSettings);
    b.op("ToggleSound", &M::ToggleSound);
    b.op("QuitIcon", &M::QuitIcon);
    b.op("NoQuit", &M::NoQuit);
    b.op("AppQuit", &M::AppQuit);
    b.op("WatchVideo", &M::WatchVideo);
    b.op("WatchVideoButton", &M::WatchVideoButton);
    b.op("CloseWatchVideo", &M::CloseWatchVideo);
    b.op("OpenPrivacy", &M::OpenPrivacy);
    b.op("Rate", &M::Rate);
    b.op("NextLevel", &M::NextLevel);
    b.op("GameOver", &M::GameOver);
    b.op("TimerDown", &M::TimerDown);
    b.op("TimeAdd", &M::TimeAdd);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(MainManagerDrawLines)
