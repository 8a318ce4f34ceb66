#pragma once
// `zuzu --remind`: the desktop's reminder service, for the desktop's autostart (or a run after
// quitting). It reads the due times the game left when it quit (game/notify/ReminderSchedule.h),
// shows a desktop notification at each (the pet's name, and what it needs in the player's
// language), and exits once none is left. A reminder already due when it starts (the machine
// was off) is shown at once.
//
// It never holds the save open: every look is a short read, so the game can start at any time;
// the game then drops what is pending, and this finds nothing more to show and exits.
#include <filesystem>

namespace zuzu {

// One runs per save at a time: a second exits at once (the first sees new due times too).
int runRemind(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir);
// After the player closes the window: when the quit left reminders, `zuzu --remind` for this
// save in a session of its own, so they come without an autostart too.
void startRemindInBackground(const std::filesystem::path& dataDir);

}  // namespace zuzu
