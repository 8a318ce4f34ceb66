#include "app/RemindMode.h"

#include <spawn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopNotifier.h"
#include "engine/clock/SystemClock.h"
#include "engine/clock/Ticks.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/core/CoreKeys.h"
#include "game/notify/ReminderSchedule.h"
#include "game/notify/ReminderText.h"

extern char** environ;

namespace zuzu {

namespace {

// The longest sleep between two looks at the save: a game started meanwhile, or a new quit
// with new due times, is noticed within it.
constexpr int64_t kLookEveryTicks = 60 * engine::Ticks::kPerSecond;

constexpr const char* kLockName = "remind.lock";

}  // namespace

void startRemindInBackground(const std::filesystem::path& dataDir) {
    std::error_code ec;
    if (!std::filesystem::exists(dataDir / engine::Store::kFileName, ec)) return;
    {
        std::unique_ptr<engine::Store> store = engine::Store::open(dataDir);
        if (reminders::pending(*store).empty()) return;
    }
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    std::vector<std::string> words = {self.string(), "--remind", "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // Its own session: closing the terminal the game was started from does not end it.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, &attr, argv.data(), environ) != 0)
        std::fprintf(stderr, "zuzu: the reminders could not be started in the background\n");
    posix_spawnattr_destroy(&attr);
}

int runRemind(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir) {
    // It looks at the save every minute for hours: only what goes wrong is worth a line.
    engine::log::setSink([](engine::LogLevel level, std::string_view message) {
        if (level < engine::LogLevel::Warning) return;
        // The same trouble (a read-only folder, a full disk) is met at every look: said once.
        static std::set<std::string, std::less<>> said;
        if (!said.emplace(message).second) return;
        std::fprintf(stderr, "zuzu --remind %s: %.*s\n", level == engine::LogLevel::Error ? "error" : "warning",
                     static_cast<int>(message.size()), message.data());
    });
    engine::SystemClock clock;
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) return 0;  // no game played here
    // One reminder service per save: a second one (the autostart and a quit's both) would show
    // every reminder twice. A read-only data folder keeps its lock in the runtime folder.
    const engine::FolderLock lock = engine::FolderLock::take(dataDir, kLockName);
    if (lock.state() == engine::FolderLock::State::Busy) return 0;  // another one is reminding already
    if (lock.state() == engine::FolderLock::State::Failed)
        engine::log::warn("the reminders cannot be locked (", lock.why(), "); reminding all the same");
    // What was shown or dropped, by room and stored text: when the store cannot be written (a
    // full disk, a read-only folder) its keys stay, and this keeps each from coming twice.
    std::set<std::string> done;
    for (;;) {
        if (!std::filesystem::exists(dataDir / engine::Store::kFileName, ec)) return 0;  // no game played here
        int64_t wait = kLookEveryTicks;
        {
            std::unique_ptr<engine::Store> store = engine::Store::open(dataDir);
            const int64_t now = clock.utcNowTicks();
            const std::string pet = store->getString(keys::kName, "Zuzu");
            bool left = false;
            std::vector<reminders::StoredDue> dues = reminders::storedDues(*store);
            std::stable_sort(dues.begin(), dues.end(), [](const auto& a, const auto& b) {
                return a.dueUtcTicks.value_or(-1) < b.dueUtcTicks.value_or(-1);  // soonest first
            });
            for (const reminders::StoredDue& d : dues) {
                const std::string id = std::string(d.room) + "=" + d.text;
                if (done.count(id)) continue;
                if (!d.dueUtcTicks) {
                    engine::log::warn("the ", d.room, " reminder's due time \"", d.text, "\" is no real date; dropped");
                } else if (*d.dueUtcTicks <= now) {
                    showDesktopNotification(pet.empty() ? "Zuzu" : pet, reminders::textFor(*store, contentDir, d.room));
                } else {
                    left = true;
                    wait = std::min(wait, *d.dueUtcTicks - now);
                    continue;
                }
                done.insert(id);
                reminders::markShown(*store, d.room);  // may not reach the disk; `done` remembers
            }
            if (!left) return 0;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::max<int64_t>(wait, 0) / 10 + 1));
    }
}

}  // namespace zuzu
