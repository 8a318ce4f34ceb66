#pragma once
// The microphone as the game sees it: a list of capture devices, and for one device at a time a
// recording into a clip buffer that fills as the recording goes. The mixer can play that clip
// (the voice recorder plays it on a muted source to measure its loudness) while it fills.
//
// Backends: SdlMicrophone (the player's capture device) and FileMicrophone (headless runs and
// tests: a WAV heard in frame time, then silence). installMicrophone
// (engine/platform/MicrophoneInstaller.h) picks one at boot; without any device the service is
// absent or lists no device.
//
// The buffer: start() sets up the whole clip (lengthSec x frequency frames, mono) up front, so
// it never moves while the mixer reads it: a new one full of zeros, or the last recording's
// when nobody holds that any more and it has the same size (then the frames at or above the
// position may still hold the earlier sound). The capture writes frames at the recording
// position and then publishes the new position (release); whoever reads the position (acquire)
// may read every frame below it. With `loop` the position wraps to 0 at the end and overwrites
// the oldest frames (a ring); without it the recording stops when the buffer is full.
// Invariants: at most one recording runs per Microphone; position() is in 0..frames-1 (or
// frames for a full, non-looping buffer); the clip pointer stays valid for as long as anybody
// holds it, even after end().
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct MicrophoneCaps {
    int minRate = 0;  // frames per second; 0 and 0 = the device takes any rate
    int maxRate = 0;
};

class Microphone {
public:
    virtual ~Microphone() = default;

    virtual std::vector<std::string> devices() const = 0;
    // Caps of a listed device; an unknown name gives {0, 0}.
    virtual MicrophoneCaps deviceCaps(const std::string& device) const = 0;

    // Begins recording `device` into a new buffer of `lengthSec` seconds at `frequency` Hz.
    // nullptr (and a log line) for an unknown device, a non-positive length or rate, a buffer
    // over kMaxBufferFrames, or a device that cannot be opened. A running recording is ended first.
    virtual AudioClipPtr start(const std::string& device, bool loop, int lengthSec, int frequency) = 0;
    // Frames recorded so far (the write position in the buffer); 0 when nothing records.
    virtual long position(const std::string& device) = 0;
    virtual bool isRecording(const std::string& device) = 0;
    // Stops the capture; the buffer keeps what it holds.
    virtual void end(const std::string& device) = 0;

    // 600 s at 48 kHz: the longest buffer a caller may ask for (110 MB); the voice recorder asks
    // for a ring of a few seconds.
    static constexpr long kMaxBufferFrames = 600L * 48000;
};

}  // namespace engine
