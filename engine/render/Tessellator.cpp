#include "engine/render/Tessellator.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The inner side of a sharp turn cannot be offset further than this many half-widths.
constexpr float kMiterLimit = 4.f;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 normalized(Vec2 v) {
    float l = v.length();
    return l > 1e-12f ? v / l : Vec2{0, 0};
}
// The left-hand normal of a direction on a y-down screen.
Vec2 leftNormal(Vec2 t) { return {t.y, -t.x}; }
Vec2 fromAngle(float a) { return {std::cos(a), std::sin(a)}; }

// Segments for an arc of `sweep` radians at radius r with chord error <= tol.
int arcSegments(float r, float sweep, float tol) {
    if (r <= tol || r <= 0) return 1;
    float step = 2 * std::acos(std::clamp(1 - tol / r, -1.f, 1.f));
    if (!(step > 1e-4f)) return 256;
    return std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / step)), 1, 256);
}

// Chords cut inside a circle; pushing the vertices out by this factor gives the polygon the
// circle's area (half the error outside, half inside, each under the tolerance).
float areaPreservingRadius(float r, float segmentAngle) {
    float s = std::sin(segmentAngle);
    return s > 1e-6f ? r * std::sqrt(segmentAngle / s) : r;
}

void appendArc(Contour& out, Vec2 c, float r, float a0, float a1, float tol) {
    if (r <= 0) {
        out.push_back(c);
        return;
    }
    int n = arcSegments(r, a1 - a0, tol);
    float rr = areaPreservingRadius(r, std::fabs(a1 - a0) / n);
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * i / n;
        out.push_back(c + fromAngle(a) * rr);
    }
}

float distToLine(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float l = d.length();
    if (l < 1e-12f) return (p - a).length();
    return std::fabs(cross(d, p - a)) / l;
}

void flattenQuad(Contour& out, Vec2 a, Vec2 c, Vec2 b, float tol, int depth) {
    if (depth > 16 || distToLine(c, a, b) <= tol * 2) {
        // A quadratic's midpoint is half the control point's distance: 2*tol keeps error <= tol.
        out.push_back(b);
        return;
    }
    Vec2 ac = (a + c) * 0.5f, cb = (c + b) * 0.5f, m = (ac + cb) * 0.5f;
    flattenQuad(out, a, ac, m, tol, depth + 1);
    flattenQuad(out, m, cb, b, tol, depth + 1);
}

