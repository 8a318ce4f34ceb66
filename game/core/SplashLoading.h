#pragma once
// The splash, the first scene of every launch. A returning player (tutorial done, stored
// "firstlaunchh" non-zero) goes on to "Main" after a second. A new player gets the age picker
// while "IntroScene" loads on top with its activation held; the introduction opens 3 s after
// the player last touched the picker, or at once from the picker (GoToIntro), whichever comes
// first.
//
// Invariants: `instance` is the first splash created and is cleared when it goes; `asyncx` is
// null for a returning player and set for a new one from Start on; GoToIntro may be called any
// number of times and before Start (it then does nothing).
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneManager.h"

class SplashLoading : public engine::Component {
public:
    static inline SplashLoading* instance = nullptr;

    int firstlaunch = 0;                             // the stored "firstlaunchh": 0 new player, 1 tutorial done
    std::shared_ptr<engine::AsyncOperation> asyncx;  // the held load of "IntroScene"; may be null
    engine::GameObject* Canvas = nullptr;            // the splash's interface, hidden once the intro is up; may be null
    engine::GameObject* Years = nullptr;             // the age picker, shown to new players only; may be null
    engine::GameObject* item = nullptr;              // the loading badge, shown to returning players only; may be null
    float mainDelay = 1;                             // seconds before a returning player reaches "Main"
    float introDelay = 3;  // seconds after the last touch of the picker before the intro opens by itself

    void GoToIntro();
    void LoadMain();
    // A touch of the picker: the wait for the intro starts again from now.
    void PickerTouched();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<SplashLoading>& b);

private:
    engine::Sequence hideWhenIntroIsUp();
    bool hiding_ = false;
};
