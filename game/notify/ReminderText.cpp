#include "game/notify/ReminderText.h"

#include "engine/store/Store.h"
#include "game/notify/ReminderSchedule.h"

namespace reminders {

std::string textFor(const engine::Store&, const std::filesystem::path&, std::string_view room) {
    return std::string(textKeyOf(room));
}

}  // namespace reminders
