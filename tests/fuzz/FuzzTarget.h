#pragma once
// One fuzz target: libFuzzer calls LLVMFuzzerTestOneInput with each input; where clang is
// missing, MutationLoop.cpp supplies a main() that mutates the seed corpus and calls it the
// same way. A target must not leak, crash or throw on any input.
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {
inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
// Keeps the engine's log quiet: a fuzzer's inputs are all errors, and printing them costs
// most of its time.
void quietLog();
}  // namespace fuzz
