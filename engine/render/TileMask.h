#pragma once
// Which parts of an output a layer's pixels may cover, in tiles of kTile x kTile pixels, so
// that copying the layer over a frame touches those and not the whole window: an interface
// layer is mostly transparent, and on a rasteriser (ours, or one behind an accelerated API)
// every pixel passed over costs, even a transparent one.
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // output pixels, end exclusive
};

// The output pixels a batch's vertices touch under `toOutput`, and `pad` more all round; an
// empty box for no vertices.
PixelBox pixelBounds(const DrawBatch& batch, const Affine2& toOutput, int pad);
// The output pixels a rectangle (in output pixels) touches, and `pad` more all round.
PixelBox pixelBounds(const Rect& r, int pad);

class TileMask {
public:
    static constexpr int kTile = 32;

    // Clears it for an output of this size.
    void reset(int width, int height);
    // Marks the tiles that meet the box (clamped to the output; an empty box marks none).
    void add(const PixelBox& box);
    void addAll() { add({0, 0, width_, height_}); }
    // Keeps only the tiles `other` marks too (none when it is of another size).
    void intersect(const TileMask& other);
    // Keeps only the tiles `other` does not mark (all when it is of another size).
    void subtract(const TileMask& other);
    // Marks the tiles `other` marks too (all when it is of another size: nothing is missed).
    void unite(const TileMask& other);
    bool empty() const { return rects().empty(); }

    // Rectangles, in output pixels clamped to the output, that together cover every marked
    // tile and nothing else: a run of marked tiles in a row of tiles, grown down over the rows
    // below it that have the very same run.
    const std::vector<PixelBox>& rects() const;

private:
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<unsigned char> marked_;  // columns_ x rows_
    mutable std::vector<PixelBox> rects_;
    mutable bool dirty_ = false;  // rects_ is out of date
};

}  // namespace engine
