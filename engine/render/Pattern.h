#pragma once
// Procedural patterns a material lays over a filled shape, drawn as extra shapes in a shade of
// the fill: "stripes" (diagonal bands), "checker" (squares), "dots" (circles), "stars"
// (five-pointed), "hearts". Bands and squares are clipped to the shape's outline; motifs are
// placed on a grid and kept only where they lie wholly inside it, so nothing spills over an edge.
// The grid is in the shape's local units (a cell of kPatternCell), so a pattern scales with its
// sprite, and `offset` moves it in cells.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Tessellator.h"

namespace engine {

constexpr float kPatternCell = 36.f;  // local units per pattern cell

// Appends the pattern's triangles over `contour`; false (and nothing drawn) for an unknown name.
bool addPattern(std::string_view name, const Contour& contour, Color base, Vec2 offset,
                const TessellationOptions& options, Mesh& out);
std::vector<std::string> patternNames();

}  // namespace engine
