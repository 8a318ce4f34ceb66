#pragma once
// Images that draw lists refer to by TextureId (text rasterisations, generated patterns).
// Renderers read images from here; each change bumps the image's version so a GPU backend knows
// when to upload again. Id 0 is never used: it means "untextured" in a draw list.
#include <cstdint>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace engine {

using TextureId = uint32_t;

class TextureStore {
public:
    TextureId add(Bitmap image);
    // Replaces the image of a live id (bumps its version); false for an unknown id.
    bool update(TextureId id, Bitmap image);
    void remove(TextureId id);
    // Null for id 0 or an unknown id.
    const Bitmap* get(TextureId id) const;
    // 0 for an unknown id; otherwise starts at 1 and grows with every update.
    uint64_t version(TextureId id) const;
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Bitmap image;
        uint64_t version = 1;
    };
    std::unordered_map<TextureId, Entry> entries_;
    TextureId next_ = 1;
};

}  // namespace engine
