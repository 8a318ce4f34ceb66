#pragma once
// The one source of randomness. Seeded from --seed so every run can be replayed.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float range(float min, float max);
    // Float in [0, 1].
    float value() { return range(0.f, 1.f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
