#pragma once
// The desktop's reminders: what the phone's native part does with the reminder keys, the
// desktop stand-in does with these.
//  - When the game quits with the reminders on ("NotificationOnOff" 0), each room word whose
//    three keys the house left ("hourUnlock" ... + word) gets a due instant, the instant the
//    house measured the delay ("remindFrom" + word; else the quit) plus that delay, stored as "remindDue" + word
//    (decimal UTC ticks, so a change of time zone does not move it). With the reminders off, or a room without keys,
//    none is due.
//  - When the game starts the player is back: every pending reminder is dropped.
//  - `zuzu --remind` reads the pending ones and shows each at its due time.
// The store is the game's: these flush what they change. Bad stored values (not a number, a
// negative delay) count as no reminder; nothing here throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Store;
}

namespace reminders {

struct Reminder {
    std::string_view room;  // a room word of keys::kNotifyRooms
    int64_t dueUtcTicks = 0;
};

void scheduleAtQuit(engine::Store& store, int64_t utcNowTicks);
void cancelAll(engine::Store& store);
// A due time as the store holds it: dueUtcTicks is empty when the text is no tick count of a
// real date (not a number, negative, or past 9999-12-31, such as 2^63 - 1).
struct StoredDue {
    std::string_view room;
    std::string text;
    std::optional<int64_t> dueUtcTicks;
};
std::vector<StoredDue> storedDues(const engine::Store& store);

// The pending reminders, soonest first; due times that are no real date are left out.
std::vector<Reminder> pending(const engine::Store& store);
// Drops one reminder once it was shown.
void markShown(engine::Store& store, std::string_view room);
// The language file's key of a room's reminder text ("reminder_kitchen"...).
std::string_view textKeyOf(std::string_view room);

}  // namespace reminders
