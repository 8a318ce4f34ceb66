#pragma once
// The introduction of a new player's pet ("IntroScene", on top of the splash): the intro
// animation plays, its end (IntroEnd, bound in the scene) brings up the name panel, and the
// panel's button (GoToMain) stores the name and lets the home scene, loaded meanwhile with its
// activation held, replace both scenes.
//
// Invariants: the stored "Name" is never empty ("Zuzu" stands in); `async` is set from Start on.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class InputField;
}
class IntroAnimation;

class IntroManager : public engine::Component {
public:
    static inline IntroManager* instance = nullptr;
    // The name a pet gets when the player leaves the field empty.
    static constexpr const char* kDefaultName = "Zuzu";

    engine::GameObject* NamePanel = nullptr;  // the naming panel; may be null
    engine::GameObject* loading = nullptr;    // shown while the home scene comes up; may be null
    engine::InputField* NameField = nullptr;  // the name the player types; may be null
    std::string NameofChar;                   // the name as typed, trimmed
    IntroAnimation* Intro = nullptr;          // the intro animation; may be null
    engine::GameObject* BGsound = nullptr;    // the object whose AudioSource plays the scene's music; may be null
    std::vector<engine::GameObject*> DisableObjects;  // hidden when leaving for the home scene
    std::shared_ptr<engine::AsyncOperation> async;    // the held load of "Main"
    float musicDelay = 0.8f;                          // seconds before the music starts
    float panelDelay = 1;                             // seconds from the intro's end to the name panel

    void IntroEnd();
    void SetName();
    void GoToMain();
    void ShowNamePanel();
    void PlayMusic();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<IntroManager>& b);
};

// The name to store for what the player typed: surrounding blanks dropped, "Zuzu" when nothing
// is left.
std::string petNameFor(const std::string& typed);
