#include "engine/audio/AlsaQuiet.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__linux__)
namespace {
// ALSA's handler type: file, line, function, error, printf-style format and arguments.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void silent(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietAlsaErrors() {
    static bool done = false;
    if (done) return;
    done = true;
    // Kept open for the run: SDL opens the same library, and the handler lives in it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&silent);
}
#else
void quietAlsaErrors() {}
#endif

}  // namespace engine
