#pragma once
// Drives the headless sound output: once a frame, in LateUpdate (after every Update, timed
// sequence and delayed call of the frame has started its sounds), it pulls exactly the real
// time the engine advanced this frame from the frame-clock device, so a recorded run holds
// one second of sound per second of frame time. It lives on an object of the persistent
// scene that AudioSetup creates at each boot, and flushes the recording about once a second
// and when the game quits, so the WAV on disk is valid after a quit and nearly whole after a kill.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class AudioFramePump : public Component {
public:
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    static void Register(ClassBuilder<AudioFramePump>& b);

private:
    double pulledUntil_ = 0.0;  // engine real time (seconds) already handed to the device
    double flushedAt_ = 0.0;    // engine real time of the last flush
};

}  // namespace engine
