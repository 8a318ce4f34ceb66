#pragma once
// Pixel boxes compared field by field, for the render tests' expectations. One definition for
// every test file, so the files can also be compiled together in one unit.
#include "engine/render/TileMask.h"

inline bool operator==(const engine::PixelBox& a, const engine::PixelBox& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}
