#pragma once
// On a machine without a sound card, SDL's ALSA back end makes ALSA print a dozen lines of its
// own errors to standard error while it looks for one, before SDL reports the failure that the
// game logs as one line ("no output device ... the game runs silently"). quietAlsaErrors gives
// ALSA an error handler that prints nothing, for the whole run; our own line still says why.
// It loads ALSA the way SDL does (the same library, so the handler is the one SDL's ALSA uses)
// and does nothing where ALSA is not installed. Call it before the audio subsystem starts.
namespace engine {

void quietAlsaErrors();

}  // namespace engine
