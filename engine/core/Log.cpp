#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine::log {
namespace {
Sink& sink() {
    static Sink s;
    return s;
}
bool& debugEnabled() {
    // Runs once, at the first use, so later changes to the environment are not noticed;
    // setDebugEnabled overrides the result.
    static bool enabled = [] {
        const char* env = std::getenv("ZUZU_DEBUG");
        return env && env[0] == '1';
    }();
    return enabled;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

Sink setSink(Sink s) {
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setDebugEnabled(bool enabled) { debugEnabled() = enabled; }

void write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Debug && !debugEnabled()) return;
    if (sink()) {
        sink()(level, message);
        return;
    }
    writeToStderr(level, message);
}

void writeToStderr(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "zuzu %s: %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
}

}  // namespace engine::log
