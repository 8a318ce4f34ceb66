#include "game/notify/NotificationManager.h"

#include <cmath>
#include <limits>

#include "engine/clock/WallClock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"
#include "game/notify/NotifyKeys.h"
#include "game/services/StoredRange.h"

using namespace engine;

namespace {

// Ties a room word to its meter. Call rate only after live has returned true: it dereferences the
// meter's instance without a check.
struct NotifyRoom {
    std::string_view word;
    std::string_view meterKey;  // read with default 0
    bool (*live)();             // the meter is there
    float (*rate)();            // its RemovePerSec
};

// These templates give every meter class the same plain function pointer types, so meters of
// unrelated classes fit in one table.
template <typename Meter> bool meterLive() { return Meter::instance != nullptr; }
template <typename Meter> float removePerSec() { return Meter::instance->RemovePerSec; }
template <typename Meter> constexpr NotifyRoom row(std::string_view word, std::string_view key) {
    return {word, key, meterLive<Meter>, removePerSec<Meter>};
}

// In kNotifyRooms order.
const NotifyRoom kRooms[] = {
    row<HappinesManager>(keys::kRoomLiving, keys::kHappy),
    row<KitchenHangryManager>(keys::kRoomKitchen, keys::kKitchen),
    row<WcValueManager>(keys::kRoomWc, keys::kWc),
    row<BedroomSleepManager>(keys::kRoomBedroom, keys::kSleep),
};

void deleteRoomKeys(std::string_view room) {
    for (std::string_view prefix : {keys::kHourUnlock, keys::kMinuteUnlock, keys::kSecondUnlock, keys::kRemindFrom})
        PlayerPrefs::DeleteKey(keys::notifyKey(prefix, room));
}

// The switch is stored inverted: 0 means on, so a save that never touched the setting has
// reminders.
bool remindersOn() { return PlayerPrefs::GetInt(keys::kNotificationOnOff, 0) == 0; }

}  // namespace

void NotificationManager::Awake() {
    if (!instance) instance = this;
}

// Only the holder clears the pointer, so destroying a second manager does not unhook the first.
void NotificationManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void NotificationManager::Start() {
    // Called for its side effect: each call copies a live meter's rate into rates_, and the result
    // is dropped.
    for (size_t i = 0; i < std::size(kRooms); ++i) rateOf(kRooms[i].word);
}

// The same index serves kRooms and rates_, so both must keep one order. An unknown word gives 0,
// as does a meter never seen alive.
float NotificationManager::rateOf(std::string_view room) {
    for (size_t i = 0; i < std::size(kRooms); ++i) {
        if (kRooms[i].word != room) continue;
        // The meter's own rate while it is there; the one it had, once it has gone first.
        if (kRooms[i].live()) rates_[i] = kRooms[i].rate();
        return rates_[i];
    }
    return 0;
}

bool NotificationManager::inHouse() const {
    Scene* active = engine().scenes().activeScene();
    return active && active->name() == "Main";
}

void NotificationManager::OnDisable() {
    if (!inHouse()) return;
    if (!remindersOn()) {
        // With reminders off all four rooms are cleared, the bedroom too, even if the pet is
        // asleep.
        for (std::string_view room : keys::kNotifyRooms) deleteRoomKeys(room);
        PlayerPrefs::Save();
        return;
    }
    SetNotifRoom(std::string(keys::kRoomLiving));
    SetNotifRoom(std::string(keys::kRoomKitchen));
    SetNotifRoom(std::string(keys::kRoomWc));
    // A sleeping pet gains sleep: its bedroom keys stay as the last waking visit left them.
    if (!CharacterManager::Issleeping) SetNotifRoom(std::string(keys::kRoomBedroom));
}

void NotificationManager::SetNotifRoom(std::string room) {
    if (!inHouse()) return;
    const NotifyRoom* row = nullptr;
    for (const NotifyRoom& r : kRooms)
        if (r.word == room) row = &r;
    if (!row) return;
    // A stored value below 0 is a meter already empty: due at once. A rate of 0 never
    // empties it: no reminder is due.
    const float rate = rateOf(room);
    const float value = stored::GetMeter(row->meterKey, 0);
    valuetosend = rate > 0 ? value / rate : INFINITY;
    // A value edited far past 100 lasts longer than the keys can say: never due either.
    constexpr double kLongest = 3600.0 * std::numeric_limits<int>::max();
    if (!remindersOn() || !(valuetosend < kLongest)) {
        deleteRoomKeys(room);
        PlayerPrefs::Save();
        return;
    }
    const double total = valuetosend;
    hours = static_cast<int>(std::floor(total / 3600));
    minutes = static_cast<int>(std::floor(std::fmod(total, 3600) / 60));
    seconds = static_cast<int>(std::floor(std::fmod(std::fmod(total, 3600), 60)));
    PlayerPrefs::SetInt(keys::notifyKey(keys::kHourUnlock, room), hours);
    PlayerPrefs::SetInt(keys::notifyKey(keys::kMinuteUnlock, room), minutes);
    PlayerPrefs::SetInt(keys::notifyKey(keys::kSecondUnlock, room), seconds);
    PlayerPrefs::SetString(keys::notifyKey(keys::kRemindFrom, room), std::to_string(engine().clock().utcNowTicks()));
    PlayerPrefs::Save();
}

void NotificationManager::Register(ClassBuilder<NotificationManager>& b) {
    b.field("valuetosend", &NotificationManager::valuetosend);
    b.field("hours", &NotificationManager::hours);
    b.field("minutes", &NotificationManager::minutes);
    b.field("seconds", &NotificationManager::seconds);
    b.op("SetNotifRoom", &NotificationManager::SetNotifRoom);
    // Statics outlive a scene, so the pointer is cleared on reset.
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(NotificationManager)
