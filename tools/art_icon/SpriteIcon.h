#pragma once
// A vector sprite drawn on its own into a square picture: the desktop's icons come from the
// game's art, rasterised by the same tessellator and triangle rasteriser as the game's frames,
// and written as SVG from the same shapes, so the icon on the desktop is the emblem the splash
// shows.
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/VectorSprite.h"

namespace tools {

// The sprite's bounds fitted into a `size` x `size` picture (centred, aspect kept), on a
// transparent ground.
engine::Bitmap rasteriseSprite(const engine::VectorSprite& sprite, int size);

// The same fit as an SVG document of `size` user units a side: every shape as the path its
// contours flatten to (finely enough for any size it is shown at), solid fills and the
// gradients as SVG gradients, outlines as round-joined strokes over the fill.
std::string spriteSvg(const engine::VectorSprite& sprite, int size);

}  // namespace tools