void flattenCubic(Contour& out, Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, float tol, int depth) {
    // The curve stays within 3/4 of the control points' distance from the chord.
    if (depth > 16 || std::max(distToLine(c1, a, b), distToLine(c2, a, b)) * 0.75f <= tol) {
        out.push_back(b);
        return;
    }
    Vec2 ab = (a + c1) * 0.5f, bc = (c1 + c2) * 0.5f, cd = (c2 + b) * 0.5f;
    Vec2 abc = (ab + bc) * 0.5f, bcd = (bc + cd) * 0.5f, m = (abc + bcd) * 0.5f;
    flattenCubic(out, a, ab, abc, m, tol, depth + 1);
    flattenCubic(out, m, bcd, cd, b, tol, depth + 1);
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

Color colorAt(const Fill& fill, const Rect& bounds, Vec2 p) {
    switch (fill.kind) {
        case FillKind::Linear: {
            Vec2 dir = fromAngle(fill.angle * kPi / 180.f);
            Vec2 corners[4] = {{bounds.x, bounds.y},
                               {bounds.x + bounds.w, bounds.y},
                               {bounds.x, bounds.y + bounds.h},
                               {bounds.x + bounds.w, bounds.y + bounds.h}};
            float lo = dot(corners[0], dir), hi = lo;
            for (auto& c : corners) lo = std::min(lo, dot(c, dir)), hi = std::max(hi, dot(c, dir));
            float t = hi - lo > 1e-6f ? (dot(p, dir) - lo) / (hi - lo) : 0;
            return lerp(fill.color, fill.color2, clamp01(t));
        }
        case FillKind::Radial: {
            Vec2 c = fill.center;
            float r = fill.radius;
            if (r <= 0) {
                c = {bounds.x + bounds.w / 2, bounds.y + bounds.h / 2};
                r = std::max(bounds.w, bounds.h) / 2;
            }
            float t = r > 1e-6f ? (p - c).length() / r : 0;
            return lerp(fill.color, fill.color2, clamp01(t));
        }
        default: return fill.color;
    }
}

// Offset direction at vertex i of a polyline: the miter of the two adjacent left normals,
// scaled so that p + dir * d lies at distance d from both edges (clamped at sharp turns).
Vec2 miterDirection(Vec2 n0, Vec2 n1) {
    Vec2 m = n0 + n1;
    float ml = m.length();
    if (ml < 1e-6f) return n1;
    m = m / ml;
    float cosHalf = dot(m, n1);
    float scale = cosHalf > 1.f / kMiterLimit ? 1.f / cosHalf : kMiterLimit;
    return m * scale;
}

// A cross-section of a stroke: the point at distance d on the left is p + left*d.
struct Section {
    Vec2 p, left, right;
};

uint32_t pushVertex(Mesh& m, Vec2 p, Color c) {
    m.vertices.push_back({p, c, {}});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

void pushQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Emits a stroke strip through the sections. Columns: right feather, right core, left core,
// left feather (alpha 0, 1, 1, 0); without antialiasing only the two core columns.
void emitStrip(const std::vector<Section>& sections, bool loop, float core, float outer, bool aa, Color color,
               Mesh& out) {
    if (sections.size() < 2) return;
    Color clear = color.withAlpha(0);
    const int cols = aa ? 4 : 2;
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    for (const Section& s : sections) {
        if (aa) pushVertex(out, s.p + s.right * outer, clear);
        pushVertex(out, s.p + s.right * core, color);
        pushVertex(out, s.p + s.left * core, color);
        if (aa) pushVertex(out, s.p + s.left * outer, clear);
    }
    size_t n = sections.size();
    size_t segs = loop ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        uint32_t a = first + static_cast<uint32_t>(i * cols);
        uint32_t b = first + static_cast<uint32_t>(((i + 1) % n) * cols);
        for (int c = 0; c + 1 < cols; ++c) pushQuad(out, a + c, a + c + 1, b + c + 1, b + c);
    }
}

// A half-disc (or full disc for sweep 2π) fan with a feather ring, for caps and dots.
void emitFan(Vec2 c, float a0, float sweep, float core, float outer, bool aa, Color color, float tol, Mesh& out) {
    int n = std::max(arcSegments(outer, sweep, tol), 4);
    Color clear = color.withAlpha(0);
    uint32_t center = pushVertex(out, c, color);
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    for (int i = 0; i <= n; ++i) {
        Vec2 d = fromAngle(a0 + sweep * i / n);
        pushVertex(out, c + d * core, color);
        if (aa) pushVertex(out, c + d * outer, clear);
    }
    const uint32_t stride = aa ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        uint32_t a = first + i * stride, b = first + (i + 1) * stride;
        out.indices.insert(out.indices.end(), {center, a, b});
        if (aa) pushQuad(out, a, a + 1, b + 1, b);
    }
}

// Whether a radial fill over this contour may be drawn as a fan from the ramp's centre, its
// colour off by at most kFanLevels levels anywhere. A triangle's colour is linear, and so is
// the ramp along a ray from the centre, so the fan errs only across each edge, where the
// distance to the centre bows under the straight line (a flattened ellipse's short edges, not a
// rectangle's long ones), and past the ramp's radius, where the colour stops changing (a
// flattened ellipse's corners stand a little out of its bounds' circle). The contour must be
// convex and hold the centre. `centre` gets the ramp's centre.
constexpr float kFanLevels = 1.5f;

// The ramp's radius (from its bounds when it names none) and the error a fan may make, as a
// fraction of the radius.
float rampRadius(const Fill& fill, const Rect& bounds) {
    return fill.radius > 0 ? fill.radius : std::max(bounds.w, bounds.h) / 2;
}

float fanAllowance(const Fill& fill) {
    const Color &c0 = fill.color, &c1 = fill.color2;
    const float delta =
        std::max({std::fabs(c0.r - c1.r), std::fabs(c0.g - c1.g), std::fabs(c0.b - c1.b), std::fabs(c0.a - c1.a)});
    return delta > 0 ? kFanLevels / 255 / delta : 1;
}

