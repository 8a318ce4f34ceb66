#pragma once
// How a named colour slot of a vector sprite is tinted at draw time (a pet's fur colour, a
// hat's fabric). The slot's colour is hue-shifted, then multiplied by `color` (alpha too), then
// overlaid with the named pattern if `texture` is set (see Pattern.h for the names).
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

struct Material {
    Color color{1, 1, 1, 1};  // multiplies the slot colour, alpha included
    float hueShift = 0;       // degrees, applied before the multiply
    std::string texture;      // a pattern name ("stripes", "dots", ...); empty = plain
    Vec2 textureOffset;       // shifts the pattern, in pattern cells (0.5 = half a cell)
    bool operator==(const Material&) const = default;
};

// Sets a named shader parameter the content uses on a material. Both hue parameters rotate
// the slot's hue by `x` degrees: "_HSLAAdjust" is the vector form (x, 0, 0, 0), "_Hue" the
// float form. Returns false (and changes nothing) for a name the renderer does not know, so
// the caller can say which material asked for it.
bool setShaderParameter(Material& m, std::string_view name, float x);

// Slot name -> material. Slots without an entry keep their default colour.
using MaterialMap = std::unordered_map<std::string, Material>;

// A 64-bit fingerprint of a material map (order independent), for caches.
uint64_t materialHash(const MaterialMap& materials);

}  // namespace engine
