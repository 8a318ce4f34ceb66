/*
 * Carries the intro from its first frame to the home scene. Start requests "Main" at once but
 * holds its activation, so loading overlaps the animation and the naming; GoToMain releases the
 * hold last. The music and the name panel are delayed by Invoke with a method's name as a string,
 * and Register binds the same strings as operations, so a renamed method needs both changed.
 */
#include "game/core/IntroManager.h"

#include "engine/components/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Registry.h"
#include "engine/ui/InputField.h"
#include "game/core/CoreKeys.h"
#include "game/core/IntroAnimation.h"
#include "game/services/Ads.h"

using namespace engine;

namespace {
std::string trimmed(const std::string& s) {
    // Only ASCII blanks are dropped, so a name in any script is kept as typed.
    size_t b = s.find_first_not_of(" \t\r\n");
    // Text of blanks only, or none at all, ends here; going on with npos as the start would make
    // substr throw.
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    // Both ends are inclusive, hence the + 1: " Bo " gives b = 1 and e = 2, so two characters are
    // kept.
    return s.substr(b, e - b + 1);
}
}  // namespace

std::string petNameFor(const std::string& typed) {
    // A name of blanks only would be a name nobody sees, so it counts as empty.
    std::string name = trimmed(typed);
    return name.empty() ? std::string(IntroManager::kDefaultName) : name;
}

void IntroManager::Awake() {
    if (!instance) instance = this;
}

void IntroManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void IntroManager::Start() {
    async = engine().scenes().LoadSceneAsync("Main", LoadMode::Single);
    // A Single load replaces the open scenes when it activates, so without this hold the intro
    // could be cut off as soon as loading is done.
    async->allowSceneActivation = false;
    Ads::HideBanner();
    Invoke("PlayMusic", musicDelay);
}

void IntroManager::PlayMusic() {
    if (!BGsound) return;
    // Without a music source on BGsound the intro plays on in silence.
    auto* source = BGsound->GetComponent<AudioSource>();
    if (!source) {
        log::debug("IntroManager: no AudioSource on ", BGsound->path(), "; the intro plays without music");
        return;
    }
    source->Play();
}

void IntroManager::IntroEnd() {
    if (Intro) Intro->Play("IntroEnd");
    Invoke("ShowNamePanel", panelDelay);
}

void IntroManager::ShowNamePanel() {
    if (NamePanel) NamePanel->SetActive(true);
}

// NameofChar may end up empty, while the stored name goes through petNameFor and falls back to the
// default. Trimming the text a second time there changes nothing.
void IntroManager::SetName() {
    NameofChar = trimmed(NameField ? NameField->text : std::string());
    PlayerPrefs::SetString(keys::kName, petNameFor(NameofChar));
    PlayerPrefs::Save();
}

void IntroManager::GoToMain() {
    if (loading) loading->SetActive(true);
    for (GameObject* o : DisableObjects)
        if (o) o->SetActive(false);
    // The name has to be read and saved before activation is allowed below, because the switch to
    // "Main" takes this scene and its input field away.
    SetName();
    if (NamePanel) NamePanel->SetActive(false);
    if (async) async->allowSceneActivation = true;
}

void IntroManager::Register(ClassBuilder<IntroManager>& b) {
    b.field("NamePanel", &IntroManager::NamePanel);
    b.field("loading", &IntroManager::loading);
    b.field("NameField", &IntroManager::NameField);
    b.field("NameofChar", &IntroManager::NameofChar);
    b.field("Intro", &IntroManager::Intro);
    b.field("BGsound", &IntroManager::BGsound);
    b.field("DisableObjects", &IntroManager::DisableObjects);
    b.field("musicDelay", &IntroManager::musicDelay);
    b.field("panelDelay", &IntroManager::panelDelay);
    b.op("IntroEnd", &IntroManager::IntroEnd);
    b.op("SetName", &IntroManager::SetName);
    b.op("GoToMain", &IntroManager::GoToMain);
    b.op("ShowNamePanel", &IntroManager::ShowNamePanel);
    b.op("PlayMusic", &IntroManager::PlayMusic);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(IntroManager)
