#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// sin(2 pi x) for x in 0..1, within 1e-7: an odd Taylor polynomial on a quarter period.
// The synthesiser calls this millions of times at start; libm's sin was most of that time.
inline double sinCycles(double x) {
    double y = x < 0.25 ? x : (x < 0.75 ? 0.5 - x : x - 1.0);  // now -0.25..0.25, same sine
    y *= kTwoPi;
    const double y2 = y * y;
    return y * (1.0 +
                y2 * (-1.0 / 6 + y2 * (1.0 / 120 + y2 * (-1.0 / 5040 + y2 * (1.0 / 362880 + y2 * (-1.0 / 39916800))))));
}

double midiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Envelope level at `t` seconds into a layer held for `held` seconds. Decay and release are
// quadratic ease-outs: they leave the peak quickly and land softly, like a plucked or struck
// body, and never jump.
double envelopeAt(const Envelope& e, double t, double held) {
    auto heldLevel = [&](double x) {
        if (x < e.attack) return e.attack > 0 ? x / e.attack : 1.0;
        const double d = x - e.attack;
        if (d < e.decay && e.decay > 0) {
            const double u = 1.0 - d / e.decay;
            return e.sustain + (1.0 - e.sustain) * u * u;
        }
        return e.sustain;
    };
    if (t < held) return heldLevel(t);
    const double r = t - held;
    if (r >= e.release || e.release <= 0) return 0.0;
    const double u = 1.0 - r / e.release;
    return heldLevel(held) * u * u;
}

// PolyBLEP correction: removes most of the aliasing a naive saw's jump would make.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Two cascaded one-pole filters: a gentle 12 dB/octave slope, enough to round off a wave.
struct OnePole {
    double a = 1.0, z1 = 0.0, z2 = 0.0;
    void setLowpass(double cutoff, double rate) { a = 1.0 - std::exp(-kTwoPi * std::min(cutoff, 0.45 * rate) / rate); }
    double lowpass(double x) {
        z1 += a * (x - z1);
        z2 += a * (z1 - z2);
        return z2;
    }
};

}  // namespace

void SoundSynth::renderLayer(const LayerRecipe& layer, double baseFreq, double held, double gain, std::size_t offset,
                             bool wrap, std::vector<float>& out) const {
    const double rate = sampleRate_;
    const double total = held + layer.envelope.release;
    const auto frames = static_cast<std::size_t>(std::ceil(total * rate));
    const double f0 = baseFreq;
    const double f1 =
        layer.freqEnd > 0 ? layer.freqEnd : (layer.ratioEnd > 0 ? baseFreq / layer.ratio * layer.ratioEnd : 0.0);
    const double glideTime = layer.glide >= 0 ? layer.glide : std::max(held, 1e-3);

    OnePole lp, hpState;
    if (layer.lowpass > 0) lp.setLowpass(layer.lowpass, rate);
    if (layer.highpass > 0) hpState.setLowpass(layer.highpass, rate);
    std::uint32_t noise = layer.seed ? layer.seed : 1u;
    const double softNorm = std::tanh(layer.softness);
    double phase = 0.0;  // cycles, 0..1

    // Pitch moves smoothly, so glide and vibrato are worked out per sample by multiplication,
    // with the vibrato's exp2 refreshed every kControl samples (0.33 ms at 48 kHz).
    constexpr std::size_t kControl = 16;
    const double invRate = 1.0 / rate;
    const bool glides = f1 > 0;
    const std::size_t glideFrames = static_cast<std::size_t>(glideTime * rate);
    const double glideStep = glides && !layer.glideLinear
                                 ? std::pow(f1 / f0, 1.0 / std::max<double>(1.0, static_cast<double>(glideFrames)))
                                 : 1.0;
    const double glideAdd =
        glides && layer.glideLinear ? (f1 - f0) / std::max<double>(1.0, static_cast<double>(glideFrames)) : 0.0;
    const bool vibrato = layer.vibratoDepth > 0 && layer.vibratoRate > 0;
    double glided = f0;
    double vibratoFactor = 1.0;

    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) * invRate;
        if (glides && i > 0 && i <= glideFrames) glided = layer.glideLinear ? glided + glideAdd : glided * glideStep;
        if (vibrato && i % kControl == 0) {
            double lfo = layer.vibratoRate * t;
            lfo -= std::floor(lfo);
            vibratoFactor = std::exp2(layer.vibratoDepth / 12.0 * sinCycles(lfo));
        }
        const double f = glided * vibratoFactor;
        const double dt = std::min(f / rate, 0.5);

        double v = 0.0;
        switch (layer.wave) {
            case Waveform::Sine: v = sinCycles(phase); break;
            case Waveform::Triangle: v = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
            case Waveform::Square: v = std::tanh(layer.softness * sinCycles(phase)) / softNorm; break;
            case Waveform::Saw: v = 2.0 * phase - 1.0 - polyBlep(phase, dt); break;
            case Waveform::Noise:
                noise ^= noise << 13;  // xorshift32
                noise ^= noise >> 17;
                noise ^= noise << 5;
                v = static_cast<double>(noise) / 2147483648.0 - 1.0;
                break;
        }
        phase += dt;
        phase -= std::floor(phase);

        if (layer.lowpass > 0) v = lp.lowpass(v);
        if (layer.highpass > 0) v -= hpState.lowpass(v);
        v *= envelopeAt(layer.envelope, t, held) * layer.volume * gain;

        std::size_t at = offset + i;
        if (at >= out.size()) {
            if (!wrap || out.empty()) break;
            at %= out.size();
        }
        out[at] += static_cast<float>(v);
    }
}

