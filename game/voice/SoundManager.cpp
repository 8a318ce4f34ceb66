#include "game/voice/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/components/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Services.h"
#include "game/core/HouseState.h"
#include "game/voice/VoiceKeys.h"

using namespace engine;

namespace {
// Scenes laid over the home screen in which the pet stays in view, so its voice stays on even
// though a panel counts as open.
constexpr const char* kScenesWithPet[] = {"SinkRoom", "PetTemp", "BathRoom"};
}  // namespace

AudioMixer* SoundManager::mixer() const { return engine().services().get<AudioMixer>(); }

void SoundManager::Awake() {
    if (Instance && Instance != this) {
        // Lets Start skip its work if it still runs on the object marked for destruction.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void SoundManager::Start() {
    if (duplicate_) return;
    // Moved here rather than in Awake: the scene is still being built while objects wake.
    GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    engine().scenes().DontDestroyOnLoad(root);
    CheckSoundState();
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SoundManager::CheckSoundState() {
    // Any nonzero value mutes; with nothing stored the default 0 leaves sound on.
    SoundBool = PlayerPrefs::GetInt(keys::kSoundOnOff, 0) != 0;
    if (auto* m = mixer()) m->setFloat(UIMixer, SoundBool ? kMutedDb : kOpenDb);
}

void SoundManager::PlayUI(AudioClipPtr clip, float delay) {
    if (SoundBool || HouseState::inToilet) return;
    if (UISource) {
        UISource->setClip(std::move(clip));
        UISource->PlayDelayed(delay);
    }
    Invoke("CheckCharSound", 0.1f);
}

void SoundManager::PLaySceneMusic(AudioClipPtr clip, bool play) {
    if (SoundBool) return;
    // With `play` false the clip is not used: clearing IsPlay makes Update fade out whatever is
    // playing.
    IsPlay = play;
    if (play && SceneSound) {
        SceneSound->setClip(std::move(clip));
        SceneSound->Play();
    }
}

void SoundManager::CheckCharSound() {
    AudioMixer* m = mixer();
    if (!m) return;
    // Either flag unreadable (the home screen's managers absent) is a failed step: the pet's
    // volume stays as it was.
    if (!HouseState::houseLoaded()) return;
    if (!HouseState::panelsOpen()) {
        m->setFloat(CharMixer, kOpenDb);
        return;
    }
    GameObject* birthday = HouseState::birthdaySet();
    if (!birthday) return;
    if (birthday->activeInHierarchy()) {
        m->setFloat(CharMixer, kOpenDb);
        return;
    }
    bool petInView = std::any_of(std::begin(kScenesWithPet), std::end(kScenesWithPet),
                                 [&](const char* s) { return engine().scenes().IsLoaded(s); });
    m->setFloat(CharMixer, petInView ? kOpenDb : kMutedDb);
}

void SoundManager::Update() {
    if (!SceneSound) return;
    const float dt = engine().time().deltaTime;
    const float volume = SceneSound->volume;
    if (!IsPlay) {
        // Stop waits for a frame that finds the volume down at zero, so the music is faded out
        // before it ends. A 0.02 s frame lowers the volume by 0.04.
        if (volume > 0) SceneSound->setVolume(volume - kFadeOutPerSecond * dt);
        else if (SceneSound->isPlaying()) SceneSound->Stop();
    } else if (volume < kMusicVolume) {
        // The cap keeps a long frame from overshooting: 0.75 + 1.0 * 0.1 would be 0.85 and becomes
        // 0.8.
        SceneSound->setVolume(std::min(kMusicVolume, volume + kFadeInPerSecond * dt));
    }
}

void SoundManager::Register(ClassBuilder<SoundManager>& b) {
    b.field("UIMixer", &SoundManager::UIMixer);
    b.field("CharMixer", &SoundManager::CharMixer);
    b.field("UISource", &SoundManager::UISource);
    b.field("SceneSound", &SoundManager::SceneSound);
    b.staticField("SoundBool", &SoundManager::SoundBool);
    b.staticField("IsPlay", &SoundManager::IsPlay);
    b.op("CheckSoundState", &SoundManager::CheckSoundState);
    b.op("CheckCharSound", &SoundManager::CheckCharSound);
    b.reset([] {
        SoundManager::Instance = nullptr;
        SoundManager::SoundBool = false;
        SoundManager::IsPlay = false;
    });
}
ZUZU_REGISTER_COMPONENT(SoundManager)
