#pragma once
// Reading back the frame the player sees. A component asks for a capture; the display fills
// it right after it has drawn the frame (before the window shows it), so the picture holds
// exactly what that frame put on the screen, interface and letterbox bars included. The asker
// waits for `done` (a timed sequence's WaitUntil) and finds the picture there on a later frame.
//
// A shot is shared: the asker may be gone by the time the frame is drawn, and the capture then
// fills a picture nobody reads. Installed as an engine service by the host; main thread only.
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class ScreenCapture {
public:
    struct Shot {
        bool done = false;
        Bitmap image;  // RGBA8 at the window's size once done; empty if the display drew nothing
    };

    // A capture of the next frame drawn.
    std::shared_ptr<Shot> request();
    // Whether the display should read this frame back.
    bool wanted() const { return !pending_.empty(); }
    // The display's read-back of the frame it drew: fills every pending shot.
    void deliver(const Bitmap& frame);

private:
    std::vector<std::shared_ptr<Shot>> pending_;
};

}  // namespace engine
