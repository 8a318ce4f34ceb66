#pragma once
// The frame every mini game's run stands in: the start panel, the run, the pause, the level
// break, the dying moment, the game-over panel with its one continue (20 coins or a rewarded
// video) and 10-second countdown, the payout of the coins earned, the shop, the way back to the
// hub, and the back key in each of those states. A game's manager derives from it, keeps its
// RunState in statics of its own and fills in the hooks (what a run starts with, what ending
// one clears, the coins earned so far, its per-frame play).
//
// The states follow from the RunState flags and two of the frame's own:
//   Ready      !StartGameClick                      start panel (back: to the hub)
//   Running    StartGameClick, !Gameover            (back: pause)
//   LevelBreak inLevelBreak()                       clock stopped 0.6 s of real time (back: pause)
//   Paused     IsPaused                             clock stopped (back: resume)
//   Dying      dying()                              0.8 s of game time, play goes on (back: pause)
//   GameOver   Gameover                             offers and countdown (back: decline, end the run)
// Pausing stops the game clock and the music; the level break gives the clock back only when
// no pause came in meanwhile, so a pause taken during the break holds.
//
// Register a derived manager's run-frame fields and operations with registerRunFrame (below).
#include <string_view>

#include "engine/components/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/minigames/runframe/RunNames.h"
#include "game/minigames/runframe/RunState.h"
#include "game/minigames/runframe/RunStyle.h"

class RunFrame : public engine::Component {
public:
    static constexpr float kDyingSeconds = 0.8f;       // game time from the last life to the panel
    static constexpr float kCountdownSeconds = 10;     // the game-over panel's countdown
    static constexpr float kLevelBreakSeconds = 0.6f;  // real time
    static constexpr float kMusicVolume = 0.5f;        // the music fades in to this, 1.0 a second
    static constexpr float kShopGuardSeconds = 0.5f;   // real time between two shop requests

    // Scene-bound panels, buttons and labels (any may be missing).
    engine::GameObject* StartPanel = nullptr;
    engine::GameObject* MainUI = nullptr;
    engine::GameObject* Tutorial = nullptr;
    engine::GameObject* LevelUpPanel = nullptr;
    engine::GameObject* GameOverPanel = nullptr;
    engine::GameObject* PausePanel = nullptr;
    engine::GameObject* Gameoverbutton = nullptr;    // continue for 20 coins
    engine::GameObject* watchvideobutton = nullptr;  // continue by video
    engine::Text* GameOverValue = nullptr;           // coins earned so far, on the game-over panel
    engine::Text* TimerValue = nullptr;              // the countdown
    engine::Text* PauseScore = nullptr;              // coins earned so far, on the pause panel
    engine::Text* cointext = nullptr;                // the balance
    engine::AudioSource* AudioBG = nullptr;          // background music
    float timerforpanel = kCountdownSeconds;         // seconds left on the game-over panel
    bool clickshop = false;                          // a shop request in the last 0.5 s

    // Bound to the scene's buttons. A game whose start takes a moment (a run-up) overrides it.
    virtual void StartGame(bool i);
    void PauseIt(bool i);
    void CoinsContinue();
    void WatchVideo();
    void Quit();
    void QuitPanel();
    void GoToShop();
    // From outside: the native bridge when the game's video was watched to the end; the shop
    // when it closes over the game.
    void ContinueVideo();
    void RefreshCoinDisplay();
    // true: the last life is gone (the panel follows after kDyingSeconds); false: the run ends
    // (paid on the next frame).
    virtual void GameOver(bool over);
    void AddCoins();

    bool dying() const { return dying_; }
    bool inLevelBreak() const { return levelBreak_ != 0; }
    // The state's name, for scripts and logs: "Ready", "Running", "LevelBreak", "Paused",
    // "Dying", "GameOver".
    std::string_view runStateName() const;

