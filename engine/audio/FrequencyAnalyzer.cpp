#include "engine/audio/FrequencyAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <kiss_fftr.h>

#include "engine/core/Log.h"

namespace engine {

bool isValidSpectrumSize(std::size_t bins) {
    // Clearing the lowest set bit leaves zero only for a power of two: 64 & 63 is 0, but 96 & 95
    // is 64. Zero would pass this too, but fails the minimum.
    return bins >= kMinSpectrumBins && bins <= kMaxSpectrumBins && (bins & (bins - 1)) == 0;
}

FrequencyAnalyzer::~FrequencyAnalyzer() {
    if (plan_) kiss_fftr_free(plan_);
}

void FrequencyAnalyzer::prepare(int n, SpectrumWindow window) {
    if (n != n_) {
        if (plan_) kiss_fftr_free(plan_);
        plan_ = kiss_fftr_alloc(n, 0, nullptr, nullptr);
        n_ = n;
        input_.assign(n, 0.0f);
        outputPairs_.assign(2 * (n / 2 + 1), 0.0f);
        // Emptying the table forces a rebuild below even when the window kind is unchanged, since
        // its values depend on n.
        coefficients_.clear();
    }
    if (!coefficients_.empty() && window == window_) return;
    window_ = window;
    coefficients_.resize(n);
    const double twoPi = 2.0 * std::numbers::pi;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = twoPi * i / n;  // periodic windows: exact for FFT analysis
        double w = 1.0;
        switch (window) {
            case SpectrumWindow::Rectangular: w = 1.0; break;
            case SpectrumWindow::Hann: w = 0.5 - 0.5 * std::cos(x); break;
            case SpectrumWindow::Blackman: w = 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x); break;
            case SpectrumWindow::BlackmanHarris:
                w = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
                break;
        }
        coefficients_[i] = static_cast<float>(w);
        sum += w;
    }
    coefficientSum_ = static_cast<float>(sum);
}

void FrequencyAnalyzer::analyse(std::span<const float> samples, std::span<float> bins, SpectrumWindow window) {
    if (!isValidSpectrumSize(bins.size()) || samples.size() != 2 * bins.size()) {
        log::warn("audio: spectrum needs a power-of-two bin count in ", kMinSpectrumBins, "..", kMaxSpectrumBins,
                  " and twice as many samples (got ", bins.size(), " bins, ", samples.size(), " samples)");
        std::fill(bins.begin(), bins.end(), 0.0f);
        return;
    }
    const int n = static_cast<int>(samples.size());
    prepare(n, window);
    for (int i = 0; i < n; ++i) input_[i] = samples[i] * coefficients_[i];
    kiss_fftr(plan_, input_.data(), reinterpret_cast<kiss_fft_cpx*>(outputPairs_.data()));
    const float scale = 1.0f / coefficientSum_;
    for (std::size_t k = 0; k < bins.size(); ++k) {
        const float re = outputPairs_[2 * k], im = outputPairs_[2 * k + 1];
        bins[k] = std::sqrt(re * re + im * im) * scale;
    }
}

}  // namespace engine