bool radialFan(const Contour& contour, const Fill& fill, const Rect& bounds, Vec2& centre) {
    const float r = rampRadius(fill, bounds);
    centre = fill.radius > 0 ? fill.center : Vec2{bounds.x + bounds.w / 2, bounds.y + bounds.h / 2};
    const size_t n = contour.size();
    if (n < 3 || !(r > 0)) return false;
    const float allowed = fanAllowance(fill);
    const float orient = signedArea(contour) > 0 ? 1.f : -1.f;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = contour[i], b = contour[(i + 1) % n], c = contour[(i + 2) % n];
        const float da = (a - centre).length(), db = (b - centre).length();
        if (da > r * (1 + allowed)) return false;
        const Vec2 edge = b - a;
        const float len = edge.length();
        if (len < 1e-9f) continue;
        // The centre strictly inside every edge, and every turn the same way.
        if (cross(edge, centre - a) * orient <= 1e-6f * r * len) return false;
        if (cross(edge, c - b) * orient < -1e-6f * len * (c - b).length()) return false;
        // The bow at the edge's middle and at its point nearest the centre.
        for (float s : {0.5f, std::clamp(dot(centre - a, edge) / (len * len), 0.f, 1.f)})
            if (da + (db - da) * s - (a + edge * s - centre).length() > allowed * r) return false;
    }
    return true;
}

void subdivideForRadial(Mesh& m, size_t firstIndex, float maxEdge, const Fill& fill, const Rect& bounds) {
    std::vector<uint32_t> tris(m.indices.begin() + firstIndex, m.indices.end());
    m.indices.resize(firstIndex);
    struct Tri {
        Vec2 p[3];
        int depth;
    };
    std::vector<Tri> stack;
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        stack.push_back({{m.vertices[tris[i]].pos, m.vertices[tris[i + 1]].pos, m.vertices[tris[i + 2]].pos}, 0});
    while (!stack.empty()) {
        Tri t = stack.back();
        stack.pop_back();
        int longest = 0;
        float best = 0;
        for (int e = 0; e < 3; ++e) {
            float l = (t.p[(e + 1) % 3] - t.p[e]).length();
            if (l > best) best = l, longest = e;
        }
        if (best > maxEdge && t.depth < 10) {
            Vec2 a = t.p[longest], b = t.p[(longest + 1) % 3], c = t.p[(longest + 2) % 3];
            Vec2 mid = (a + b) * 0.5f;
            stack.push_back({{a, mid, c}, t.depth + 1});
            stack.push_back({{mid, b, c}, t.depth + 1});
            continue;
        }
        for (Vec2 p : t.p) m.indices.push_back(pushVertex(m, p, colorAt(fill, bounds, p)));
    }
}

}  // namespace

