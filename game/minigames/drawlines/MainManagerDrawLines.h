#pragma once
// The draw-lines puzzle (scene "DrawLines"): a title screen, a level chooser paged by grid size,
// the board with its countdown, and the panels of a solved and a lost level. 32 levels in four
// sizes of eight (content/drawlines/levels.json); the first level of each size is always
// playable, each solved-and-continued level unlocks the next, and each solve pays one coin.
// The extra-time video ("TimeAdd") gives the level its full countdown back once per level.
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/minigames/drawlines/DrawLevels.h"
#include "game/minigames/drawlines/LevelsNumber.h"

namespace engine {
class Text;
class Toggle;
class AnimatorComponent;
}  // namespace engine

class MainManagerDrawLines : public engine::Component {
public:
    static inline MainManagerDrawLines* instance = nullptr;

    std::vector<LevelsNumber> LevelsList;
    int BrojLevelaSave = 0;  // the level being played, 0-based
    float Vreme = 0;         // seconds left
    bool startTimer = false;
    engine::Text* LevelVreme = nullptr;  // the countdown
    engine::AudioSource* TimerZvuk = nullptr;
    engine::GameObject *Gameplay3x3 = nullptr, *Gameplay4x4 = nullptr, *Gameplay5x5 = nullptr, *Gameplay6x6 = nullptr;
    engine::GameObject *Menu = nullptr, *CanvasGamePlay = nullptr, *GameOverPanel = nullptr, *CompletedPanel = nullptr;
    engine::GameObject *CoomingSoon = nullptr, *WatchVideoPanel = nullptr, *QuitPanel = nullptr,
                       *SettingsPanel = nullptr;
    engine::GameObject *HeadingMenu = nullptr, *PlayButton = nullptr, *Levels = nullptr, *LevelsPanel = nullptr;
    engine::GameObject *ArrowL = nullptr, *ArrowR = nullptr;
    std::vector<engine::GameObject*> PanelsSwitch;  // the four size pages of the chooser
    std::vector<engine::GameObject*> LevelsSwitch;  // the four level pages, one per size
    std::vector<engine::AnimatorComponent*> AnimatorPanels;
    int BrojIgrice = 0;  // the size page shown, 0..3
    engine::Toggle* SoundBUtton = nullptr;
    engine::AudioSource *SoundBack = nullptr, *SoundEffect = nullptr;
    engine::Text* CoinsAll = nullptr;
    int allCoins = 0;
    bool TimeAddUsed = false;  // the extra-time video was rewarded in this level

    // Buttons.
    void StartPlay(int LevelNumber);
    void ContinuePlay();
    void Restart();
    void GotoMenu();
    void OpenLevelPanel();
    void CloseLevelPanel();
    void Next();
    void Previous();
    void OpenGameLevels();
    void CloseGameLevels();
    void OpenSettings();
    void CloseSettings();
    void ToggleSound();
    void QuitIcon();
    void NoQuit();
    void AppQuit();
    void WatchVideo();
    void WatchVideoButton();
    void CloseWatchVideo();
    void OpenPrivacy();
    void Rate();
    // The board's outcomes and the countdown's step.
    void NextLevel();
    void GameOver();
    void TimerDown();
    // The "TimeAdd" video's reward: the level's full countdown again, and the level resumes.
    void TimeAdd();

    // The grid of the level shown (null on the title), and the colour of the dot at a cell.
    engine::GameObject* ShownGrid() const;
    int DotColourAt(int cell) const;
    bool Playing() const { return startTimer; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<MainManagerDrawLines>& b);

private:
    std::vector<DrawLevel> levels_;
    float second_ = 0;
    engine::GameObject* gridOf(int level) const;
    void sizeGrid(int level);
    void showDots(int level, bool shown);
    void beginLevel(int level);
    void readUnlocks();
    void showCoins();
    void showTime();
    void resetColours();
};
