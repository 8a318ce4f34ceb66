#include "engine/components/AudioFramePump.h"

#include "engine/audio/FrameClockAudioDevice.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

namespace engine {

void AudioFramePump::LateUpdate() {
    auto* device = engine().services().get<FrameClockAudioDevice>();
    if (!device) return;
    // The engine's own real-time clock, not a sum kept here: sound and frames cannot drift.
    const double now = engine().time().unscaledTime;
    device->advance(now - pulledUntil_);
    pulledUntil_ = now;
    if (now - flushedAt_ >= 1.0) {
        device->flush();
        flushedAt_ = now;
    }
}

void AudioFramePump::OnApplicationQuit() {
    if (auto* device = engine().services().get<FrameClockAudioDevice>()) device->flush();
}

void AudioFramePump::OnDestroy() { OnApplicationQuit(); }

void AudioFramePump::Register(ClassBuilder<AudioFramePump>&) {}

}  // namespace engine