float signedArea(const Contour& c) {
    double a = 0;
    for (size_t i = 0, n = c.size(); i < n; ++i) {
        const Vec2 &p = c[i], &q = c[(i + 1) % n];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return static_cast<float>(a / 2);
}

bool pointInPolygon(const Contour& c, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        if ((c[i].y > p.y) != (c[j].y > p.y) && p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
            inside = !inside;
    }
    return inside;
}

Contour clipToConvex(const Contour& subject, const Contour& clip) {
    Contour output = subject;
    float orient = signedArea(clip) >= 0 ? 1.f : -1.f;
    for (size_t i = 0; i < clip.size() && !output.empty(); ++i) {
        Vec2 a = clip[i], b = clip[(i + 1) % clip.size()];
        auto inside = [&](Vec2 p) { return cross(b - a, p - a) * orient >= 0; };
        Contour input;
        input.swap(output);
        for (size_t k = 0; k < input.size(); ++k) {
            Vec2 cur = input[k], prev = input[(k + input.size() - 1) % input.size()];
            bool ci = inside(cur), pi = inside(prev);
            if (ci != pi) {
                Vec2 d = cur - prev;
                float denom = cross(b - a, d);
                float t = std::fabs(denom) > 1e-12f ? -cross(b - a, prev - a) / denom : 0;
                output.push_back(prev + d * t);
            }
            if (ci) output.push_back(cur);
        }
    }
    return output;
}

Rect contourBounds(const std::vector<Contour>& contours) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (auto& c : contours)
        for (Vec2 p : c) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Contour cleanContour(const Contour& c, bool closed, float eps) {
    Contour out;
    out.reserve(c.size());
    for (Vec2 p : c) {
        if (!finite(p)) continue;
        if (!out.empty() && (p - out.back()).length() <= eps) continue;
        out.push_back(p);
    }
    while (closed && out.size() > 1 && (out.front() - out.back()).length() <= eps) out.pop_back();
    return out;
}

std::vector<uint32_t> triangulate(const Contour& poly) {
    std::vector<uint32_t> result;
    size_t n = poly.size();
    if (n < 3) return result;
    float area = signedArea(poly);
    if (!(std::fabs(area) > 1e-6f)) return result;
    std::vector<uint32_t> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = static_cast<uint32_t>(area > 0 ? i : n - 1 - i);
    result.reserve((n - 2) * 3);
    auto isEar = [&](size_t i) {
        size_t m = idx.size();
        Vec2 a = poly[idx[(i + m - 1) % m]], b = poly[idx[i]], c = poly[idx[(i + 1) % m]];
        if (cross(b - a, c - b) <= 0) return false;
        for (size_t k = 0; k < m; ++k) {
            if (k == i || k == (i + m - 1) % m || k == (i + 1) % m) continue;
            Vec2 p = poly[idx[k]];
            if (p == a || p == b || p == c) continue;
            if (cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0) return false;
        }
        return true;
    };
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < n * n + 16) {
        size_t m = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < m; ++i) {
            Vec2 a = poly[idx[(i + m - 1) % m]], b = poly[idx[i]], c = poly[idx[(i + 1) % m]];
            if (std::fabs(cross(b - a, c - b)) <= 1e-9f * std::max(1.f, (c - a).length())) {
                idx.erase(idx.begin() + i);  // collinear: contributes no area
                clipped = true;
                break;
            }
            if (isEar(i)) {
                result.insert(result.end(), {idx[(i + m - 1) % m], idx[i], idx[(i + 1) % m]});
                idx.erase(idx.begin() + i);
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            // Self-intersecting input has no ear: cut the most convex corner to make progress.
            size_t best = 0;
            float bestCross = -INFINITY;
            for (size_t i = 0; i < m; ++i) {
                Vec2 a = poly[idx[(i + m - 1) % m]], b = poly[idx[i]], c = poly[idx[(i + 1) % m]];
                float cr = cross(b - a, c - b);
                if (cr > bestCross) bestCross = cr, best = i;
            }
            if (bestCross > 0) result.insert(result.end(), {idx[(best + m - 1) % m], idx[best], idx[(best + 1) % m]});
            idx.erase(idx.begin() + best);
        }
    }
    if (idx.size() == 3) {
        Vec2 a = poly[idx[0]], b = poly[idx[1]], c = poly[idx[2]];
        if (cross(b - a, c - b) > 0) result.insert(result.end(), {idx[0], idx[1], idx[2]});
    }
    return result;
}

std::vector<Contour> flattenShape(const VectorShape& s, float tol, std::vector<bool>* closedOut) {
    std::vector<Contour> contours;
    std::vector<bool> closed;
    tol = std::max(tol, 1e-4f);
    switch (s.kind) {
        case ShapeKind::Ellipse: {
            float rx = std::fabs(s.radii.x), ry = std::fabs(s.radii.y);
            if (!(rx > 0 && ry > 0) || !finite(s.center)) break;
            int n = std::max(arcSegments(std::max(rx, ry), 2 * kPi, tol), 8);
            float k = areaPreservingRadius(1, 2 * kPi / n);
            Contour c;
            for (int i = 0; i < n; ++i) {
                float a = 2 * kPi * i / n;
                c.push_back({s.center.x + std::cos(a) * rx * k, s.center.y + std::sin(a) * ry * k});
            }
            contours.push_back(std::move(c)), closed.push_back(true);
            break;
        }
        case ShapeKind::RoundedRect: {
            Rect r = s.rect;
            if (r.w < 0) r.x += r.w, r.w = -r.w;
            if (r.h < 0) r.y += r.h, r.h = -r.h;
            if (!(r.w > 0 && r.h > 0)) break;
            float lim = std::min(r.w, r.h) / 2;
            float rad[4];
            for (int i = 0; i < 4; ++i) rad[i] = std::isfinite(s.corners[i]) ? std::clamp(s.corners[i], 0.f, lim) : 0;
            Contour c;
            appendArc(c, {r.x + rad[0], r.y + rad[0]}, rad[0], kPi, 1.5f * kPi, tol);
            appendArc(c, {r.x + r.w - rad[1], r.y + rad[1]}, rad[1], 1.5f * kPi, 2 * kPi, tol);
            appendArc(c, {r.x + r.w - rad[2], r.y + r.h - rad[2]}, rad[2], 0, 0.5f * kPi, tol);
            appendArc(c, {r.x + rad[3], r.y + r.h - rad[3]}, rad[3], 0.5f * kPi, kPi, tol);
            contours.push_back(std::move(c)), closed.push_back(true);
            break;
        }
        case ShapeKind::Polygon: contours.push_back(s.points), closed.push_back(true); break;
        case ShapeKind::Polyline: contours.push_back(s.points), closed.push_back(s.closed); break;
        case ShapeKind::Path: {
            Contour cur;
            bool curClosed = s.closed;
            auto finish = [&] {
                if (cur.size() >= 2) contours.push_back(cur), closed.push_back(curClosed);
                cur.clear();
                curClosed = s.closed;
            };
            for (const PathCommand& cmd : s.path) {
                Vec2 last = cur.empty() ? Vec2{} : cur.back();
                switch (cmd.op) {
                    case PathCommand::Op::MoveTo:
                        finish();
                        cur.push_back(cmd.p[0]);
                        break;
                    case PathCommand::Op::LineTo:
                        if (cur.empty()) cur.push_back({0, 0});
                        cur.push_back(cmd.p[0]);
                        break;
                    case PathCommand::Op::QuadTo:
                        if (cur.empty()) cur.push_back(last);
                        flattenQuad(cur, cur.back(), cmd.p[0], cmd.p[1], tol, 0);
                        break;
                    case PathCommand::Op::CubicTo:
                        if (cur.empty()) cur.push_back(last);
                        flattenCubic(cur, cur.back(), cmd.p[0], cmd.p[1], cmd.p[2], tol, 0);
                        break;
                    case PathCommand::Op::Close:
                        curClosed = true;
                        finish();
                        break;
                }
            }
            finish();
            break;
        }
    }
    for (size_t i = 0; i < contours.size(); ++i) contours[i] = cleanContour(contours[i], closed[i]);
    if (closedOut) *closedOut = closed;
    return contours;
}

