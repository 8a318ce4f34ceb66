#pragma once
// One triangle rasterised into an RGBA8 image in memory, for the software renderer.
// Coverage: a pixel is drawn when its centre is inside the triangle; vertices snap to 1/256 of
// an output pixel and edges are evaluated in exact integer arithmetic with the top-left rule,
// so triangles sharing an edge neither leave a crack nor blend twice.
// Colours and uvs are interpolated linearly (no perspective) and blended "over" with straight
// alpha; textures are sampled bilinearly (in premultiplied space, so transparent texels do not
// darken edges) with clamped edges.
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/TileMask.h"

namespace engine {

// Draws the triangle (positions in `target`'s pixels) within `clip`, with `texture` when not
// null; marks in `touched`, when given, the pixels it may cover.
void rasterTriangle(Bitmap& target, const Vertex& a, const Vertex& b, const Vertex& c, const Bitmap* texture,
                    const PixelBox& clip, TileMask* touched);

}  // namespace engine
