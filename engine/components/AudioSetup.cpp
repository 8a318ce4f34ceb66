#include "engine/components/AudioSetup.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/audio/FrameClockAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/components/AudioFramePump.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"

namespace engine {

void registerAudioComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    static AutoRegisterComponent<AudioSource> source("AudioSource");
    static AutoRegisterComponent<AudioFramePump> pump("AudioFramePump");
    // Scenes can name sounds even where no installer ran (tools that only validate content):
    // the running engine's sound library is then rendered on first use and kept.
    if (!AssetResolver<AudioClip>::resolve) {
        AssetResolver<AudioClip>::resolve = [](const std::string& name) -> AudioClipPtr {
            static std::shared_ptr<AudioLibrary> library;
            if (!library) {
                if (!Engine::hasCurrent()) return nullptr;
                library = std::make_shared<AudioLibrary>();
                library->loadFile((Engine::current().config().contentDir / "audio" / "sounds.json").string());
            }
            return library->get(name);
        };
    }
}

AudioSetup::AudioSetup() = default;

AudioSetup::~AudioSetup() {
    // Devices first: the SDL callback or a last pull must not meet a half-gone mixer.
    if (sdl_) sdl_->stop();
    if (frameClock_) frameClock_->stop();
}

bool AudioSetup::audible() const {
    if (sdl_) return sdl_->isAudible();
    return frameClock_ && frameClock_->isAudible();
}

void AudioSetup::loadOnce(const AudioOutputSettings& settings) {
    loaded_ = true;
    const auto audioDir = settings.contentDir / "audio";
    services_.mixer = std::make_shared<AudioMixer>();
    services_.library = std::make_shared<AudioLibrary>(services_.mixer->sampleRate());

    layoutName_ = (audioDir / "mixer.json").string();
    std::ifstream in(layoutName_);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        layoutText_ = text.str();
    } else {
        log::error("audio: cannot read the mixer layout '", layoutName_, "'; every source plays on the root group");
    }

    // Rendered on worker threads while the first scenes load; a scene that names a sound
    // waits for that one only (the first scene names none).
    const std::string soundsPath = (audioDir / "sounds.json").string();
    if (!services_.library->loadFileInBackground(soundsPath))
        log::error("audio: cannot read the sound recipes '", soundsPath, "'; every sound stays silent");
    log::info("audio: ", services_.library->size(), " sounds rendering in the background");

    // A recording asked for in a window run is made the same way, in frame time, so what a
    // scripted window run plays can be checked afterwards (the sound card is not used then).
    if (settings.headless || settings.wavPath) {
        frameClock_ = std::make_shared<FrameClockAudioDevice>(settings.wavPath.value_or(std::string()));
        frameClock_->start(*services_.mixer);
    } else {
        sdl_ = std::make_unique<SdlAudioDevice>();
        sdl_->start(*services_.mixer);  // logs its one line when there is no card
    }
}

void AudioSetup::install(Engine& engine, const AudioOutputSettings& settings) {
    registerAudioComponents();
    if (!loaded_) loadOnce(settings);
    // A fresh run starts from the layout's volumes, whatever the last run left set.
    if (!layoutText_.empty()) services_.mixer->loadLayout(layoutText_, layoutName_);

    engine.services().set(std::make_shared<AudioServices>(services_));
    engine.services().set<AudioMixer>(services_.mixer);
    engine.services().set<AudioLibrary>(services_.library);
    auto library = services_.library;
    AssetResolver<AudioClip>::resolve = [library](const std::string& name) { return library->get(name); };
    if (frameClock_) {
        engine.services().set<FrameClockAudioDevice>(frameClock_);
        engine.scenes().persistentScene().CreateObject("AudioOutput")->AddComponent("AudioFramePump");
    }
}

void AudioSetup::setPaused(bool paused) {
    if (sdl_) sdl_->setPaused(paused);
}

}  // namespace engine