void flattenForRadialFan(const VectorShape& shape, const Fill& fill, float localTolerance,
                         std::vector<Contour>& contours, std::vector<bool>& closed, Rect& bounds) {
    if (fill.kind != FillKind::Radial) return;
    // An outline within t of its curve bows about t under it; the margin covers the rest of
    // the fan's error (the corners standing out of the ramp's circle).
    const float fine = 0.7f * fanAllowance(fill) * rampRadius(fill, bounds);
    if (!(fine < localTolerance)) return;
    contours = flattenShape(shape, fine, &closed);
    bounds = contourBounds(contours);
}

void tessellateFill(const Contour& contourIn, const Fill& fill, const Rect& bounds, const TessellationOptions& o,
                    Mesh& out) {
    if (fill.kind == FillKind::None) return;
    Contour contour = cleanContour(contourIn, true);
    std::vector<uint32_t> tris = triangulate(contour);
    if (tris.empty()) return;
    size_t n = contour.size();
    float scale = std::max(o.pixelScale, 1e-4f);
    float half = o.antialias ? o.feather / scale / 2 : 0;
    // Outward normals depend on the winding.
    float orient = signedArea(contour) > 0 ? 1.f : -1.f;
    std::vector<Vec2> offset(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = contour[(i + n - 1) % n], p = contour[i], next = contour[(i + 1) % n];
        Vec2 n0 = normalized(leftNormal(p - prev)) * orient, n1 = normalized(leftNormal(next - p)) * orient;
        offset[i] = miterDirection(n0, n1);
    }
    uint32_t base = static_cast<uint32_t>(out.vertices.size());
    for (size_t i = 0; i < n; ++i) pushVertex(out, contour[i] - offset[i] * half, colorAt(fill, bounds, contour[i]));
    size_t firstIndex = out.indices.size();
    Vec2 centre;
    const bool fan = fill.kind == FillKind::Radial && radialFan(contour, fill, bounds, centre);
    if (fan) {
        // Along every ray from the centre the ramp is linear, and so is a triangle's colour:
        // a fan from the centre draws it exactly, where cutting small triangles (below) took
        // a pet's pupil a thousand of them.
        const uint32_t hub = pushVertex(out, centre, colorAt(fill, bounds, centre));
        for (size_t i = 0; i < n; ++i)
            out.indices.insert(out.indices.end(),
                               {hub, base + static_cast<uint32_t>(i), base + static_cast<uint32_t>((i + 1) % n)});
    } else {
        for (uint32_t t : tris) out.indices.push_back(base + t);
    }
    if (fill.kind == FillKind::Radial && !fan) {
        // Colour is interpolated linearly across a triangle; a radial ramp needs small ones.
        const float r = rampRadius(fill, bounds);
        subdivideForRadial(out, firstIndex, std::max(r / 8, 2.f / scale), fill, bounds);
    }
    if (!o.antialias) return;
    uint32_t ring = static_cast<uint32_t>(out.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = contour[i] + offset[i] * half;
        pushVertex(out, p, colorAt(fill, bounds, contour[i]).withAlpha(0));
    }
    for (size_t i = 0; i < n; ++i) {
        uint32_t j = static_cast<uint32_t>((i + 1) % n);
        pushQuad(out, base + static_cast<uint32_t>(i), base + j, ring + j, ring + static_cast<uint32_t>(i));
    }
}

