#pragma once
// What a reminder says, in the player's language: the room's text key (ReminderSchedule's
// textKeyOf) looked up in the language file stored under "Language" (a shipped file only;
// English otherwise). Read straight from the content folder: the reminder mode runs without
// the game. A missing text shows its key, as in the game.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Store;
}

namespace reminders {

std::string textFor(const engine::Store& store, const std::filesystem::path& contentDir, std::string_view room);

}  // namespace reminders
