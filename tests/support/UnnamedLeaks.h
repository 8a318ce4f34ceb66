#pragma once
// Leaves the allocations made while one of these lives out of LeakSanitizer's report.
//
// For the tests that bring up the X11 window and its GL driver: SDL loads the driver and
// unloads it again, and what the driver keeps for the life of the process is then reported
// from an unknown module, which no suppression (tests/fuzz/lsan.supp names libraries) can
// match. The same code of ours runs under leak detection in the tests without GL, so only
// these bodies are put under it.
#if defined(__SANITIZE_ADDRESS__)
#define ZUZU_HAS_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUZU_HAS_LSAN 1
#endif
#endif

#ifdef ZUZU_HAS_LSAN
#include <sanitizer/lsan_interface.h>
#endif

struct UnnamedLeaks {
#ifdef ZUZU_HAS_LSAN
    UnnamedLeaks() { __lsan_disable(); }
    ~UnnamedLeaks() { __lsan_enable(); }
#else
    UnnamedLeaks() = default;
#endif
    UnnamedLeaks(const UnnamedLeaks&) = delete;
    UnnamedLeaks& operator=(const UnnamedLeaks&) = delete;
};
