#pragma once
// Turns vector shapes into triangles. Curves are flattened to the output resolution: the chord
// error stays under `tolerance` output pixels, so a shape drawn large gets more segments and
// stays smooth. Edges are antialiased by a feather: a ring `feather` output pixels wide centred
// on the true edge, whose outer vertices have alpha 0 (so coverage, not just colour, fades).
// Filled contours that cross themselves are triangulated without crashing but not exactly;
// separate subpaths of a path are filled separately (no holes).
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/VectorShape.h"

namespace engine {

struct TessellationOptions {
    float pixelScale = 1;  // output pixels per local unit (sprite scale x canvas->output scale)
    // Output pixels: largest distance between a curve and its chords. 0.5 px takes the home
    // frame from about 36,000 triangles to 25,000 with no change an eye finds at phone sizes
    // (at most 0.4 % of the screenshots' pixels move, by a shade of the antialiasing); 0.8 px
    // saves a little more but moves over 1 % of some screenshots' pixels.
    float tolerance = 0.5f;
    bool antialias = true;
    float feather = 1.0f;  // output pixels: width of the antialiasing ring
};

using Contour = std::vector<Vec2>;

// Appends the shape's triangles (local coordinates) to `out`.
void tessellate(const VectorShape& shape, const TessellationOptions& options, Mesh& out);

// The shape's outline as polylines in local units (closed contours do not repeat their first
// point). `closed` tells whether each contour is a loop.
std::vector<Contour> flattenShape(const VectorShape& shape, float localTolerance, std::vector<bool>* closed = nullptr);

// A radial fill is drawn as a fan from its centre only where the outline follows its curves
// finely enough: a coarse outline bows too far between points, and the ramp is cut into small
// triangles instead (a pet's pupil drawn small took a thousand). Flattens the shape again at
// that finer tolerance where `fill` needs it; `contours`, `closed` and `bounds` are the shape's
// at `localTolerance` (shape units) and are replaced then. Other fills change nothing.
void flattenForRadialFan(const VectorShape& shape, const Fill& fill, float localTolerance,
                         std::vector<Contour>& contours, std::vector<bool>& closed, Rect& bounds);

// A filled contour with the given fill; `bounds` is what gradients span.
void tessellateFill(const Contour& contour, const Fill& fill, const Rect& bounds, const TessellationOptions& options,
                    Mesh& out);
// A stroke with round joins and round caps (open) along a polyline.
void tessellateStroke(const Contour& points, bool closed, float width, Color color, const TessellationOptions& options,
                      Mesh& out);

// Ear clipping: indices into `polygon`, three per triangle; any orientation; empty for fewer
// than three distinct points or zero area.
std::vector<uint32_t> triangulate(const Contour& polygon);

// Geometry helpers shared with patterns.
float signedArea(const Contour& c);  // > 0 for counter-clockwise in y-up maths terms
bool pointInPolygon(const Contour& c, Vec2 p);
// Sutherland–Hodgman: `subject` (any simple polygon) clipped to a convex polygon.
Contour clipToConvex(const Contour& subject, const Contour& convexClip);
Rect contourBounds(const std::vector<Contour>& contours);
// Removes non-finite points, consecutive near-duplicates and (closed) the repeated end point.
Contour cleanContour(const Contour& c, bool closed, float epsilon = 1e-4f);

}  // namespace engine
