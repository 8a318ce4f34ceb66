#pragma once
// A vector sprite loaded from content: named colour slots with default colours and a list of
// shapes in local coordinates (y down, origin = the sprite's pivot). Shapes are kept sorted by
// their `order` (stable, so file order breaks ties). Fills and outlines refer to slots or to
// literal colours; slots are tinted by materials at draw time.
// The file format is documented in docs/art-format.md.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Tessellator.h"
#include "engine/render/VectorShape.h"

namespace engine {

// A colour that is either a slot (tinted by its material) or a literal.
struct ColorRef {
    std::string slot;  // empty = literal
    Color literal;
    float lightness = 0;  // added to HSL lightness after tinting, −1..1 (shading)
};

struct SpriteFill {
    FillKind kind = FillKind::Solid;
    ColorRef from, to;  // solid uses `from`
    float angle = 90;   // linear: degrees, 90 = top→bottom
    Vec2 center;        // radial: local units
    float radius = 0;   // radial: local units, 0 = from the bounds
};

struct SpriteOutline {
    float width = 0;        // local units, 0 = none
    bool automatic = true;  // a darker shade of the fill's first colour
    float darken = 0.25f;   // automatic only: 0..1
    ColorRef color;         // when not automatic
};

struct SpriteShape {
    std::string part;      // optional part id, e.g. "leftEye"
    int order = 0;         // drawing order inside the sprite, lower first
    VectorShape geometry;  // fill and outline colours are resolved at draw time
    SpriteFill fill;
    SpriteOutline outline;
};

class VectorSprite {
public:
    // Parses sprite JSON (comments allowed). Every problem is appended to `errors` as
    // "SOURCE: json.path: message"; a shape with an error is skipped, the rest still load.
    // nullopt only when the text is not a sprite at all (not JSON, no shapes array).
    static std::optional<VectorSprite> parse(const std::string& text, const std::string& source,
                                             std::vector<std::string>& errors);
    static std::optional<VectorSprite> loadFile(const std::string& path, std::vector<std::string>& errors);

    const std::string& name() const { return name_; }
    const std::map<std::string, Color>& slots() const { return slots_; }
    const std::vector<SpriteShape>& shapes() const { return shapes_; }
    const SpriteShape* findPart(const std::string& part) const;
    // Local bounds of all shapes' geometry (outline widths included).
    Rect bounds() const { return bounds_; }
    // Unique per parsed sprite; caches key on it.
    uint64_t id() const { return id_; }

    // The colour a reference resolves to under the given materials.
    Color resolve(const ColorRef& ref, const MaterialMap& materials) const;
    // Appends the whole sprite's triangles in local coordinates.
    void tessellate(const MaterialMap& materials, const TessellationOptions& options, Mesh& out) const;

private:
    std::string name_;
    std::map<std::string, Color> slots_;
    std::vector<SpriteShape> shapes_;
    Rect bounds_;
    uint64_t id_ = 0;
};

}  // namespace engine
