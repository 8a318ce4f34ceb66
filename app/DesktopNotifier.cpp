/*
 * Tries the ways of showing one notification in turn and returns the first that reports success,
 * so a failure in one only leads to the next.
 */
#include "app/DesktopNotifier.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

#if ZUZU_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

extern char** environ;

namespace zuzu {

namespace {

#if ZUZU_HAVE_LIBNOTIFY
bool showWithLibnotify(const std::string& title, const std::string& body) {
    // libnotify is initialised once per process; later reminders in the same run skip that step.
    if (!notify_is_initted() && !notify_init("Zuzu")) return false;
    NotifyNotification* n = notify_notification_new(title.c_str(), body.c_str(), "dialog-information");
    if (!n) return false;
    GError* error = nullptr;
    const bool shown = notify_notification_show(n, &error);
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(n));
    return shown;
}
#endif

bool showWithNotifySend(const std::string& title, const std::string& body) {
    // "--" ends the options: a pet named "-u" is a title, not a flag.
    std::vector<std::string> words = {"notify-send", "--app-name=Zuzu", "--", title, body};
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so that vector must stay unchanged until the
    // spawn is done.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Waiting yields the tool's exit status and leaves no zombie in the long-running reminder
    // process.
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

NotifiedBy showDesktopNotification(const std::string& title, const std::string& body) {
#if ZUZU_HAVE_LIBNOTIFY
    if (showWithLibnotify(title, body)) return NotifiedBy::Libnotify;
#endif
    if (showWithNotifySend(title, body)) return NotifiedBy::NotifySend;
    std::printf("reminder: %s: %s\n", title.c_str(), body.c_str());
    // Redirected output is block-buffered, and the reminder loop may sleep for long after this
    // line.
    std::fflush(stdout);
    return NotifiedBy::LogLine;
}

}  // namespace zuzu
