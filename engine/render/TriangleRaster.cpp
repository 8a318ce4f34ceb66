#include "engine/render/TriangleRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr int kSubBits = 8;
constexpr int64_t kSub = 1 << kSubBits;  // subpixel steps per pixel
constexpr int64_t kHalf = kSub / 2;

struct FixedVertex {
    int64_t x, y;
};

int64_t edge(const FixedVertex& a, const FixedVertex& b, int64_t px, int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// std::llround (halves away from zero) without its library call: it was a tenth of a frame.
inline int64_t roundToInt(double v) {
    int64_t i = static_cast<int64_t>(v);  // towards zero
    const double rest = v - static_cast<double>(i);
    return i + (rest >= 0.5) - (rest <= -0.5);
}

// floor(a / b) and ceil(a / b) for b > 0.
int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// floor(w / m) for an edge value w that grows by a fixed step each row, kept with its remainder
// so a row costs two additions instead of a division (three a row took a tenth of the
// rasteriser's time).
struct EdgeWalk {
    int64_t q = 0, r = 0, m = 1, dq = 0, dr = 0;  // w = q * m + r, 0 <= r < m

    EdgeWalk() = default;
    EdgeWalk(int64_t w, int64_t divisor, int64_t rowStep) : m(divisor) {
        q = floorDiv(w, m), r = w - q * m;
        dq = floorDiv(rowStep, m), dr = rowStep - dq * m;
    }
    void nextRow() {  // without a branch: whether the remainder carries is a coin toss
        r += dr;
        const int64_t carry = r >= m;
        q += dq + carry, r -= m & -carry;
    }
};

inline uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

constexpr float kInv255 = 1.f / 255.f;

// A colour step (channel range 0–1) per pixel beyond which a triangle counts as a sliver.
constexpr double kSteepColour = 1 << 12;
// How far off the output (in pixels) a triangle's colour plane may start.
constexpr int64_t kOriginReach = 1024;

inline void blend(uint8_t* d, float r, float g, float b, float a) {
    if (a <= 0) return;
    if (a >= 1) {
        d[0] = toByte(r), d[1] = toByte(g), d[2] = toByte(b), d[3] = 255;
        return;
    }
    float inv = (1 - a) * kInv255;
    d[0] = toByte(r * a + d[0] * inv);
    d[1] = toByte(g * a + d[1] * inv);
    d[2] = toByte(b * a + d[2] * inv);
    d[3] = toByte(a + d[3] * inv);
}

// A colour in bytes, blended "over" a pixel in integers (straight alpha, as blend() above).
// The sum is exact at both ends (alpha 0 keeps the pixel, 255 replaces it), so there is no
// branch for them: along a feathered edge, which of the three a pixel is would be a guess.
struct Span8 {
    unsigned r, g, b, a;
    static Span8 of(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
    void blend(uint8_t* d) const {
        const unsigned inv = 255 - a;
        d[0] = uint8_t((r * a + d[0] * inv + 127) / 255);
        d[1] = uint8_t((g * a + d[1] * inv + 127) / 255);
        d[2] = uint8_t((b * a + d[2] * inv + 127) / 255);
        d[3] = uint8_t((a * 255 + d[3] * inv + 127) / 255);
    }
};

// A channel value (0–1) in 16.16 fixed point, 255 << 16 full. A sliver of a triangle has huge
// steps: they are held where a span's worth of them cannot overflow (its few pixels are clamped
// to the ends anyway).
inline int64_t toFixed(float v) {
    return std::clamp<int64_t>(roundToInt(std::clamp(double(v), -1e6, 1e6) * (255 << 16)), -(int64_t{1} << 40),
                               int64_t{1} << 40);
}

// A 16.16 fixed-point channel (255 << 16 is full) to a byte, rounded and clamped.
inline unsigned byteOf(int64_t v) { return static_cast<unsigned>(std::clamp<int64_t>((v + 0x8000) >> 16, 0, 255)); }

// A span of n pixels shaded by colours in 16.16 fixed point, stepped along it. Without
// `clamp` the colours must stay within 0–255 (a plane of in-range vertex colours, taken
// inside its triangle); `opaque` replaces the pixels instead of blending over them.
template <bool clamp, bool opaque> inline void shadeSpan(uint8_t* d, int64_t n, int64_t ch[4], const int64_t step[4]) {
    auto byte = [](int64_t v) { return clamp ? byteOf(v) : static_cast<unsigned>((v + 0x8000) >> 16); };
    for (; n > 0; --n, d += 4) {
        if constexpr (opaque) {
            d[0] = uint8_t(byte(ch[0])), d[1] = uint8_t(byte(ch[1])), d[2] = uint8_t(byte(ch[2])), d[3] = 255;
        } else {
            Span8{byte(ch[0]), byte(ch[1]), byte(ch[2]), byte(ch[3])}.blend(d);
        }
        for (int k = 0; k < 4; ++k) ch[k] += step[k];
    }
}

// The same for in-range colours (no clamp) with gentle steps (under half the range a pixel:
// the shading inside shapes; a feathered edge fades faster): one pixel's four channels at
// once, in the compiler's vector types (SIMD where there is any), giving the very bytes
// shadeSpan<false, opaque> gives. (x + 127) / 255 is (t + (t >> 8)) >> 8 for t = x + 128, and
// x = s * a + d * (255 - a) fits 16 bits.
template <bool opaque> inline void shadeSpanLanes(uint8_t* d, int64_t n, const int64_t ch[4], const int64_t step[4]) {
    using Lanes32 = int32_t __attribute__((vector_size(16)));
    using Lanes16 = uint16_t __attribute__((vector_size(8)));
    using Lanes8 = uint8_t __attribute__((vector_size(4)));
    Lanes32 c = {int32_t(ch[0]), int32_t(ch[1]), int32_t(ch[2]), int32_t(ch[3])};
    const Lanes32 s = {int32_t(step[0]), int32_t(step[1]), int32_t(step[2]), int32_t(step[3])};
    c += 0x8000;  // the rounding of every pixel's channels
    for (; n > 0; --n, d += 4, c += s) {
        const Lanes16 src = __builtin_convertvector(c >> 16, Lanes16);
        Lanes8 out;
        if constexpr (opaque) {
            out = __builtin_convertvector(src, Lanes8);
            out[3] = 255;
        } else {
            const Lanes16 alpha = __builtin_shufflevector(src, src, 3, 3, 3, 3);
            const Lanes16 solid = (src & Lanes16{0xFFFF, 0xFFFF, 0xFFFF, 0}) | Lanes16{0, 0, 0, 255};
            Lanes8 below;
            std::memcpy(&below, d, 4);
            const Lanes16 t = solid * alpha + __builtin_convertvector(below, Lanes16) * (255 - alpha) + 128;
            out = __builtin_convertvector((t + (t >> 8)) >> 8, Lanes8);
        }
        std::memcpy(d, &out, 4);
    }
}

// Whether a span's colours and steps fit shadeSpanLanes' 32-bit lanes.
inline bool gentle(const int64_t step[4]) {
    for (int k = 0; k < 4; ++k)
        if (step[k] <= -(int64_t{1} << 23) || step[k] >= int64_t{1} << 23) return false;
    return true;
}

// Bilinear sample in premultiplied space, returned straight. Out: r, g, b, a in 0–1.
void sample(const Bitmap& img, float u, float v, float out[4]) {
    float fx = u * img.width - 0.5f, fy = v * img.height - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    float acc[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        int x = std::clamp(x0 + (k & 1), 0, img.width - 1), y = std::clamp(y0 + (k >> 1), 0, img.height - 1);
        float w = ((k & 1) ? tx : 1 - tx) * ((k >> 1) ? ty : 1 - ty);
        const uint8_t* p = img.at(x, y);
        float a = p[3] / 255.f * w;
        acc[0] += p[0] / 255.f * a, acc[1] += p[1] / 255.f * a, acc[2] += p[2] / 255.f * a, acc[3] += a;
    }
    if (acc[3] > 1e-6f) {
        out[0] = acc[0] / acc[3], out[1] = acc[1] / acc[3], out[2] = acc[2] / acc[3];
    } else {
        out[0] = out[1] = out[2] = 0;
    }
    out[3] = acc[3];
}

}  // namespace

void rasterTriangle(Bitmap& target, const Vertex& va, const Vertex& vb, const Vertex& vc, const Bitmap* texture,
                    const PixelBox& clip, TileMask* touched) {
    const Vertex* vs[3] = {&va, &vb, &vc};
    FixedVertex f[3];
    for (int k = 0; k < 3; ++k) {
        float x = vs[k]->pos.x, y = vs[k]->pos.y;
        // Far outside any output (or not a number): skip rather than overflow the fixed point.
        if (!(std::fabs(x) < 1e7f && std::fabs(y) < 1e7f)) return;
        f[k] = {roundToInt(double(x) * kSub), roundToInt(double(y) * kSub)};
    }
    int64_t area = edge(f[0], f[1], f[2].x, f[2].y);
    if (area == 0) return;
    if (area < 0) {
        std::swap(f[1], f[2]), std::swap(vs[1], vs[2]);
        area = -area;
    }
    int64_t minX = std::min({f[0].x, f[1].x, f[2].x}), maxX = std::max({f[0].x, f[1].x, f[2].x});
    int64_t minY = std::min({f[0].y, f[1].y, f[2].y}), maxY = std::max({f[0].y, f[1].y, f[2].y});
    int64_t px0 = std::max<int64_t>(clip.x0, ceilDiv(minX - kHalf, kSub));
    int64_t px1 = std::min<int64_t>(clip.x1 - 1, floorDiv(maxX - kHalf, kSub));
    int64_t py0 = std::max<int64_t>(clip.y0, ceilDiv(minY - kHalf, kSub));
    int64_t py1 = std::min<int64_t>(clip.y1 - 1, floorDiv(maxY - kHalf, kSub));
    if (px0 > px1 || py0 > py1) return;
    if (touched)
        touched->add(
            {static_cast<int>(px0), static_cast<int>(py0), static_cast<int>(px1 + 1), static_cast<int>(py1 + 1)});

    // Edge k is opposite vertex k; its value is vertex k's barycentric weight times the area.
    const FixedVertex* ea[3] = {&f[1], &f[2], &f[0]};
    const FixedVertex* eb[3] = {&f[2], &f[0], &f[1]};
    int64_t stepX[3], stepY[3], bias[3];
    for (int k = 0; k < 3; ++k) {
        int64_t dx = eb[k]->x - ea[k]->x, dy = eb[k]->y - ea[k]->y;
        stepX[k] = -dy * kSub;
        stepY[k] = dx * kSub;
        bool topLeft = (dy == 0 && dx > 0) || dy < 0;  // for this winding on a y-down raster
        bias[k] = topLeft ? 0 : -1;
    }
    float invArea = 1.f / static_cast<float>(area);
    Color c0 = vs[0]->color, c1 = vs[1]->color, c2 = vs[2]->color;
    bool flat = !texture && c0 == c1 && c1 == c2;
    uint8_t flatPx[4] = {toByte(c0.r), toByte(c0.g), toByte(c0.b), 255};
    bool opaqueFlat = flat && c0.a >= 1.f;
    // A gradient without translucency (most of a shaded body) replaces what is under it.
    const bool opaqueShaded = !texture && c0.a >= 1.f && c1.a >= 1.f && c2.a >= 1.f;
    // Per-pixel increments of the barycentrics along x.
    float l0dx = stepX[0] * invArea, l1dx = stepX[1] * invArea, l2dx = stepX[2] * invArea;
    const Span8 flatColor = Span8::of(c0);
    const float v0[4] = {c0.r, c0.g, c0.b, c0.a}, v1[4] = {c1.r, c1.g, c1.b, c1.a}, v2[4] = {c2.r, c2.g, c2.b, c2.a};

    int64_t sx = px0 * kSub + kHalf, sy = py0 * kSub + kHalf;
    int64_t rowW[3];
    EdgeWalk walks[3];
    for (int k = 0; k < 3; ++k) {
        rowW[k] = edge(*ea[k], *eb[k], sx, sy) + bias[k];
        if (stepX[k] != 0) walks[k] = EdgeWalk(rowW[k], std::abs(stepX[k]), stepY[k]);
    }

    // Colours as planes in 16.16 fixed point, from the first pixel centre: a row's start is
    // one addition on from the row before. A sliver's steps are too steep for that (its few
    // pixels clamp to the ends anyway); its spans start from their own barycentrics instead.
    int64_t colourStep[4], rowColour[4], colourStepY[4];
    bool planar = !texture && !flat;
    // Errors of the fixed point stay far below half a step of a byte over a span and a column
    // of even 60,000 pixels, so a plane of colours within 0–1 needs no clamp.
    bool inRange = true;
    for (int k = 0; k < 4; ++k)
        inRange = inRange && v0[k] >= 0 && v0[k] <= 1 && v1[k] >= 0 && v1[k] <= 1 && v2[k] >= 0 && v2[k] <= 1;
    if (planar) {
        // The plane starts from the triangle's own first pixel centre, not the clip's, and is
        // stepped in integers to the clip's: a triangle cut by a tile or band of the frame gives
        // the very bytes it gives whole. (Held within kOriginReach of the output, so a huge
        // triangle's steps cannot drift.)
        const int64_t ox = std::max(-kOriginReach, ceilDiv(minX - kHalf, kSub));
        const int64_t oy = std::max(-kOriginReach, ceilDiv(minY - kHalf, kSub));
        const int64_t ex = std::min(ox, px0), ey = std::min(oy, py0);
        double dx[4], dy[4], at[4], e[3];
        for (int j = 0; j < 3; ++j) e[j] = double(edge(*ea[j], *eb[j], ex * kSub + kHalf, ey * kSub + kHalf));
        const double perArea = 1.0 / double(area);
        for (int k = 0; k < 4; ++k) {
            const double w[3] = {v0[k] * perArea, v1[k] * perArea, v2[k] * perArea};
            dx[k] = w[0] * double(stepX[0]) + w[1] * double(stepX[1]) + w[2] * double(stepX[2]);
            dy[k] = w[0] * double(stepY[0]) + w[1] * double(stepY[1]) + w[2] * double(stepY[2]);
            at[k] = w[0] * e[0] + w[1] * e[1] + w[2] * e[2];
            planar = planar && std::fabs(dx[k]) < kSteepColour && std::fabs(dy[k]) < kSteepColour;
        }
        for (int k = 0; k < 4 && planar; ++k) {
            colourStep[k] = roundToInt(dx[k] * (255 << 16));
            colourStepY[k] = roundToInt(dy[k] * (255 << 16));
            rowColour[k] = roundToInt(at[k] * (255 << 16)) + colourStep[k] * (px0 - ex) + colourStepY[k] * (py0 - ey);
        }
    }
    if (!planar)
        for (int k = 0; k < 4; ++k) colourStep[k] = toFixed(v0[k] * l0dx + v1[k] * l1dx + v2[k] * l2dx);

    const bool lanes = planar && inRange && gentle(colourStep);

    for (int64_t y = py0; y <= py1; ++y) {
        // The span of x where all three edge values are >= 0, exact per edge.
        int64_t lo = px0, hi = px1;
        for (int k = 0; k < 3; ++k) {
            if (stepX[k] > 0) lo = std::max(lo, px0 - walks[k].q);
            else if (stepX[k] < 0) hi = std::min(hi, px0 + walks[k].q);
            else if (rowW[k] < 0) hi = lo - 1;
        }
        if (lo <= hi) {
            uint8_t* d = target.at(static_cast<int>(lo), static_cast<int>(y));
            if (opaqueFlat) {
                uint32_t word;
                std::memcpy(&word, flatPx, 4);
                std::fill(reinterpret_cast<uint32_t*>(d), reinterpret_cast<uint32_t*>(d) + (hi - lo + 1), word);
            } else if (flat) {
                for (int64_t x = lo; x <= hi; ++x, d += 4) flatColor.blend(d);
            } else {
                const int64_t off = lo - px0, n = hi - lo + 1;
                // Barycentrics at the span start (bias removed: it only decides coverage), for
                // the spans that do not step a plane of colours.
                float l0 = 0, l1 = 0, l2 = 0;
                if (!planar) {
                    l0 = (rowW[0] - bias[0] + stepX[0] * off) * invArea;
                    l1 = (rowW[1] - bias[1] + stepX[1] * off) * invArea;
                    l2 = (rowW[2] - bias[2] + stepX[2] * off) * invArea;
                }
                if (!texture) {
                    // Colours in 16.16 fixed point (0–255 a channel), stepped along the span:
                    // gradients and feathered edges, most of what a moving sprite draws.
                    int64_t ch[4];
                    if (planar) {
                        for (int k = 0; k < 4; ++k) ch[k] = rowColour[k] + colourStep[k] * off;
                        if (lanes && opaqueShaded) shadeSpanLanes<true>(d, n, ch, colourStep);
                        else if (lanes) shadeSpanLanes<false>(d, n, ch, colourStep);
                        else if (inRange && opaqueShaded) shadeSpan<false, true>(d, n, ch, colourStep);
                        else if (inRange) shadeSpan<false, false>(d, n, ch, colourStep);
                        else if (opaqueShaded) shadeSpan<true, true>(d, n, ch, colourStep);
                        else shadeSpan<true, false>(d, n, ch, colourStep);
                    } else {
                        for (int k = 0; k < 4; ++k) ch[k] = toFixed(v0[k] * l0 + v1[k] * l1 + v2[k] * l2);
                        shadeSpan<true, false>(d, n, ch, colourStep);
                    }
                } else {
                    // Attributes are planes: evaluate once at the span start, then step along x.
                    float r = c0.r * l0 + c1.r * l1 + c2.r * l2, dr = c0.r * l0dx + c1.r * l1dx + c2.r * l2dx;
                    float g = c0.g * l0 + c1.g * l1 + c2.g * l2, dg = c0.g * l0dx + c1.g * l1dx + c2.g * l2dx;
                    float b = c0.b * l0 + c1.b * l1 + c2.b * l2, db = c0.b * l0dx + c1.b * l1dx + c2.b * l2dx;
                    float a = c0.a * l0 + c1.a * l1 + c2.a * l2, da = c0.a * l0dx + c1.a * l1dx + c2.a * l2dx;
                    float u = vs[0]->uv.x * l0 + vs[1]->uv.x * l1 + vs[2]->uv.x * l2;
                    float v = vs[0]->uv.y * l0 + vs[1]->uv.y * l1 + vs[2]->uv.y * l2;
                    float du = vs[0]->uv.x * l0dx + vs[1]->uv.x * l1dx + vs[2]->uv.x * l2dx;
                    float dv = vs[0]->uv.y * l0dx + vs[1]->uv.y * l1dx + vs[2]->uv.y * l2dx;
                    for (int64_t x = lo; x <= hi; ++x, d += 4, r += dr, g += dg, b += db, a += da, u += du, v += dv) {
                        float t[4];
                        sample(*texture, u, v, t);
                        blend(d, r * t[0], g * t[1], b * t[2], a * t[3]);
                    }
                }
            }
        }
        for (int k = 0; k < 3; ++k) rowW[k] += stepY[k], walks[k].nextRow();
        if (planar)
            for (int k = 0; k < 4; ++k) rowColour[k] += colourStepY[k];
    }
}

}  // namespace engine
