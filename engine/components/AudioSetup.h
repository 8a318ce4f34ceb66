#pragma once
// Sound for the whole process: loads the mixer layout (content/audio/mixer.json) and renders
// the sound library (content/audio/sounds.json) once, opens the output once, and at every boot
// (first launch and each relaunch) hands them to the new engine as services.
//
// Output: the windowed game plays through SdlAudioDevice (without a usable sound card it logs
// one line and runs silently); headless runs pull the mixer by frame time through
// FrameClockAudioDevice, driven by an AudioFramePump on the persistent scene, and record
// everything to `wavPath` when one is given (the runner's --audio-out). A window run given a
// `wavPath` records the same way instead of playing through the sound card.
//
// A relaunch is a new process for the game: the layout is applied afresh (every group and
// exposed parameter back to the file's values), while the clips, the device and the recording
// carry on. Sources of the previous run are freed with their components.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/components/AudioServices.h"

namespace engine {

class Engine;
class AudioDevice;
class FrameClockAudioDevice;

struct AudioOutputSettings {
    std::filesystem::path contentDir;    // holds audio/mixer.json and audio/sounds.json
    bool headless = true;                // frame-clock device instead of the sound card
    std::optional<std::string> wavPath;  // record the output here, in frame time (also in a window run)
};

// Registers AudioSource and AudioFramePump (idempotent).
void registerAudioComponents();

class AudioSetup {
public:
    AudioSetup();
    ~AudioSetup();
    AudioSetup(const AudioSetup&) = delete;
    AudioSetup& operator=(const AudioSetup&) = delete;

    // At each boot, before the first scene loads. The settings of the first call decide the
    // device for the rest of the process.
    void install(Engine& engine, const AudioOutputSettings& settings);
    // The sound card's output held still or let go on (the window without focus).
    void setPaused(bool paused);

    const AudioServices& services() const { return services_; }
    FrameClockAudioDevice* frameClockDevice() const { return frameClock_.get(); }
    bool audible() const;

private:
    void loadOnce(const AudioOutputSettings& settings);

    bool loaded_ = false;
    std::string layoutText_;
    std::string layoutName_;
    AudioServices services_;
    std::shared_ptr<FrameClockAudioDevice> frameClock_;
    std::unique_ptr<AudioDevice> sdl_;
};

}  // namespace engine
