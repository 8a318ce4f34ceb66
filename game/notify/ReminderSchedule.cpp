#include "game/notify/ReminderSchedule.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/clock/Ticks.h"
#include "engine/store/Store.h"
#include "game/notify/NotifyKeys.h"

namespace reminders {

namespace {

struct RoomText {
    std::string_view room;
    std::string_view textKey;
};

const RoomText kTexts[] = {
    {keys::kRoomLiving, "reminder_living"},
    {keys::kRoomKitchen, "reminder_kitchen"},
    {keys::kRoomWc, "reminder_wc"},
    {keys::kRoomBedroom, "reminder_bedroom"},
};

// The delay the house left for a room, in ticks; -1 when its keys are missing or wrong.
int64_t delayOf(const engine::Store& store, std::string_view room) {
    const std::string h = keys::notifyKey(keys::kHourUnlock, room), m = keys::notifyKey(keys::kMinuteUnlock, room),
                      s = keys::notifyKey(keys::kSecondUnlock, room);
    // All three parts are required: a missing one makes the delay unknown, not shorter.
    if (!store.hasKey(h) || !store.hasKey(m) || !store.hasKey(s)) return -1;
    const int64_t hours = store.getInt(h, -1), minutes = store.getInt(m, -1), seconds = store.getInt(s, -1);
    if (hours < 0 || minutes < 0 || seconds < 0) return -1;
    // For example 1 h, 23 min and 20 s add up to the ticks of 5000 seconds.
    return hours * engine::Ticks::kPerHour + minutes * engine::Ticks::kPerMinute + seconds * engine::Ticks::kPerSecond;
}

// Decimal UTC ticks of a real date (0 .. 9999-12-31); nothing for anything else.
std::optional<int64_t> ticksIn(const std::string& text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < 0 || v > engine::Ticks::kMaxTicks)
        return std::nullopt;
    return v;
}

}  // namespace

void scheduleAtQuit(engine::Store& store, int64_t utcNowTicks) {
    const bool on = store.getInt(keys::kNotificationOnOff, 0) == 0;
    for (std::string_view room : keys::kNotifyRooms) {
        const std::string due = keys::notifyKey(keys::kRemindDue, room);
        const int64_t delay = on ? delayOf(store, room) : -1;
        if (delay < 0) {
            store.deleteKey(due);
            continue;
        }
        // The delay ran from when the house measured it; a quit in the play room an hour
        // later leaves an hour less. A measuring time ahead of now (a clock set back) or
        // missing counts from now.
        const std::optional<int64_t> from = ticksIn(store.getString(keys::notifyKey(keys::kRemindFrom, room)));
        const int64_t start = from && *from <= utcNowTicks ? *from : utcNowTicks;
        store.setString(due, std::to_string(std::min(start + delay, engine::Ticks::kMaxTicks)));
    }
    store.flush();
}

void cancelAll(engine::Store& store) {
    for (std::string_view room : keys::kNotifyRooms) store.deleteKey(keys::notifyKey(keys::kRemindDue, room));
    store.flush();
}

std::vector<StoredDue> storedDues(const engine::Store& store) {
    std::vector<StoredDue> out;
    for (std::string_view room : keys::kNotifyRooms) {
        const std::string key = keys::notifyKey(keys::kRemindDue, room);
        if (!store.hasKey(key)) continue;
        std::string text =
            store.typeOf(key) == engine::Store::ValueType::String ? store.getString(key) : std::string("(not text)");
        const std::optional<int64_t> due = ticksIn(text);
        out.push_back({room, std::move(text), due});
    }
    return out;
}

std::vector<Reminder> pending(const engine::Store& store) {
    std::vector<Reminder> out;
    for (const StoredDue& d : storedDues(store))
        if (d.dueUtcTicks) out.push_back({d.room, *d.dueUtcTicks});
    std::stable_sort(out.begin(), out.end(),
                     [](const Reminder& a, const Reminder& b) { return a.dueUtcTicks < b.dueUtcTicks; });
    return out;
}

void markShown(engine::Store& store, std::string_view room) {
    store.deleteKey(keys::notifyKey(keys::kRemindDue, room));
    store.flush();
}

// An unknown room word gives an empty view.
std::string_view textKeyOf(std::string_view room) {
    for (const RoomText& t : kTexts)
        if (t.room == room) return t.textKey;
    return {};
}

}  // namespace reminders
