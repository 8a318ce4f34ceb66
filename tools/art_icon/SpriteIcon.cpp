#include "tools/art_icon/SpriteIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/render/ColorUtil.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TriangleRaster.h"

namespace tools {
namespace {

struct Fit {
    float scale = 1;
    engine::Vec2 offset;  // added after scaling
};

Fit fitInto(const engine::Rect& b, int size) {
    Fit f;
    const float side = std::max(b.w, b.h);
    f.scale = side > 0 ? static_cast<float>(size) / side : 1.f;
    f.offset = {size / 2.f - (b.x + b.w / 2) * f.scale, size / 2.f - (b.y + b.h / 2) * f.scale};
    return f;
}

std::string hex(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    char s[8];
    std::snprintf(s, sizeof s, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return s;
}

std::string num(float v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.2f", v);
    std::string t = s;
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t == "-0" ? "0" : t;
}

// A stop colour with its opacity, as SVG wants them apart.
std::string stop(float offset, const engine::Color& c) {
    return "<stop offset=\"" + num(offset) + "\" stop-color=\"" + hex(c) + "\" stop-opacity=\"" + num(c.a) + "\"/>";
}

}  // namespace

engine::Bitmap rasteriseSprite(const engine::VectorSprite& sprite, int size) {
    const Fit fit = fitInto(sprite.bounds(), size);
    engine::TessellationOptions options;
    options.pixelScale = fit.scale;
    engine::Mesh mesh;
    sprite.tessellate({}, options, mesh);
    for (engine::Vertex& v : mesh.vertices)
        v.pos = {v.pos.x * fit.scale + fit.offset.x, v.pos.y * fit.scale + fit.offset.y};
    // The rasteriser blends over an opaque frame, as the game's always is. Drawn once over black
    // and once over white, the two pictures give each pixel's coverage (how much of the white
    // still shows through) and its colour (what it added over black), which is the sprite on a
    // transparent ground, antialiased edges and see-through shadows included.
    auto draw = [&](uint32_t ground) {
        engine::Bitmap image(size, size, ground);
        const engine::PixelBox all{0, 0, size, size};
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            engine::rasterTriangle(image, mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                   mesh.vertices[mesh.indices[i + 2]], nullptr, all, nullptr);
        return image;
    };
    const engine::Bitmap overBlack = draw(0x000000FF), overWhite = draw(0xFFFFFFFF);
    engine::Bitmap image(size, size, 0);
    for (size_t p = 0; p < image.pixels.size(); p += 4) {
        int shows = 0;
        for (int c = 0; c < 3; ++c) shows += overWhite.pixels[p + c] - overBlack.pixels[p + c];
        const float alpha = std::clamp(1.f - shows / (3.f * 255.f), 0.f, 1.f);
        if (alpha <= 0) continue;
        for (int c = 0; c < 3; ++c)
            image.pixels[p + c] =
                static_cast<uint8_t>(std::clamp(std::lround(overBlack.pixels[p + c] / alpha), 0L, 255L));
        image.pixels[p + 3] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
    return image;
}

std::string spriteSvg(const engine::VectorSprite& sprite, int size) {
    const Fit fit = fitInto(sprite.bounds(), size);
    auto x = [&](float v) { return num(v * fit.scale + fit.offset.x); };
    auto y = [&](float v) { return num(v * fit.scale + fit.offset.y); };
    std::ostringstream defs, body;
    int gradients = 0;
    const engine::MaterialMap none;
    for (const engine::SpriteShape& s : sprite.shapes()) {
        std::vector<bool> closed;
        // A tenth of a unit: finer than any pixel the icon is shown at.
        const std::vector<engine::Contour> contours = engine::flattenShape(s.geometry, 0.1f, &closed);
        if (contours.empty()) continue;
        const engine::Rect b = engine::contourBounds(contours);
        const engine::Color from = sprite.resolve(s.fill.from, none), to = sprite.resolve(s.fill.to, none);
        std::string fill = "none";
        if (s.fill.kind == engine::FillKind::Solid && from.a > 0) {
            fill = hex(from) + "\" fill-opacity=\"" + num(from.a);
        } else if (s.fill.kind == engine::FillKind::Linear) {
            // As the tessellator spans it: the bounds projected on the direction.
            const float a = s.fill.angle * 3.14159265f / 180.f, dx = std::cos(a), dy = std::sin(a);
            float lo = 1e30f, hi = -1e30f;
            for (float cx : {b.x, b.x + b.w})
                for (float cy : {b.y, b.y + b.h})
                    lo = std::min(lo, cx * dx + cy * dy), hi = std::max(hi, cx * dx + cy * dy);
            const float mx = b.x + b.w / 2, my = b.y + b.h / 2, mid = mx * dx + my * dy;
            const std::string id = "g" + std::to_string(gradients++);
            defs << "<linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\""
                 << x(mx + dx * (lo - mid)) << "\" y1=\"" << y(my + dy * (lo - mid)) << "\" x2=\""
                 << x(mx + dx * (hi - mid)) << "\" y2=\"" << y(my + dy * (hi - mid)) << "\">" << stop(0, from)
                 << stop(1, to) << "</linearGradient>\n";
            fill = "url(#" + id + ")";
        } else if (s.fill.kind == engine::FillKind::Radial) {
            engine::Vec2 c = s.fill.center;
            float r = s.fill.radius;
            if (r <= 0) c = {b.x + b.w / 2, b.y + b.h / 2}, r = std::max(b.w, b.h) / 2;
            const std::string id = "g" + std::to_string(gradients++);
            defs << "<radialGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" cx=\"" << x(c.x) << "\" cy=\""
                 << y(c.y) << "\" r=\"" << num(r * fit.scale) << "\">" << stop(0, from) << stop(1, to)
                 << "</radialGradient>\n";
            fill = "url(#" + id + ")";
        }
        std::string stroke;
        if (s.outline.width > 0) {
            const engine::Color oc =
                s.outline.automatic ? engine::darken(from, s.outline.darken) : sprite.resolve(s.outline.color, none);
            if (oc.a > 0)
                stroke = " stroke=\"" + hex(oc) + "\" stroke-opacity=\"" + num(oc.a) + "\" stroke-width=\"" +
                         num(s.outline.width * fit.scale) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        }
        for (size_t i = 0; i < contours.size(); ++i) {
            const bool filled = closed[i] && s.fill.kind != engine::FillKind::None && fill != "none";
            if (!filled && stroke.empty()) continue;
            std::string d;
            for (size_t k = 0; k < contours[i].size(); ++k)
                d += (k ? " L" : "M") + x(contours[i][k].x) + " " + y(contours[i][k].y);
            if (closed[i]) d += " Z";
            body << "<path d=\"" << d << "\" fill=\"" << (filled ? fill : "none") << "\"" << stroke << "/>\n";
        }
    }
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size << "\" viewBox=\"0 0 "
        << size << " " << size << "\">\n";
    if (gradients) svg << "<defs>\n" << defs.str() << "</defs>\n";
    svg << body.str() << "</svg>\n";
    return svg.str();
}

}  // namespace tools
