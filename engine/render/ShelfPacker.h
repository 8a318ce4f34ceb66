#pragma once
// Places rectangles in an atlas row by row (shelves): each goes on the first shelf it fits that
// is not much taller than it, else on a new shelf under the others. Nothing is freed one by
// one: when the atlas is full its owner starts it again (reset) and places what it still needs.
#include <optional>
#include <vector>

#include "engine/render/TileMask.h"

namespace engine {

class ShelfPacker {
public:
    void reset(int width, int height);
    // A place for a w x h rectangle, or none when it does not fit any more.
    std::optional<PixelBox> place(int w, int h);

private:
    struct Shelf {
        int y, height, used;
    };
    std::vector<Shelf> shelves_;
    int width_ = 0, height_ = 0, top_ = 0;
};

}  // namespace engine
