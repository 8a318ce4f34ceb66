#pragma once
// The interface sounds and scene music of the game, as the other screens ask for them: from the
// first live `UISounds`, so a screen works (silently) in a scene without the sound player.
// The player lives above, with the pet's voice (game/voice/UISounds), since it stops the pet's
// listening before it plays; it hands in how it is found when the game's code is loaded.
// The interface sounds by name, each at its number in the scene's table (UISounds.soundUI, whose
// recipes are named "ui_NN_name"); tests/game/voice/SoundTest.cpp holds the two to each other.
enum class UiSound {
    Click = 0,
    Confirm = 1,
    Shop = 2,
    OpenPanel = 3,
    Buy = 4,
    Coins = 5,
    Select = 6,
    Camera = 7,
    Switch = 8,
    Bag = 9,
    CardTap = 10,
    Birthday = 11,
    Flip = 12,
    RewardShown = 14,
    LevelUp = 16,
    Ball = 18,
    Pop = 19,
    Tick = 20,
    Toothbrush = 22,
    Rating = 23,
    DailyReward = 24,
};

#include <functional>

// The scene music by name, each at its number in the scene's table (UISounds.SceneUI).
enum class SceneMusic {
    Bath = 0,
    BedroomGame = 3,
    Birthday = 4,
    Menus = 6,
};

namespace gamesounds {

// What plays the sounds: the first live `UISounds`.
class Player {
public:
    virtual ~Player() = default;
    virtual void ClickPlay(int number, float delay, int ignored) = 0;
    virtual void PlaySceneSound(int number, bool play) = 0;
};
// How the player is found (null: none loaded); set once by the player's own code.
void setPlayerLookup(std::function<Player*()> lookup);

// An interface sound after `delay` seconds.
void click(UiSound sound, float delay = 0);
// The sound at a number that comes from scene data (a button's binding with its argument).
void clickNumber(int number, float delay = 0);
// Starts (play true) or fades out (false) scene music `number`.
void scene(SceneMusic music, bool play);

}  // namespace gamesounds
