#pragma once
// The store keys of the reminders. Values as saves hold them (see game/core/CoreKeys.h).
//
// The native part reads, for each room word, "hourUnlock", "minuteUnlock" and "secondUnlock"
// joined with the word (ints: the time until that need runs out when the house was left),
// together with the settings' switch "NotificationOnOff". On the desktop the stand-in turns
// them into due times, "remindDue" joined with the word, for `zuzu --remind`, counted from
// "remindFrom" joined with the word (when the keys were measured).
#include <string>
#include <string_view>

#include "game/settings/SettingsKeys.h"  // kNotificationOnOff: the settings' switch, read here

namespace keys {

// Prefixes, each followed directly by a room word.
inline constexpr std::string_view kHourUnlock = "hourUnlock";      // int: hours
inline constexpr std::string_view kMinuteUnlock = "minuteUnlock";  // int: minutes, 0–59
inline constexpr std::string_view kSecondUnlock = "secondUnlock";  // int: seconds, 0–59
inline constexpr std::string_view kRemindDue = "remindDue";        // string: the due UTC instant, decimal ticks
// string: the UTC instant (decimal ticks) the room's three keys were measured at, so a quit
// long after the house was left (the play room, the hub, a game) counts the delay from then.
inline constexpr std::string_view kRemindFrom = "remindFrom";
inline constexpr std::string_view kNotifyPrefixes[] = {kHourUnlock, kMinuteUnlock, kSecondUnlock, kRemindDue,
                                                       kRemindFrom};

// The room words and the need each one stands for.
inline constexpr std::string_view kRoomLiving = "living";    // happiness
inline constexpr std::string_view kRoomKitchen = "kitchen";  // hunger
inline constexpr std::string_view kRoomWc = "wc";            // toilet
inline constexpr std::string_view kRoomBedroom = "bedroom";  // sleep
inline constexpr std::string_view kNotifyRooms[] = {kRoomLiving, kRoomKitchen, kRoomWc, kRoomBedroom};

inline constexpr std::string_view kNotifyKeys[] = {kNotificationOnOff};

inline std::string notifyKey(std::string_view prefix, std::string_view room) {
    return std::string(prefix) + std::string(room);
}

// True for a prefix of kNotifyPrefixes followed by a room word.
inline bool isNotifyKey(std::string_view key) {
    for (std::string_view p : kNotifyPrefixes)
        for (std::string_view r : kNotifyRooms)
            if (key.size() == p.size() + r.size() && key.substr(0, p.size()) == p && key.substr(p.size()) == r)
                return true;
    return false;
}

}  // namespace keys
