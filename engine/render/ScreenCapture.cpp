/*
 * Shares each Shot between asker and queue; deliver() copies the frame in, then lets go of the
 * queue's reference.
 */
#include "engine/render/ScreenCapture.h"

namespace engine {

std::shared_ptr<ScreenCapture::Shot> ScreenCapture::request() {
    pending_.push_back(std::make_shared<Shot>());
    return pending_.back();
}

void ScreenCapture::deliver(const Bitmap& frame) {
    for (auto& shot : pending_) {
        shot->image = frame;
        shot->done = true;
    }
    pending_.clear();
}

}  // namespace engine
