#include "engine/render/ShelfPacker.h"

namespace engine {

void ShelfPacker::reset(int width, int height) {
    shelves_.clear();
    width_ = width, height_ = height, top_ = 0;
}

std::optional<PixelBox> ShelfPacker::place(int w, int h) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
    // A shelf up to a quarter taller than the rectangle: little is lost above it.
    for (Shelf& s : shelves_)
        if (h <= s.height && h * 5 >= s.height * 4 && s.used + w <= width_) {
            const PixelBox box{s.used, s.y, s.used + w, s.y + h};
            s.used += w;
            return box;
        }
    if (top_ + h > height_) return std::nullopt;
    shelves_.push_back({top_, h, w});
    top_ += h;
    return PixelBox{0, top_ - h, w, top_};
}

}  // namespace engine
