#include "app/RemindMode.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopNotifier.h"
#include "engine/clock/SystemClock.h"
#include "engine/clock/Ticks.h"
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

// One reminder service per save: a second one (the autostart and a quit's both) would show
// every reminder twice. The lock is the kernel's, so it goes with a process that dies.
bool takeTheLock(const std::filesystem::path& dataDir) {
    const int fd = ::open((dataDir / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;  // held (fd kept open) until exit
}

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
        std::fprintf(stderr, "zuzu --remind %s: %.*s\n", level == engine::LogLevel::Error ? "error" : "warning",
                     static_cast<int>(message.size()), message.data());
    });
    engine::SystemClock clock;
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) return 0;  // no game played here
    if (!takeTheLock(dataDir)) return 0;  // another one is reminding already
    for (;;) {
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
