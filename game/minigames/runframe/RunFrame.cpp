#include "game/minigames/runframe/RunFrame.h"

#include <cmath>
#include <string>

#include "engine/components/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/minigames/runframe/RunCoins.h"
#include "game/minigames/runframe/RunFrameKeys.h"
#include "game/minigames/runframe/RunSounds.h"
#include "game/services/Ads.h"
#include "game/services/CoinDisplays.h"

using namespace engine;

namespace {
constexpr std::string_view kHub = "MiniGames";
constexpr std::string_view kShop = "Shop";

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void setText(Text* t, int value) {
    if (t) t->text = std::to_string(value);
}
}  // namespace

const RunStyle& RunFrame::style() const {
    static const RunStyle kFoodGame;
    return kFoodGame;
}

std::string_view RunFrame::runStateName() const {
    const RunState& s = run();
    if (s.IsPaused) return "Paused";
    if (dying_) return "Dying";
    if (s.Gameover) return "GameOver";
    if (!s.StartGameClick) return "Ready";
    if (levelBreak_ != 0) return "LevelBreak";
    return "Running";
}

void RunFrame::Start() {
    RunState& s = run();
    // Entering the scene always starts at the start panel with no run, whatever a run left in
    // the statics when its scene was left or reloaded.
    s.StartGameClick = false;
    s.Gameover = false;
    s.IsPaused = false;
    setClockRunning(true);
    s.Coins = runcoins::load();
    showCoins();
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", std::string(names().interstitialLabel));
    if (AudioBG && runsounds::soundOn()) {
        AudioBG->setVolume(0);
        AudioBG->Play();
    }
    show(StartPanel, true);
    show(MainUI, false);
    show(GameOverPanel, false);
    show(PausePanel, false);
    show(LevelUpPanel, false);
    show(Tutorial, false);
}

void RunFrame::OnEnable() {
    balanceListener_ = coindisplays::balanceChanged.AddListener([this](std::string_view scene) {
        if (scene == names().scene) RefreshCoinDisplay();
    });
}

void RunFrame::OnDisable() { coindisplays::balanceChanged.RemoveListener(balanceListener_); }

void RunFrame::OnDestroy() {
    if (Engine::hasCurrent()) Engine::current().time().timeScale = 1;
}

void RunFrame::Update() {
    const float dt = engine().time().deltaTime;
    const float music = style().musicVolume;
    if (AudioBG && runsounds::soundOn() && AudioBG->volume < music)
        AudioBG->setVolume(std::min(music, AudioBG->volume + dt));

    // The shop opened over the game takes the back key first.
    if (engine().input().backPressed() && engine().scenes().topScene() == gameObject()->scene()) backKey();

    RunState& s = run();
    if (s.StartGameClick && !s.Gameover) playFrame(dt);

    if (s.Gameover && !ending_ && !dying_) {
        timerforpanel -= dt;
        if (TimerValue) TimerValue->text = std::to_string(static_cast<int>(std::lround(std::max(0.f, timerforpanel))));
        if (timerforpanel <= 0) {
            GameOver(false);
            StartGame(false);
        }
    }
}

void RunFrame::backKey() {
    RunState& s = run();
    if (s.IsPaused) PauseIt(false);
    else if (s.Gameover && !dying_) {
        // Back on the offers declines them: the run ends and pays, as when the countdown runs out.
        if (!ending_) {
            GameOver(false);
            StartGame(false);
        }
    } else if (s.StartGameClick) PauseIt(true);
    else Quit();
}

void RunFrame::StartGame(bool i) {
    RunState& s = run();
    runsounds::click(runsounds::kClick);
    if (!i) {
        show(StartPanel, true);
        show(MainUI, false);
        s.StartGameClick = false;
        return;
    }
    if (s.StartGameClick || s.Gameover || ending_) return;
    show(StartPanel, false);
    show(MainUI, true);
    s.StartGameClick = true;
    dying_ = false;
    continued_ = false;
    coinOfferGone_ = false;
    runOpen_ = true;
    timerforpanel = kCountdownSeconds;
    onRunStart();
    showTutorialIfDue();
}

void RunFrame::GameOver(bool over) {
    RunState& s = run();
    if (over) {
        if (dying_ || s.Gameover || !s.StartGameClick) return;
        onGameOver(true);
        show(Gameoverbutton, s.Coins >= runcoins::kContinuePrice);
        show(watchvideobutton, Ads::IHaveWW);
        const RunStyle& how = style();
        if (how.death == RunStyle::Death::AtOnce) {
            offerNow();
            return;
        }
        dying_ = true;
        // Some games stop play at the moment of death, before their panel comes.
        if (how.death == RunStyle::Death::DeadThenPanel) s.Gameover = true;
        dyingSequence_ = StartSequence(dieThenOffer(how.panelAfter));
        return;
    }
    if (ending_) return;
    onGameOver(false);
    ending_ = true;
    runsounds::click(runsounds::kClick);
    StartSequence(endNextFrame());
}

Sequence RunFrame::dieThenOffer(float seconds) {
    if (seconds > 0) co_await WaitForSeconds(seconds);
    else co_await NextFrame{};
    offerNow();
}

void RunFrame::offerNow() {
    dying_ = false;
    continued_ = false;
    coinOfferGone_ = false;
    show(GameOverPanel, true);
    run().Gameover = true;
    setText(GameOverValue, coinsEarned());
    hideTutorial();
    timerforpanel = kCountdownSeconds;
    if (TimerValue) TimerValue->text = std::to_string(static_cast<int>(kCountdownSeconds));
    onOffer();
}

