/*
 * Plays sound for one object through a source in the shared mixer, addressed by id. The source is
 * made on first need, normally when the object wakes, and each start of playback first sends the
 * public fields to the mixer. Setters store their value in the field and forward it at once if a
 * source exists; otherwise it waits there until one is created. An id of 0 means no source, and
 * queries then answer false or zero.
 */
#include "engine/components/AudioSource.h"

#include "engine/components/AudioServices.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

namespace engine {

// The shared pointer has kept the mixer alive until now, so the id can still be released here.
AudioSource::~AudioSource() {
    if (mixer_ && id_ != 0) mixer_->destroySource(id_);
}

// The mixer is stored before the id, so a nonzero id implies a valid mixer_; other methods rely on
// that and test id_ alone. A failed attempt leaves id_ at 0, and the next Play tries again.
bool AudioSource::ensureSource() {
    if (id_ != 0) return true;
    if (!mixer_) {
        if (!gameObject()) return false;
        auto* services = engine().services().get<AudioServices>();
        if (!services || !services->mixer) return false;
        mixer_ = services->mixer;
    }
    id_ = mixer_->createSource();
    pushSettings();
    return true;
}

void AudioSource::pushSettings() {
    if (id_ == 0) return;
    if (mixer_->clip(id_) != clip.asset) mixer_->setClip(id_, clip.asset);
    mixer_->setVolume(id_, volume);
    mixer_->setPitch(id_, pitch);
    mixer_->setLoop(id_, loop);
    mixer_->setMute(id_, mute);
    // An empty outputGroup sends nothing, so the source keeps the group it has.
    if (!outputGroup.empty() && mixer_->group(id_) != outputGroup) mixer_->setGroup(id_, outputGroup);
}

void AudioSource::Awake() { ensureSource(); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
    if (!ensureSource()) return;
    pushSettings();
    // Negative and NaN delays fail the comparison and become 0.
    mixer_->play(id_, seconds > 0 ? seconds : 0.0);
}

void AudioSource::Stop() {
    if (id_ != 0) mixer_->stop(id_);
}

void AudioSource::Pause() {
    if (id_ != 0) mixer_->pause(id_);
}

void AudioSource::UnPause() {
    if (id_ != 0) mixer_->unpause(id_);
}

bool AudioSource::isPlaying() const { return id_ != 0 && mixer_->isPlaying(id_); }

double AudioSource::time() const { return id_ != 0 ? mixer_->time(id_) : 0.0; }

void AudioSource::setTime(double seconds) {
    if (id_ != 0) mixer_->setTime(id_, seconds);
}

void AudioSource::setClip(AudioClipPtr c) {
    clip.asset = std::move(c);
    // The name follows the asset, so a null clip clears it too.
    clip.name = clip.asset ? clip.asset->name : std::string();
    if (id_ != 0) mixer_->setClip(id_, clip.asset);
}

void AudioSource::setVolume(float v) {
    volume = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (id_ != 0) mixer_->setVolume(id_, volume);
}

void AudioSource::setPitch(float p) {
    pitch = p;
    if (id_ != 0) mixer_->setPitch(id_, pitch);
}

void AudioSource::setLoop(bool l) {
    loop = l;
    if (id_ != 0) mixer_->setLoop(id_, loop);
}

void AudioSource::setMute(bool m) {
    mute = m;
    if (id_ != 0) mixer_->setMute(id_, mute);
}

void AudioSource::setOutputGroup(const std::string& group) {
    outputGroup = group;
    if (id_ != 0 && !group.empty()) mixer_->setGroup(id_, group);
}

void AudioSource::GetSpectrumData(std::span<float> bins, SpectrumWindow window) const {
    if (id_ == 0) {
        for (float& b : bins) b = 0;
        return;
    }
    mixer_->getSpectrum(id_, bins, window);
}

void AudioSource::Register(ClassBuilder<AudioSource>& b) {
    b.field("clip", &AudioSource::clip);
    b.field("volume", &AudioSource::volume);
    b.field("pitch", &AudioSource::pitch);
    b.field("loop", &AudioSource::loop);
    b.field("mute", &AudioSource::mute);
    b.field("playOnAwake", &AudioSource::playOnAwake);
    b.field("outputGroup", &AudioSource::outputGroup);
    b.op("Play", &AudioSource::Play);
    b.op("PlayDelayed", &AudioSource::PlayDelayed);
    b.op("Stop", &AudioSource::Stop);
    b.op("Pause", &AudioSource::Pause);
    b.op("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
