#pragma once
// Magnitude spectrum of a block of samples (KissFFT), as the mixer's per-source readout gives it.
//
// For `bins` output values the analysis reads the last 2 x bins samples, applies the window and
// takes a real FFT; bin k covers k x sampleRate / (2 x bins) Hz (bin 0 is DC, the last bin is
// just below Nyquist).
// Normalisation: each magnitude is |X[k]| divided by the sum of the window's coefficients, so a
// sine of amplitude A whose frequency falls on a bin centre reads A / 2 in that bin, whatever the
// window or size (a full-scale tone peaks near 0.5, a little lower between bin centres: the
// window's scalloping). Rectangular is the plain, unwindowed readout the voice recorder's
// loudness measure uses.
// Invariant: bins is a power of two in 64..8192; other sizes give all zeros and a log line.
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace engine {

enum class SpectrumWindow { Rectangular, Hann, Blackman, BlackmanHarris };

constexpr int kMinSpectrumBins = 64;
constexpr int kMaxSpectrumBins = 8192;

bool isValidSpectrumSize(std::size_t bins);

// Reusable analyser: keeps the FFT plan and window for the last size used, so a readout every
// frame allocates nothing. Not thread-safe; give each thread its own.
class FrequencyAnalyzer {
public:
    FrequencyAnalyzer() = default;
    ~FrequencyAnalyzer();
    FrequencyAnalyzer(const FrequencyAnalyzer&) = delete;
    FrequencyAnalyzer& operator=(const FrequencyAnalyzer&) = delete;

    // `samples` must hold 2 x bins.size() values (oldest first); otherwise zeros + log.
    void analyse(std::span<const float> samples, std::span<float> bins, SpectrumWindow window);

private:
    void prepare(int n, SpectrumWindow window);

    kiss_fftr_state* plan_ = nullptr;
    int n_ = 0;
    SpectrumWindow window_ = SpectrumWindow::Rectangular;
    std::vector<float> coefficients_;
    float coefficientSum_ = 1.0f;
    std::vector<float> input_;
    std::vector<float> outputPairs_;  // n/2 + 1 complex values as (re, im)
};

}  // namespace engine
