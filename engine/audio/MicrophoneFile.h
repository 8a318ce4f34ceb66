#pragma once
// A microphone that hears a WAV file, for headless runs and tests (the runner's --mic-file).
// Its one device, "mic-file", reports the file's own rate as its only rate. The first recording
// hears the file from its start, each later one from where the one before stopped, in frame
// time: at every query the buffer is filled up to (now - start) x rate frames, where `now` is
// the engine's frame clock handed in at construction; after the file's end it hears silence.
// A file that cannot be read leaves the microphone without devices (the game's no-microphone
// path), with a log line naming it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/audio/MicrophoneBuffer.h"

namespace engine {

class FileMicrophone final : public Microphone {
public:
    static constexpr const char* kDeviceName = "mic-file";
    using Clock = std::function<double()>;  // seconds, never decreasing

    FileMicrophone(const std::string& wavPath, Clock now);
    // From samples already in memory (mono or stereo, mixed down).
    FileMicrophone(const AudioClip& source, Clock now);

    std::vector<std::string> devices() const override;
    MicrophoneCaps deviceCaps(const std::string& device) const override;
    AudioClipPtr start(const std::string& device, bool loop, int lengthSec, int frequency) override;
    long position(const std::string& device) override;
    bool isRecording(const std::string& device) override;
    void end(const std::string& device) override;

private:
    void load(const AudioClip& source);
    void pump();

    Clock now_;
    bool available_ = false;
    int fileRate_ = 0;
    std::vector<float> mono_;       // the file, mixed to mono, at fileRate_
    std::vector<float> resampled_;  // the file at the running recording's rate
    std::unique_ptr<MicrophoneBuffer> buffer_;
    std::unique_ptr<MicrophoneBuffer> spare_;  // the last recording's, for reuse
    bool recording_ = false;
    double startedAt_ = 0;
    long fed_ = 0;  // frames heard since start (file, then silence)
    // Where in the file the next recording goes on (file frames): each recording hears what
    // follows the last one, as a microphone in a room hears the talk go on, not the same
    // words again.
    std::size_t heard_ = 0;
    double step_ = 1;  // file frames per frame of the running recording
    std::vector<float> chunk_;
};

}  // namespace engine
