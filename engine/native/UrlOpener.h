#pragma once
// Opens a link in the system's browser or store app, never through a shell. Only http(s)
// links and store links ("market://...") are opened; anything else is refused and logged,
// since the link may come from content or the native side.
#include <filesystem>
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
// The file:// link of an absolute path, every byte outside the unreserved set and "/"
// percent-encoded (so a space or a "#" in a folder name stays part of the path).
std::string fileUrl(const std::filesystem::path& absolute);
// Opens a folder that exists in the system's file manager (its file:// link through SDL);
// false, with a log line, when it is not a folder or the system fails.
bool openFolder(const std::filesystem::path& dir);

// The links asked for since the process (or the runner's relaunch) began, oldest first.
const std::vector<std::string>& requestedLinks();
// Off: links are remembered and logged but not handed to the system, as a headless run wants
// (no browser starts under a test). On by default.
void setSystemOpensLinks(bool on);

}  // namespace engine
