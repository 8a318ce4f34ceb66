#include "engine/render/Pattern.h"

#include <cmath>
#include <numbers>

#include "engine/render/ColorUtil.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct PatternContext {
    const Contour& contour;
    Rect bounds;
    Color color;  // the motif colour
    Vec2 offset;  // local units
    const TessellationOptions& options;
    Mesh& out;
};

// Grid cells covering the bounds (with a margin), calling fn(cellOrigin, column, row).
template <typename Fn> void forEachCell(const PatternContext& c, Fn fn) {
    float s = kPatternCell;
    float ox = std::fmod(c.offset.x, s), oy = std::fmod(c.offset.y, s);
    int x0 = static_cast<int>(std::floor((c.bounds.x - ox) / s)) - 1;
    int y0 = static_cast<int>(std::floor((c.bounds.y - oy) / s)) - 1;
    int x1 = static_cast<int>(std::ceil((c.bounds.x + c.bounds.w - ox) / s)) + 1;
    int y1 = static_cast<int>(std::ceil((c.bounds.y + c.bounds.h - oy) / s)) + 1;
    if ((x1 - x0) * (y1 - y0) > 40000) return;  // absurdly large shape: skip rather than stall
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) fn(Vec2{i * s + ox, j * s + oy}, i, j);
}

void fillClipped(const PatternContext& c, const Contour& convex) {
    // The band or square is the convex side of the clip, so the shape's own outline is the one
    // passed as the subject. Fewer than three points left means no area to fill.
    Contour piece = clipToConvex(c.contour, convex);
    if (piece.size() >= 3) {
        Rect b = contourBounds({piece});
        tessellateFill(piece, Fill::solid(c.color), b, c.options, c.out);
    }
}

// One point outside drops the whole motif; it is never cut.
void fillIfInside(const PatternContext& c, const Contour& motif) {
    for (Vec2 p : motif)
        if (!pointInPolygon(c.contour, p)) return;
    tessellateFill(motif, Fill::solid(c.color), contourBounds({motif}), c.options, c.out);
}

void stripes(const PatternContext& c) {
    // 45° bands half a cell wide, one per cell along x.
    float s = kPatternCell;
    // Bands lean right on their way down, so the first must start left of the shape by its height.
    // For bounds (0, 0, 100, 72) it starts at -144 and has reached only -36 at the shape's bottom
    // edge.
    float start = c.bounds.x - c.bounds.h - 2 * s + std::fmod(c.offset.x, s);
    for (float x = start; x < c.bounds.x + c.bounds.w + 2 * s; x += s) {
        float top = c.bounds.y - s, bottom = c.bounds.y + c.bounds.h + s, h = bottom - top;
        Contour band = {{x, top}, {x + s / 2, top}, {x + s / 2 + h, bottom}, {x + h, bottom}};
        fillClipped(c, band);
    }
}

void checker(const PatternContext& c) {
    forEachCell(c, [&](Vec2 o, int i, int j) {
        // The low bit gives the right parity for negative indices too.
        if (((i + j) & 1) != 0) return;
        float s = kPatternCell;
        fillClipped(c, {{o.x, o.y}, {o.x + s, o.y}, {o.x + s, o.y + s}, {o.x, o.y + s}});
    });
}

Contour circle(Vec2 center, float r, int n) {
    Contour m;
    for (int k = 0; k < n; ++k) m.push_back(center + Vec2{std::cos(2 * kPi * k / n), std::sin(2 * kPi * k / n)} * r);
    return m;
}

void dots(const PatternContext& c) {
    forEachCell(c, [&](Vec2 o, int, int) {
        fillIfInside(c, circle(o + Vec2{kPatternCell, kPatternCell} * 0.5f, kPatternCell * 0.22f, 20));
    });
}

void stars(const PatternContext& c) {
    forEachCell(c, [&](Vec2 o, int i, int j) {
        if (((i + j) & 1) != 0) return;  // every other cell, so stars do not crowd
        Vec2 center = o + Vec2{kPatternCell, kPatternCell} * 0.5f;
        Contour star;
        // Outer points (14.4 units) and inner ones (6.12) alternate every 36°, starting at -90°,
        // which is up with y down.
        for (int k = 0; k < 10; ++k) {
            float r = (k % 2 == 0 ? 0.4f : 0.17f) * kPatternCell;
            float a = -kPi / 2 + kPi * k / 5;
            star.push_back(center + Vec2{std::cos(a), std::sin(a)} * r);
        }
        fillIfInside(c, star);
    });
}

void hearts(const PatternContext& c) {
    forEachCell(c, [&](Vec2 o, int i, int j) {
        if (((i + j) & 1) != 0) return;
        Vec2 center = o + Vec2{kPatternCell, kPatternCell} * 0.5f;
        // The curve reaches 16 sideways and 17 down, so at 0.792 units each it stays within 13.5
        // of the centre, inside the cell's 18.
        float s = kPatternCell * 0.022f;
        Contour heart;
        for (int k = 0; k < 28; ++k) {
            // The classic parametric heart, y flipped for a y-down canvas.
            float t = 2 * kPi * k / 28;
            float x = 16 * std::pow(std::sin(t), 3.f);
            float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            heart.push_back(center + Vec2{x, -y} * s);
        }
        fillIfInside(c, heart);
    });
}

struct PatternRow {
    const char* name;
    void (*draw)(const PatternContext&);
};
constexpr PatternRow kPatterns[] = {
    {"stripes", stripes}, {"checker", checker}, {"dots", dots}, {"stars", stars}, {"hearts", hearts},
};

}  // namespace

bool addPattern(std::string_view name, const Contour& contour, Color base, Vec2 offset,
                const TessellationOptions& options, Mesh& out) {
    for (const PatternRow& row : kPatterns) {
        if (name != row.name) continue;
        // The name is known, so this still counts as success with nothing drawn.
        if (contour.size() < 3) return true;
        // Motifs are a lighter shade on dark fills and a darker one on light fills, so they show.
        Color motif = toHsl(base).l < 0.6f ? lighten(base, 0.35f) : darken(base, 0.18f);
        PatternContext ctx{contour, contourBounds({contour}), motif, offset * kPatternCell, options, out};
        row.draw(ctx);
        return true;
    }
    return false;
}

std::vector<std::string> patternNames() {
    std::vector<std::string> names;
    for (const PatternRow& row : kPatterns) names.push_back(row.name);
    return names;
}

}  // namespace engine
