#pragma once
// The engine's log: one line per message on standard error, prefixed with its level.
// The game reports nothing to the player by design, so this is where every failure goes.
// Tests may install a sink to see what was logged.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

namespace log {

using Sink = std::function<void(LogLevel, std::string_view)>;

// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
Sink setSink(Sink sink);
void write(LogLevel level, std::string_view message);
// Where a line goes with no sink: standard error, "zuzu LEVEL: message". A sink that watches
// the lines and still shows them passes them on here.
void writeToStderr(LogLevel level, std::string_view message);

template <typename... Args> std::string format(Args&&... args) {
    std::ostringstream out;
    (out << ... << std::forward<Args>(args));
    return out.str();
}

template <typename... Args> void debug(Args&&... a) { write(LogLevel::Debug, format(std::forward<Args>(a)...)); }
template <typename... Args> void info(Args&&... a) { write(LogLevel::Info, format(std::forward<Args>(a)...)); }
template <typename... Args> void warn(Args&&... a) { write(LogLevel::Warning, format(std::forward<Args>(a)...)); }
template <typename... Args> void error(Args&&... a) { write(LogLevel::Error, format(std::forward<Args>(a)...)); }

// Debug lines are dropped unless enabled (ZUZU_DEBUG=1 in the environment, or this call).
void setDebugEnabled(bool enabled);

}  // namespace log
}  // namespace engine
