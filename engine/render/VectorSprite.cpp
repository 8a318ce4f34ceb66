#include "engine/render/VectorSprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Pattern.h"

namespace engine {

namespace {

using nlohmann::json;

// Gives each sprite that parse() builds its own id, also when files are parsed on several threads.
std::atomic<uint64_t> nextSpriteId{1};

// Collects errors for one file; `ok` turns false on the first one for the current shape.
struct Parser {
    // These are references, so the source, error list and slot map must outlive the parser.
    // parse() goes on filling the slot map after it has made the parser, and colorRef() sees those
    // entries.
    const std::string& source;
    std::vector<std::string>& errors;
    const std::map<std::string, Color>& slots;
    bool ok = true;

    // Does not stop the parse: readers go on with a fallback value, so one pass can report several
    // errors of a shape, and the cleared flag makes shape() drop it at the end.
    void fail(const std::string& path, const std::string& message) {
        errors.push_back(source + ": " + path + ": " + message);
        ok = false;
    }

    float number(const json& j, const std::string& path, float fallback = 0) {
        if (!j.is_number()) {
            fail(path, "expected a number");
            return fallback;
        }
        // Read as a double first: a double beyond float's range converted to float is undefined.
        const double d = j.get<double>();
        // A number such as 1e39 is a valid double but above the largest float (about 3.4e38), so
        // it is refused here before the cast.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            fail(path, "not a finite number");
            return fallback;
        }
        return static_cast<float>(d);
    }

    Vec2 vec2(const json& j, const std::string& path) {
        if (!j.is_array() || j.size() != 2) {
            fail(path, "expected [x, y]");
            return {};
        }
        return {number(j[0], path + "[0]"), number(j[1], path + "[1]")};
    }

    std::vector<Vec2> points(const json& j, const std::string& path) {
        std::vector<Vec2> pts;
        if (!j.is_array()) {
            fail(path, "expected an array of [x, y]");
            return pts;
        }
        // A bad point still takes its place in the list, so the index in each error path is the
        // index in the JSON.
        for (size_t i = 0; i < j.size(); ++i) pts.push_back(vec2(j[i], path + "[" + std::to_string(i) + "]"));
        return pts;
    }

    // "#RRGGBB[AA]" literal or a slot name; an object {"color": ..., "lightness": d} shades it.
    ColorRef colorRef(const json& j, const std::string& path) {
        ColorRef ref;
        if (j.is_object() && j.contains("color")) {
            ref = colorRef(j["color"], path + ".color");
            // Replaces the lightness that a nested colour object may have set; the two are not
            // added up.
            if (j.contains("lightness")) ref.lightness = number(j["lightness"], path + ".lightness");
            return ref;
        }
        if (!j.is_string()) {
            fail(path, "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or a slot name");
            return ref;
        }
        std::string s = j.get<std::string>();
        // A leading '#' settles it as a literal, so a slot whose name starts with '#' cannot be
        // referred to.
        if (!s.empty() && s[0] == '#') {
            if (auto c = parseHexColor(s)) ref.literal = *c;
            else fail(path, "bad colour \"" + s + "\"");
        } else if (slots.count(s)) {
            // Stores the name and not the slot's colour, so that resolve() can apply the material
            // chosen at draw time.
            ref.slot = s;
        } else {
            fail(path, "unknown slot \"" + s + "\" (declare it under \"slots\")");
        }
        return ref;
    }

    SpriteFill fill(const json& j, const std::string& path) {
        SpriteFill f;
        if (j.is_null()) {
            f.kind = FillKind::None;
            return f;
        }
        // The order of the tests decides when keys are mixed: "linear" wins over "radial", and
        // both win over "shade". What is left, including an object with just "color" and
        // "lightness", is read as a solid colour.
        if (j.is_object() && (j.contains("linear") || j.contains("radial"))) {
            bool linear = j.contains("linear");
            const json& stops = linear ? j["linear"] : j["radial"];
            std::string sp = path + (linear ? ".linear" : ".radial");
            if (!stops.is_array() || stops.size() != 2) {
                fail(sp, "expected two colours [from, to]");
                return f;
            }
            f.kind = linear ? FillKind::Linear : FillKind::Radial;
            f.from = colorRef(stops[0], sp + "[0]");
            f.to = colorRef(stops[1], sp + "[1]");
            if (j.contains("angle")) f.angle = number(j["angle"], path + ".angle", 90);
            if (j.contains("center")) f.center = vec2(j["center"], path + ".center");
            if (j.contains("radius")) f.radius = number(j["radius"], path + ".radius");
            return f;
        }
        if (j.is_object() && j.contains("shade")) {
            // The house look: a top-to-bottom gradient `shade` lightness apart, lighter on top.
            ColorRef base = colorRef(j.contains("color") ? j["color"] : json(), path + ".color");
            float shade = number(j["shade"], path + ".shade", 0.08f);
            f.kind = FillKind::Linear;
            f.from = base, f.to = base;
            // Half the difference goes each way, on top of any lightness the base has: a shade of
            // 0.08 on a base of 0.1 gives 0.14 and 0.06.
            f.from.lightness += shade / 2, f.to.lightness -= shade / 2;
            return f;
        }
        f.kind = FillKind::Solid;
        f.from = colorRef(j, path);
        return f;
    }

