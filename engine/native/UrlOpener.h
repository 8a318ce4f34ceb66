#pragma once
// Opens a link in the system's browser or store app, never through a shell. Only http(s)
// links and store links ("market://...") are opened; anything else is refused and logged,
// since the link may come from content or the native side.
#include <string_view>

namespace engine {

// True when `url` has an allowed scheme and no control characters or spaces.
bool isOpenableUrl(std::string_view url);
// Opens it (SDL_OpenURL); false, with a log line, when refused or when the system fails.
bool openUrl(std::string_view url);

}  // namespace engine
