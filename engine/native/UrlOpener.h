#pragma once
// Opens a link in the system's browser or store app, never through a shell. Only http(s)
// links and store links ("market://...") are opened; anything else is refused and logged,
// since the link may come from content or the native side.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True when `url` has an allowed scheme and no control characters or spaces.
bool isOpenableUrl(std::string_view url);
// Opens it (SDL_OpenURL); false, with a log line, when refused or when the system fails.
// Every link asked for is remembered, opened or not, so the automation runner can tell which
// page a button opened (`link.last`, `link.count`).
bool openUrl(std::string_view url);

// The links asked for since the process (or the runner's relaunch) began, oldest first.
const std::vector<std::string>& requestedLinks();
// Off: links are remembered and logged but not handed to the system, as a headless run wants
// (no browser starts under a test). On by default.
void setSystemOpensLinks(bool on);

}  // namespace engine
