#include "engine/render/TileMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds outward so that a partly covered pixel counts: x from 3.2 to 7.5 with pad 1 gives 2 to 9,
// which is pixels 2 to 8.
PixelBox padded(float x0, float y0, float x1, float y1, int pad) {
    return {static_cast<int>(std::floor(x0)) - pad, static_cast<int>(std::floor(y0)) - pad,
            static_cast<int>(std::ceil(x1)) + pad, static_cast<int>(std::ceil(y1)) + pad};
}
}  // namespace

PixelBox pixelBounds(const DrawBatch& batch, const Affine2& toOutput, int pad) {
    if (batch.vertices.empty()) return {};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vertex& v : batch.vertices) {
        const Vec2 p = toOutput.apply(v.pos);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return padded(x0, y0, x1, y1, pad);
}

PixelBox pixelBounds(const Rect& r, int pad) { return padded(r.x, r.y, r.x + r.w, r.y + r.h, pad); }

void TileMask::reset(int width, int height) {
    width_ = std::max(0, width), height_ = std::max(0, height);
    columns_ = (width_ + kTile - 1) / kTile, rows_ = (height_ + kTile - 1) / kTile;
    marked_.assign(static_cast<size_t>(columns_) * rows_, 0);
    rects_.clear();
    dirty_ = false;
}

void TileMask::add(const PixelBox& box) {
    // Clamping comes before the division into tiles, so the indices stay inside marked_ for a box
    // that hangs over the edge.
    const int x0 = std::max(0, box.x0), y0 = std::max(0, box.y0);
    const int x1 = std::min(width_, box.x1), y1 = std::min(height_, box.y1);
    if (x0 >= x1 || y0 >= y1) return;
    // The end is exclusive, so the last tile comes from end - 1: x 30 to 64 marks columns 0 and 1,
    // x 30 to 65 also column 2.
    for (int r = y0 / kTile; r <= (y1 - 1) / kTile; ++r)
        std::fill_n(marked_.begin() + static_cast<long>(r) * columns_ + x0 / kTile, (x1 - 1) / kTile - x0 / kTile + 1,
                    1);
    dirty_ = true;
}

void TileMask::intersect(const TileMask& other) {
    const bool same = other.width_ == width_ && other.height_ == height_;
    for (size_t i = 0; i < marked_.size(); ++i) marked_[i] = marked_[i] && same && other.marked_[i];
    dirty_ = true;
}

void TileMask::subtract(const TileMask& other) {
    if (other.width_ != width_ || other.height_ != height_) return;
    for (size_t i = 0; i < marked_.size(); ++i) marked_[i] = marked_[i] && !other.marked_[i];
    dirty_ = true;
}

void TileMask::unite(const TileMask& other) {
    if (other.width_ != width_ || other.height_ != height_) {
        addAll();
        return;
    }
    for (size_t i = 0; i < marked_.size(); ++i) marked_[i] = marked_[i] || other.marked_[i];
    dirty_ = true;
}

const std::vector<PixelBox>& TileMask::rects() const {
    if (!dirty_) return rects_;
    dirty_ = false;
    rects_.clear();
    // Runs of the row above that may still grow down: index into rects_, with their columns.
    struct Open {
        size_t rect;
        int c0, c1;
    };
    std::vector<Open> open, next;
    for (int r = 0; r < rows_; ++r) {
        next.clear();
        const unsigned char* row = marked_.data() + static_cast<size_t>(r) * columns_;
        for (int c = 0; c < columns_;) {
            if (!row[c]) {
                ++c;
                continue;
            }
            const int c0 = c;
            while (c < columns_ && row[c]) ++c;
            const int y1 = std::min(height_, (r + 1) * kTile);
            // Both ends must match: growing a rectangle over a narrower or wider run would cover
            // unmarked tiles or miss marked ones.
            auto same = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.c0 == c0 && o.c1 == c; });
            if (same != open.end()) {
                rects_[same->rect].y1 = y1;
                next.push_back(*same);
            } else {
                rects_.push_back({c0 * kTile, r * kTile, std::min(width_, c * kTile), y1});
                next.push_back({rects_.size() - 1, c0, c});
            }
        }
        open.swap(next);
    }
    return rects_;
}

}  // namespace engine
