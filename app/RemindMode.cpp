#include "app/RemindMode.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/DesktopNotifier.h"
#include "engine/clock/SystemClock.h"
#include "engine/clock/Ticks.h"
#include "engine/store/Store.h"
#include "game/core/CoreKeys.h"
#include "game/notify/ReminderSchedule.h"
#include "game/notify/ReminderText.h"

namespace zuzu {

namespace {

// The longest sleep between two looks at the save: a game started meanwhile, or a new quit
// with new due times, is noticed within it.
constexpr int64_t kLookEveryTicks = 60 * engine::Ticks::kPerSecond;

}  // namespace

int runRemind(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir) {
    engine::SystemClock clock;
    for (;;) {
        std::error_code ec;
        if (!std::filesystem::exists(dataDir / engine::Store::kFileName, ec)) return 0;  // no game played here
        int64_t wait = 0;
        {
            std::unique_ptr<engine::Store> store = engine::Store::open(dataDir);
            std::vector<reminders::Reminder> due = reminders::pending(*store);
            if (due.empty()) return 0;
            const int64_t now = clock.utcNowTicks();
            const std::string pet = store->getString(keys::kName, "Zuzu");
            for (const reminders::Reminder& r : due) {
                if (r.dueUtcTicks > now) break;
                showDesktopNotification(pet.empty() ? "Zuzu" : pet, reminders::textFor(*store, contentDir, r.room));
                reminders::markShown(*store, r.room);
            }
            due = reminders::pending(*store);
            if (due.empty()) return 0;
            wait = std::clamp<int64_t>(due.front().dueUtcTicks - now, 0, kLookEveryTicks);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(wait / 10 + 1));
    }
}

}  // namespace zuzu