AudioClipPtr SoundSynth::render(const SoundRecipe& recipe, std::vector<std::string>* warnings) const {
    const double rate = sampleRate_;
    const double beat = 60.0 / recipe.tempo;

    // Length: as long as the longest part, or the recipe's own; loops are exactly their tracks.
    double length = 0.0;
    for (const auto& l : recipe.layers) length = std::max(length, l.start + l.duration + l.envelope.release);
    double trackLength = 0.0;
    for (const auto& track : recipe.tracks) {
        double beats = 0.0, tail = 0.0;
        for (const auto& n : track.notes) beats += n.beats;
        for (const auto& l : track.instrument) tail = std::max(tail, l.start + l.envelope.release);
        trackLength = std::max(trackLength, beats * beat + (recipe.loop ? 0.0 : tail));
    }
    length = std::max(length, trackLength);
    if (recipe.length > 0) length = recipe.length;
    length = std::min(length, kMaxSeconds);
    const auto frames = std::max<std::size_t>(static_cast<std::size_t>(std::llround(length * rate)),
                                              static_cast<std::size_t>(std::ceil(2 * kFadeSeconds * rate)));
    std::vector<float> out(frames, 0.0f);

    for (const auto& l : recipe.layers)
        renderLayer(l, l.freq, l.duration, 1.0, static_cast<std::size_t>(std::llround(l.start * rate)), recipe.loop,
                    out);

    for (const auto& track : recipe.tracks) {
        double at = 0.0;  // beats
        for (const auto& n : track.notes) {
            if (n.midi >= 0) {
                const double held = n.beats * beat * track.gate;
                for (const auto& l : track.instrument) {
                    const auto offset = static_cast<std::size_t>(std::llround((at * beat + l.start) * rate));
                    renderLayer(l, midiToHz(n.midi) * l.ratio, held, track.volume, offset, recipe.loop, out);
                }
            }
            at += n.beats;
        }
    }

    if (recipe.lowpass > 0) {
        OnePole lp;
        lp.setLowpass(recipe.lowpass, rate);
        for (auto& s : out) s = static_cast<float>(lp.lowpass(s));
    }

    // Fade first, then normalise: the level a recipe asks for is the level that is heard.
    const auto fade = std::min(out.size() / 2, static_cast<std::size_t>(std::ceil(kFadeSeconds * rate)));
    for (std::size_t i = 0; i < fade; ++i) {
        const auto g =
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (static_cast<double>(i) + 0.5) / fade));
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    float scale = static_cast<float>(recipe.volume);
    if (recipe.peak > 0 && peak > 0) scale = static_cast<float>(recipe.peak) / peak * static_cast<float>(recipe.volume);
    if (peak * scale > 0.99f) {
        std::string message =
            log::format("audio: sound '", recipe.name, "' peaks at ", peak * scale, "; scaled down to 0.99");
        if (warnings) warnings->push_back(std::move(message));
        else log::warn(message);
        scale = 0.99f / peak;
    }
    for (auto& s : out) s *= scale;

    return makeClip(recipe.name, sampleRate_, 1, std::move(out));
}

}  // namespace engine
