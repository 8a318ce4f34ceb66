#pragma once
// Where the player left the window: its size and place on the desktop and whether it was full
// screen, in a small file of the data folder (window.txt). Kept apart from the game's store on
// purpose: a window move must not commit what the game has pending (coins half spent), and the
// store's commits are the game's to time. Written whole to a temporary file and renamed over
// the old one, so a crash leaves the last place or the one before, never half of one.
#include <filesystem>
#include <optional>

namespace engine {

struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;

    // Null when there is none or it cannot be read (then the window opens centred).
    static std::optional<WindowPlace> load(const std::filesystem::path& file);
    bool save(const std::filesystem::path& file) const;
    bool operator==(const WindowPlace&) const = default;
};

// A remembered place is used only where at least this much of the window's title strip would
// be on a display now (a monitor unplugged since, a smaller desktop): else it opens centred.
bool placeIsVisible(const WindowPlace& place, const int* displayRects, int displayCount);

}  // namespace engine
