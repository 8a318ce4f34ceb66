#include "game/voice/UISounds.h"

#include <array>
#include <string_view>

#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationStateReader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/CharacterManager.h"
#include "game/voice/CharacterControllSound.h"
#include "game/voice/ScenexManager.h"
#include "game/voice/SoundManager.h"

using namespace engine;

namespace {
constexpr std::array<std::string_view, 4> kListenStates = {"Listen_Start", "Listen_Iddle", "Speak_Start",
                                                           "Speak_Iddle"};

// A number outside the table (negative ones too) plays nothing.
AudioClipPtr clipAt(const std::vector<AssetRef<AudioClip>>& table, int number, bool& found) {
    // `found` is kept apart from the clip, so a valid number whose asset is null still goes
    // through the caller's later steps.
    found = number >= 0 && static_cast<std::size_t>(number) < table.size();
    return found ? table[static_cast<std::size_t>(number)].asset : nullptr;
}
}  // namespace

void UISounds::Awake() {
    if (instance && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void UISounds::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool UISounds::onlyHomeScene() const {
    auto& scenes = engine().scenes();
    Scene* active = scenes.activeScene();
    // Stricter than pettouch::onlyMainLoaded: "Main" must also be the active scene.
    return scenes.sceneCount() == 1 && scenes.IsLoaded("Main") && active && active->name() == "Main";
}

bool UISounds::petListensOrSpeaks() const {
    // Without a pet, a reader or a readable state the answer is no, and the callers then leave the
    // listener alone on the home screen.
    if (!CharacterManager::instance || !AnimationStateReader::read) return false;
    std::optional<std::string> state = AnimationStateReader::read(*CharacterManager::instance, 0);
    if (!state) return false;
    for (auto s : kListenStates)
        if (*state == s) return true;
    return false;
}

void UISounds::stopListening(const char* petState, const char* caller) {
    if (auto* voice = FirstInstance<CharacterControllSound>(engine())) voice->StopRecording();
    else
        log::info(caller,
                  ": no CharacterControllSound in any loaded scene; CharacterControllSound.StopRecording skipped");
    // The pet leaves its listening pose at once, played directly: "CheckIddleState" hands back
    // to the mood choice, whose listening idle starts the listener again.
    if (CharacterManager::instance && CharacterManager::instance->CharAnim)
        CharacterManager::instance->CharAnim->Play(petState, AnimatorComponent::kBaseLayer, 0);
}

void UISounds::ClickPlay(int number, float delay, int /*ignored*/) {
    bool found = false;
    AudioClipPtr clip = clipAt(soundUI, number, found);
    if (!found) return;
    // Before the mute test: a muted game still must not leave the microphone listening to it.
    if (ScenexManager::isRecorderStarted) {
        // On the home screen the pet's state decides; with any other set of scenes the listener is
        // stopped without asking, and the pet goes to "JustState" instead.
        if (onlyHomeScene()) {
            if (petListensOrSpeaks()) stopListening("CheckIddleState", "UISounds.ClickPlay");
        } else {
            stopListening("JustState", "UISounds.ClickPlay");
        }
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayUI(std::move(clip), delay);
}

void UISounds::PlaySceneSound(int number, bool play) {
    bool found = false;
    AudioClipPtr clip = clipAt(SceneUI, number, found);
    // A bad number also drops a request to fade out: IsPlay stays as it was.
    if (!found) return;
    if (onlyHomeScene() && petListensOrSpeaks()) stopListening("CheckIddleState", "UISounds.PlaySceneSound");
    if (SoundManager::Instance) SoundManager::Instance->PLaySceneMusic(std::move(clip), play);
}

void UISounds::Register(ClassBuilder<UISounds>& b) {
    b.field("soundUI", &UISounds::soundUI);
    b.field("SceneUI", &UISounds::SceneUI);
    b.op("ClickPlay", &UISounds::ClickPlay);
    b.op("PlaySceneSound", &UISounds::PlaySceneSound);
    b.reset([] { UISounds::instance = nullptr; });
}
ZUZU_REGISTER_COMPONENT(UISounds)

namespace {
// The screens beneath ask gamesounds for their sounds; this is where it finds them.
const bool kPlayerHandedIn = [] {
    gamesounds::setPlayerLookup([]() -> gamesounds::Player* {
        return Engine::hasCurrent() ? FirstInstance<UISounds>(Engine::current()) : nullptr;
    });
    return true;
}();
}  // namespace