Sequence RunFrame::endNextFrame() {
    co_await NextFrame{};
    endRunNow();
}

void RunFrame::endRunNow() {
    RunState& s = run();
    show(GameOverPanel, false);
    s.Gameover = false;
    // A run ended in its dying moment never shows the panel after all.
    if (dying_) StopSequence(dyingSequence_);
    dying_ = false;
    if (runOpen_) {
        runOpen_ = false;
        AddCoins();
    }
    onRunEnd();
    hideTutorial();
    timerforpanel = kCountdownSeconds;
    ending_ = false;
}

void RunFrame::AddCoins() {
    RunState& s = run();
    runcoins::store(saturatingAdd(s.Coins, coinsEarned()));
    s.Coins = runcoins::load();
    showCoins();
}

void RunFrame::CoinsContinue() {
    RunState& s = run();
    // One continue per game over, only from the panel, only while its coin offer stands.
    if (!s.Gameover || dying_ || ending_ || continued_ || coinOfferGone_ || s.Coins < runcoins::kContinuePrice) return;
    runsounds::click(runsounds::kClick);
    s.Coins -= runcoins::kContinuePrice;
    runcoins::store(s.Coins);
    showCoins();
    resumeAfterContinue();
}

void RunFrame::WatchVideo() {
    RunState& s = run();
    if (!s.Gameover || dying_ || ending_ || continued_) return;
    if (Ads::IHaveWW) Ads::ShowVideo(std::string(names().videoId));
    if (style().videoWithdrawsCoinOffer) {
        coinOfferGone_ = true;
        show(Gameoverbutton, false);
    } else {
        show(watchvideobutton, false);
    }
}

void RunFrame::ContinueVideo() {
    RunState& s = run();
    // A video reported after the run ended (or twice) resumes nothing.
    if (!s.Gameover || dying_ || ending_ || continued_) return;
    runsounds::click(runsounds::kClick);
    resumeAfterContinue();
}

void RunFrame::resumeAfterContinue() {
    RunState& s = run();
    continued_ = true;
    show(GameOverPanel, false);
    s.Gameover = false;
    s.StartGameClick = true;
    timerforpanel = kCountdownSeconds;
    showTutorialIfDue();
    onContinue();
}

void RunFrame::PauseIt(bool i) {
    RunState& s = run();
    if (i) {
        s.IsPaused = true;
        show(PausePanel, true);
        runsounds::click(runsounds::kOpenPanel);
        setClockRunning(false);
        setText(PauseScore, coinsEarned());
        hideTutorial();
        return;
    }
    s.IsPaused = false;
    show(PausePanel, false);
    runsounds::click(style().resumeSound);
    setClockRunning(true);
    if (holdsClock()) engine().time().timeScale = 0;
    showTutorialIfDue();
}

void RunFrame::setClockRunning(bool running) {
    engine().time().timeScale = running ? 1.f : 0.f;
    if (!AudioBG) return;
    if (running) AudioBG->UnPause();
    else AudioBG->Pause();
}

void RunFrame::startLevelBreak() {
    ++levelBreak_;
    StartSequence(levelBreak());
}

Sequence RunFrame::levelBreak() {
    engine().time().timeScale = 0;
    show(LevelUpPanel, true);
    co_await WaitForSecondsRealtime(kLevelBreakSeconds);
    --levelBreak_;
    if (levelBreak_ == 0) show(LevelUpPanel, false);
    // A pause taken during the break holds: only the player lifts it.
    if (levelBreak_ == 0 && !run().IsPaused) engine().time().timeScale = 1;
}

void RunFrame::Quit() {
    setClockRunning(true);
    run().IsPaused = false;
    engine().scenes().LoadSceneAsync(kHub, LoadMode::Single);
}

void RunFrame::QuitPanel() {
    RunState& s = run();
    StartGame(false);
    // The scene reloads at the end of this frame, so the run ends (and pays) now, once.
    ending_ = true;
    endRunNow();
    s.IsPaused = false;
    show(PausePanel, false);
    setClockRunning(true);
    if (style().quitPanelReloadsScene) engine().scenes().LoadScene(names().scene, LoadMode::Single);
}

void RunFrame::GoToShop() {
    RunState& s = run();
    if (s.StartGameClick && !s.IsPaused) PauseIt(true);
    if (clickshop) return;
    clickshop = true;
    StartSequence(shopGuard());
    PlayerPrefs::SetString(keys::kShopOpenedFrom, names().shopFrom);
    PlayerPrefs::Save();
    engine().scenes().LoadScene(kShop, LoadMode::Additive);
}

Sequence RunFrame::shopGuard() {
    // Real time: the game is paused under the shop, and the guard must still lift.
    co_await WaitForSecondsRealtime(kShopGuardSeconds);
    clickshop = false;
}

void RunFrame::RefreshCoinDisplay() {
    run().Coins = runcoins::load();
    showCoins();
}

void RunFrame::showCoins() { setText(cointext, run().Coins); }

bool RunFrame::tutorialDone() const { return PlayerPrefs::GetInt(names().tutorialKey, 0) != 0; }

void RunFrame::showTutorialIfDue() {
    if (tutorialDue()) show(Tutorial, true);
}

void RunFrame::hideTutorial() { show(Tutorial, false); }