    SpriteOutline outline(const json& j, const std::string& path) {
        SpriteOutline o;
        if (j.is_number()) {
            o.width = number(j, path);
        } else if (j.is_object()) {
            if (j.contains("width")) o.width = number(j["width"], path + ".width");
            else fail(path + ".width", "missing");
            // The plain string "auto" is caught before colorRef(), which would look it up as a
            // slot name. Any other colour turns the automatic mode off.
            if (j.contains("color") && !(j["color"].is_string() && j["color"] == "auto")) {
                o.automatic = false;
                o.color = colorRef(j["color"], path + ".color");
            }
            if (j.contains("darken")) o.darken = std::clamp(number(j["darken"], path + ".darken"), 0.f, 1.f);
        } else {
            fail(path, "expected a width or {\"width\", \"color\", \"darken\"}");
        }
        if (o.width < 0) fail(path, "negative width");
        return o;
    }

    PathCommand command(const json& j, const std::string& path) {
        if (!j.is_array() || j.empty() || !j[0].is_string()) {
            fail(path, "expected [\"M\"|\"L\"|\"Q\"|\"C\"|\"Z\", numbers...]");
            return closePath();
        }
        std::string op = j[0].get<std::string>();
        struct Row {
            const char* name;
            PathCommand::Op op;
            size_t numbers;
        };
        static constexpr Row kOps[] = {{"M", PathCommand::Op::MoveTo, 2},
                                       {"L", PathCommand::Op::LineTo, 2},
                                       {"Q", PathCommand::Op::QuadTo, 4},
                                       {"C", PathCommand::Op::CubicTo, 6},
                                       {"Z", PathCommand::Op::Close, 0}};
        for (const Row& row : kOps) {
            if (op != row.name) continue;
            if (j.size() != row.numbers + 1) {
                fail(path, "\"" + op + "\" takes " + std::to_string(row.numbers) + " numbers");
                return closePath();
            }
            PathCommand c{row.op, {}};
            for (size_t k = 0; k < row.numbers / 2; ++k)
                c.p[k] = {number(j[1 + 2 * k], path), number(j[2 + 2 * k], path)};
            return c;
        }
        fail(path + "[0]", "unknown path command \"" + op + "\"");
        return closePath();
    }