    void Start() override;
    // While enabled, the shop's word that the balance changed under this game's scene
    // (game/services/CoinDisplays.h) shows it again.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // However the scene is left, the clock runs again: the next scene must not start frozen.
    void OnDestroy() override;

protected:
    // The game's run state (statics of the derived manager).
    virtual RunState& run() const = 0;
    virtual const RunNames& names() const = 0;
    // Coins this run has earned so far.
    virtual int coinsEarned() const = 0;
    // A run starts (after the panels changed): reset the score and lives, make the first piece.
    virtual void onRunStart() {}
    // The run ended and was paid: clear the board, level and pace back to their start.
    virtual void onRunEnd() {}
    // One frame of play while a run is in progress and the game-over panel is not up; dt is
    // game time (0 while the clock is stopped).
    virtual void playFrame(float dt) {}
    // How this game's frame parts from the food game's (RunStyle.h).
    virtual const RunStyle& style() const;
    // GameOver acted (true: a death, before the offers are set; false: the run is about to end).
    virtual void onGameOver(bool over) {}
    // The game-over panel came up.
    virtual void onOffer() {}
    // A continue (coins or video) resumed the run.
    virtual void onContinue() {}
    // true while the game keeps the clock stopped for a moment of its own (a count before play
    // resumes): lifting a pause then leaves the clock to the game.
    virtual bool holdsClock() const { return false; }
    // Whether the tutorial hint is still to be shown (by default until the game's key is set).
    virtual bool tutorialDue() const { return !tutorialDone(); }

    // Stops the clock for the level break, shows the banner, and after kLevelBreakSeconds of
    // real time hides it and starts the clock again unless the game was paused meanwhile.
    void startLevelBreak();
    void showTutorialIfDue();
    void hideTutorial();
    bool tutorialDone() const;

private:
    engine::Sequence dieThenOffer(float seconds);
    void offerNow();
    engine::Sequence endNextFrame();
    engine::Sequence levelBreak();
    engine::Sequence shopGuard();
    void endRunNow();
    void resumeAfterContinue();
    void showCoins();
    void backKey();
    void setClockRunning(bool running);

    bool dying_ = false;          // between the last life and the panel
    bool continued_ = false;      // this game over's continue was taken
    bool coinOfferGone_ = false;  // the video button was pressed: the coin offer is withdrawn
    engine::SequenceHandle dyingSequence_ = 0;
    bool ending_ = false;   // the run's end is under way (the countdown is not acted on again)
    bool runOpen_ = false;  // a run was started and not yet paid
    int levelBreak_ = 0;    // level breaks running (a second may start before the first ends)
    int balanceListener_ = 0;
};

// Registers the run frame's fields and operations on a derived manager T, under the names the
// scenes and the native bridge use.
template <typename T> void registerRunFrame(engine::ClassBuilder<T>& b) {
    using F = RunFrame;
    b.template field<engine::GameObject*>("StartPanel", &F::StartPanel);
    b.template field<engine::GameObject*>("MainUI", &F::MainUI);
    b.template field<engine::GameObject*>("Tutorial", &F::Tutorial);
    b.template field<engine::GameObject*>("LevelUpPanel", &F::LevelUpPanel);
    b.template field<engine::GameObject*>("GameOverPanel", &F::GameOverPanel);
    b.template field<engine::GameObject*>("PausePanel", &F::PausePanel);
    b.template field<engine::GameObject*>("Gameoverbutton", &F::Gameoverbutton);
    b.template field<engine::GameObject*>("watchvideobutton", &F::watchvideobutton);
    b.template field<engine::Text*>("GameOverValue", &F::GameOverValue);
    b.template field<engine::Text*>("TimerValue", &F::TimerValue);
    b.template field<engine::Text*>("PauseScore", &F::PauseScore);
    b.template field<engine::Text*>("cointext", &F::cointext);
    b.template field<engine::AudioSource*>("AudioBG", &F::AudioBG);
    b.template field<float>("timerforpanel", &F::timerforpanel);
    b.template field<bool>("clickshop", &F::clickshop);
    b.op("StartGame", static_cast<void (T::*)(bool)>(&F::StartGame));
    b.op("PauseIt", static_cast<void (T::*)(bool)>(&F::PauseIt));
    b.op("CoinsContinue", static_cast<void (T::*)()>(&F::CoinsContinue));
    b.op("WatchVideo", static_cast<void (T::*)()>(&F::WatchVideo));
    b.op("ContinueVideo", static_cast<void (T::*)()>(&F::ContinueVideo));
    b.op("Quit", static_cast<void (T::*)()>(&F::Quit));
    b.op("QuitPanel", static_cast<void (T::*)()>(&F::QuitPanel));
    b.op("GoToShop", static_cast<void (T::*)()>(&F::GoToShop));
    b.op("RefreshCoinDisplay", static_cast<void (T::*)()>(&F::RefreshCoinDisplay));
    b.op("GameOver", static_cast<void (T::*)(bool)>(&F::GameOver));
    b.op("AddCoins", static_cast<void (T::*)()>(&F::AddCoins));
}
