#pragma once
// Small helpers shared by the audio tests: making tones, pulling the mixer, measuring signals.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace audiotest {

inline engine::AudioClipPtr sineClip(double freq, double seconds, float amplitude = 0.5f, int rate = 48000) {
    std::vector<float> s(static_cast<std::size_t>(std::llround(seconds * rate)));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * freq * static_cast<double>(i) / rate));
    return engine::makeClip("sine", rate, 1, std::move(s));
}

// A constant level: makes start and end times exact to the sample.
inline engine::AudioClipPtr dcClip(double seconds, float level = 0.25f, int rate = 48000) {
    return engine::makeClip("dc", rate, 1,
                            std::vector<float>(static_cast<std::size_t>(std::llround(seconds * rate)), level));
}

// Pulls `frames` frames and returns the left channel (the tests play mono clips).
inline std::vector<float> pullLeft(engine::AudioMixer& mixer, int frames, int chunk = 256) {
    std::vector<float> left;
    std::vector<float> buf(2 * static_cast<std::size_t>(chunk));
    while (frames > 0) {
        const int n = std::min(frames, chunk);
        mixer.render(buf.data(), n);
        for (int i = 0; i < n; ++i) left.push_back(buf[2 * i]);
        frames -= n;
    }
    return left;
}

// Index of the first and one past the last sample whose magnitude exceeds `threshold`.
inline std::pair<std::size_t, std::size_t> soundingSpan(const std::vector<float>& s, float threshold) {
    std::size_t first = s.size(), last = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::fabs(s[i]) > threshold) {
            first = std::min(first, i);
            last = i + 1;
        }
    return {first, last};
}

// Fundamental frequency by normalised autocorrelation over lags for 60..1500 Hz: the first lag
// whose correlation comes within 10 % of the best, so a strong harmonic never wins over the period.
inline double fundamentalHz(const float* s, std::size_t n, int rate) {
    const int minLag = rate / 1500, maxLag = rate / 60;
    std::vector<double> r(static_cast<std::size_t>(maxLag + 2), 0.0);
    double best = 0.0;
    for (int lag = minLag; lag <= maxLag + 1; ++lag) {
        double num = 0, e0 = 0, e1 = 0;
        for (std::size_t i = 0; i + static_cast<std::size_t>(lag) < n; ++i) {
            num += s[i] * s[i + lag];
            e0 += s[i] * s[i];
            e1 += s[i + lag] * s[i + lag];
        }
        r[lag] = e0 > 0 && e1 > 0 ? num / std::sqrt(e0 * e1) : 0.0;
        best = std::max(best, r[lag]);
    }
    for (int lag = minLag + 1; lag <= maxLag; ++lag) {
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            // Parabolic refinement of the peak for sub-sample accuracy.
            const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
            const double denom = a - 2 * b + c;
            const double shift = denom != 0 ? 0.5 * (a - c) / denom : 0.0;
            return rate / (lag + shift);
        }
    }
    return 0.0;
}

// Collects log lines while alive.
struct LogCapture {
    std::vector<std::string> lines;
    engine::log::Sink previous;
    LogCapture() {
        previous = engine::log::setSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { engine::log::setSink(previous); }
    bool contains(std::string_view needle) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }
    long count(std::string_view needle) const {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }
    std::string text() const {
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }
};

inline std::string contentPath(const std::string& rel) {
    const char* dir = std::getenv("ZUZU_CONTENT_DIR");
    return std::string(dir ? dir : ZUZU_SOURCE_DIR "/content") + "/" + rel;
}

}  // namespace audiotest