    std::optional<SpriteShape> shape(const json& j, const std::string& path) {
        ok = true;
        if (!j.is_object()) {
            fail(path, "expected an object");
            return std::nullopt;
        }
        if (!j.contains("type") || !j["type"].is_string()) {
            fail(path + ".type", "missing (ellipse, circle, roundedRect, polygon, path, line)");
            return std::nullopt;
        }
        std::string type = j["type"].get<std::string>();
        SpriteShape s;
        auto need = [&](const char* key) -> const json& {
            static const json null;
            if (!j.contains(key)) {
                fail(path + "." + key, "missing");
                return null;
            }
            return j[key];
        };
        VectorShape& g = s.geometry;
        if (type == "ellipse" || type == "circle") {
            g.kind = ShapeKind::Ellipse;
            g.center = vec2(need("center"), path + ".center");
            const json& r = need("radius");
            if (r.is_array()) g.radii = vec2(r, path + ".radius");
            else {
                float v = number(r, path + ".radius");
                g.radii = {v, v};
            }
            if (g.radii.x <= 0 || g.radii.y <= 0) fail(path + ".radius", "must be positive");
        } else if (type == "roundedRect" || type == "rect") {
            g.kind = ShapeKind::RoundedRect;
            const json& r = need("rect");
            if (!r.is_array() || r.size() != 4) fail(path + ".rect", "expected [x, y, width, height]");
            else
                g.rect = {number(r[0], path + ".rect[0]"), number(r[1], path + ".rect[1]"),
                          number(r[2], path + ".rect[2]"), number(r[3], path + ".rect[3]")};
            if (j.contains("radius")) {
                const json& rad = j["radius"];
                if (rad.is_array() && rad.size() == 4)
                    for (int k = 0; k < 4; ++k)
                        g.corners[k] = number(rad[k], path + ".radius[" + std::to_string(k) + "]");
                else if (rad.is_number()) std::fill(g.corners, g.corners + 4, number(rad, path + ".radius"));
                else fail(path + ".radius", "expected a number or [topLeft, topRight, bottomRight, bottomLeft]");
            }
        } else if (type == "polygon") {
            g.kind = ShapeKind::Polygon;
            g.points = points(need("points"), path + ".points");
            if (ok && g.points.size() < 3) fail(path + ".points", "needs at least 3 points");
        } else if (type == "path") {
            g.kind = ShapeKind::Path;
            const json& d = need("d");
            if (d.is_array())
                for (size_t k = 0; k < d.size(); ++k)
                    g.path.push_back(command(d[k], path + ".d[" + std::to_string(k) + "]"));
            else if (!d.is_null()) fail(path + ".d", "expected an array of commands");
            g.closed = !j.contains("closed") || (j["closed"].is_boolean() && j["closed"].get<bool>());
        } else if (type == "line") {
            g.kind = ShapeKind::Polyline;
            g.points = points(need("points"), path + ".points");
            g.closed = j.contains("closed") && j["closed"].is_boolean() && j["closed"].get<bool>();
        } else {
            fail(path + ".type", "unknown shape type \"" + type + "\"");
            return std::nullopt;
        }
        bool stroked = g.kind == ShapeKind::Polyline || (g.kind == ShapeKind::Path && !g.closed);
        if (stroked) {
            // A stroke: "width" and "color" (a slot or literal).
            s.fill.kind = FillKind::None;
            s.outline.width = j.contains("width") ? number(j["width"], path + ".width") : 0;
            if (s.outline.width <= 0) fail(path + ".width", "a line needs a positive width");
            s.outline.automatic = false;
            s.outline.color = colorRef(need("color"), path + ".color");
        } else {
            s.fill =
                j.contains("fill") ? fill(j["fill"], path + ".fill") : SpriteFill{FillKind::None, {}, {}, 90, {}, 0};
            if (j.contains("outline")) s.outline = outline(j["outline"], path + ".outline");
            if (s.fill.kind == FillKind::None && s.outline.automatic && s.outline.width > 0)
                fail(path + ".outline.color", "an automatic outline needs a fill to darken");
        }
        if (j.contains("part")) {
            if (j["part"].is_string()) s.part = j["part"].get<std::string>();
            else fail(path + ".part", "expected a string");
        }
        if (j.contains("order")) {
            if (j["order"].is_number_integer()) s.order = j["order"].get<int>();
            else fail(path + ".order", "expected an integer");
        }
        if (!ok) return std::nullopt;
        return s;
    }
};

}  // namespace