void tessellateStroke(const Contour& pointsIn, bool closed, float width, Color color, const TessellationOptions& o,
                      Mesh& out) {
    if (!(width > 0) || !std::isfinite(width)) return;
    Contour pts = cleanContour(pointsIn, closed);
    if (closed && pts.size() < 3) closed = false;
    float scale = std::max(o.pixelScale, 1e-4f);
    float tol = o.tolerance / scale;
    float f = o.antialias ? o.feather / scale : 0;
    float h = width / 2;
    float core = std::max(h - f / 2, 0.f), outer = h + f / 2;
    if (o.antialias && width < f) color.a *= width / f;  // a hairline: thinner means fainter
    if (pts.empty()) return;
    if (pts.size() == 1) {
        emitFan(pts[0], 0, 2 * kPi, core, outer, o.antialias, color, tol, out);
        return;
    }
    size_t n = pts.size();
    std::vector<Section> sections;
    auto dirOf = [&](size_t i) { return normalized(pts[(i + 1) % n] - pts[i]); };
    for (size_t i = 0; i < n; ++i) {
        bool end = !closed && (i == 0 || i == n - 1);
        if (end) {
            Vec2 nl = leftNormal(i == 0 ? dirOf(0) : dirOf(n - 2));
            sections.push_back({pts[i], nl, nl * -1});
            continue;
        }
        Vec2 t0 = dirOf((i + n - 1) % n), t1 = dirOf(i);
        Vec2 n0 = leftNormal(t0), n1 = leftNormal(t1);
        Vec2 miter = miterDirection(n0, n1);
        float turn = std::atan2(cross(t0, t1), dot(t0, t1));  // > 0 turns right on screen
        int k = arcSegments(outer, turn, o.tolerance / scale);
        if (k <= 1) {
            sections.push_back({pts[i], miter, miter * -1});
            continue;
        }
        // Round join on the outside of the turn; the inside meets at the miter point.
        bool outerLeft = turn > 0;
        Vec2 from = outerLeft ? n0 : n0 * -1;
        float a0 = std::atan2(from.y, from.x);
        for (int s = 0; s <= k; ++s) {
            Vec2 d = fromAngle(a0 + turn * s / k);
            if (outerLeft) sections.push_back({pts[i], d, miter * -1});
            else sections.push_back({pts[i], miter, d});
        }
    }
    emitStrip(sections, closed, core, outer, o.antialias, color, out);
    if (!closed) {
        Vec2 t0 = dirOf(0), t1 = dirOf(n - 2);
        Vec2 l0 = leftNormal(t0), l1 = leftNormal(t1);
        emitFan(pts[0], std::atan2(l0.y, l0.x), -kPi, core, outer, o.antialias, color, tol, out);
        Vec2 r1 = l1 * -1;
        emitFan(pts[n - 1], std::atan2(r1.y, r1.x), -kPi, core, outer, o.antialias, color, tol, out);
    }
}

void tessellate(const VectorShape& shape, const TessellationOptions& o, Mesh& out) {
    float scale = std::max(o.pixelScale, 1e-4f);
    std::vector<bool> closed;
    std::vector<Contour> contours = flattenShape(shape, o.tolerance / scale, &closed);
    if (contours.empty()) return;
    bool fillable = shape.kind != ShapeKind::Polyline;
    if (fillable && shape.fill.kind != FillKind::None) {
        Rect bounds = contourBounds(contours);
        flattenForRadialFan(shape, shape.fill, o.tolerance / scale, contours, closed, bounds);
        for (size_t i = 0; i < contours.size(); ++i)
            if (closed[i]) tessellateFill(contours[i], shape.fill, bounds, o, out);
    }
    if (shape.outline.enabled())
        for (size_t i = 0; i < contours.size(); ++i)
            tessellateStroke(contours[i], closed[i], shape.outline.width, shape.outline.color, o, out);
}

}  // namespace engine
