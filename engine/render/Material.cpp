#include "engine/render/Material.h"

#include <cstring>
#include <functional>

namespace engine {

namespace {
uint64_t fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}
}  // namespace

bool setShaderParameter(Material& m, std::string_view name, float x) {
    // Either name overwrites the same field, so a second call replaces the shift instead of adding
    // to it.
    if (name != "_HSLAAdjust" && name != "_Hue") return false;
    m.hueShift = x;
    return true;
}

uint64_t materialHash(const MaterialMap& materials) {
    // Sum of per-entry hashes: independent of the map's iteration order.
    uint64_t total = materials.size();
    for (const auto& [slot, m] : materials) {
        uint64_t h = 1469598103934665603ull;
        h = fnv(h, slot.data(), slot.size());
        float values[7] = {m.color.r,  m.color.g,         m.color.b,        m.color.a,
                           m.hueShift, m.textureOffset.x, m.textureOffset.y};
        h = fnv(h, values, sizeof values);
        h = fnv(h, m.texture.data(), m.texture.size());
        total += h * 0x9E3779B97F4A7C15ull + (h >> 29);
    }
    return total;
}

}  // namespace engine