std::optional<VectorSprite> VectorSprite::parse(const std::string& text, const std::string& source,
                                                std::vector<std::string>& errors) {
    json root = json::parse(text, nullptr, false, true);
    if (root.is_discarded()) {
        // Parse again with exceptions on, only to get the position of the syntax error.
        std::string why = "not valid JSON";
        try {
            json again = json::parse(text, nullptr, true, true);
            (void)again;
        } catch (const json::exception& e) { why = e.what(); }
        errors.push_back(source + ": " + why);
        return std::nullopt;
    }
    if (!root.is_object()) {
        errors.push_back(source + ": (root): expected an object");
        return std::nullopt;
    }
    VectorSprite sprite;
    sprite.id_ = nextSpriteId++;
    sprite.name_ = std::filesystem::path(source).stem().string();
    std::map<std::string, Color> slots;
    Parser p{source, errors, slots};
    if (root.contains("name")) {
        if (root["name"].is_string()) sprite.name_ = root["name"].get<std::string>();
        else p.fail("name", "expected a string");
    }
    if (root.contains("slots")) {
        if (!root["slots"].is_object()) p.fail("slots", "expected an object of name: \"#RRGGBB\"");
        else
            for (auto& [key, value] : root["slots"].items()) {
                auto c = value.is_string() ? parseHexColor(value.get<std::string>()) : std::nullopt;
                if (c) slots[key] = *c;
                else p.fail("slots." + key, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
            }
    }
    if (!root.contains("shapes") || !root["shapes"].is_array()) {
        errors.push_back(source + ": shapes: missing or not an array");
        return std::nullopt;
    }
    const json& shapes = root["shapes"];
    for (size_t i = 0; i < shapes.size(); ++i)
        if (auto s = p.shape(shapes[i], "shapes[" + std::to_string(i) + "]")) sprite.shapes_.push_back(std::move(*s));
    std::stable_sort(sprite.shapes_.begin(), sprite.shapes_.end(),
                     [](const SpriteShape& a, const SpriteShape& b) { return a.order < b.order; });
    sprite.slots_ = std::move(slots);
    // Bounds from a coarse flattening; outlines reach half their width outside.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const SpriteShape& s : sprite.shapes_) {
        Rect b = contourBounds(flattenShape(s.geometry, 1.f));
        float pad = s.outline.width / 2;
        if (b.w <= 0 && b.h <= 0) continue;
        x0 = std::min(x0, b.x - pad), y0 = std::min(y0, b.y - pad);
        x1 = std::max(x1, b.x + b.w + pad), y1 = std::max(y1, b.y + b.h + pad);
    }
    if (x0 <= x1) sprite.bounds_ = {x0, y0, x1 - x0, y1 - y0};
    return sprite;
}

// The path doubles as the source, so it prefixes every error message and supplies the default
// name.
std::optional<VectorSprite> VectorSprite::loadFile(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot open the file");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, errors);
}

// Returns the first match in drawing order when several shapes share a part. The pointer leads
// into shapes_, so it does not outlive the sprite or an assignment to it.
const SpriteShape* VectorSprite::findPart(const std::string& part) const {
    for (const SpriteShape& s : shapes_)
        if (s.part == part) return &s;
    return nullptr;
}

// Works in a fixed order: the slot's own colour, the material's hue shift, its colour multiplied
// in, and the lightness last. A slot without a material keeps its declared colour. Because
// lightness comes after the material, the two ends of a "shade" gradient stay apart when a
// material recolours the slot.
Color VectorSprite::resolve(const ColorRef& ref, const MaterialMap& materials) const {
    Color c = ref.literal;
    if (!ref.slot.empty()) {
        auto slot = slots_.find(ref.slot);
        c = slot == slots_.end() ? Color{1, 0, 1, 1} : slot->second;
        auto m = materials.find(ref.slot);
        if (m != materials.end()) c = multiply(hueShift(c, m->second.hueShift), m->second.color);
    }
    if (ref.lightness != 0) c = shiftLightness(c, ref.lightness);
    return c;
}

void VectorSprite::tessellate(const MaterialMap& materials, const TessellationOptions& o, Mesh& out) const {
    float scale = std::max(o.pixelScale, 1e-4f);
    for (const SpriteShape& s : shapes_) {
        std::vector<bool> closed;
        std::vector<Contour> contours = flattenShape(s.geometry, o.tolerance / scale, &closed);
        if (contours.empty()) continue;
        Color fillColor = resolve(s.fill.from, materials);
        if (s.fill.kind != FillKind::None) {
            Fill f{s.fill.kind, fillColor, resolve(s.fill.to, materials), s.fill.angle, s.fill.center, s.fill.radius};
            Rect bounds = contourBounds(contours);
            flattenForRadialFan(s.geometry, f, o.tolerance / scale, contours, closed, bounds);
            const Material* material = nullptr;
            if (auto m = materials.find(s.fill.from.slot); !s.fill.from.slot.empty() && m != materials.end())
                material = &m->second;
            for (size_t i = 0; i < contours.size(); ++i) {
                if (!closed[i]) continue;
                tessellateFill(contours[i], f, bounds, o, out);
                if (material && !material->texture.empty() &&
                    !addPattern(material->texture, contours[i], fillColor, material->textureOffset, o, out))
                    log::warn("sprite ", name_, ": unknown pattern \"", material->texture, "\" on slot ",
                              s.fill.from.slot);
            }
        }
        if (s.outline.width > 0) {
            Color oc = s.outline.automatic ? darken(fillColor, s.outline.darken) : resolve(s.outline.color, materials);
            for (size_t i = 0; i < contours.size(); ++i)
                tessellateStroke(contours[i], closed[i], s.outline.width, oc, o, out);
        }
    }
}

}  // namespace engine
