#pragma once
// One desktop notification, the best way this machine offers: libnotify when the build has it
// and a notification service answers; else the `notify-send` tool when it is installed (run
// directly with its arguments, never through a shell); else a line on standard output, so a
// reminder is never silently lost and a machine without a desktop (CI) still runs the mode.
#include <string>

namespace zuzu {

enum class NotifiedBy { Libnotify, NotifySend, LogLine };

NotifiedBy showDesktopNotification(const std::string& title, const std::string& body);

}  // namespace zuzu
