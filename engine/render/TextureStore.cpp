/*
 * Keeps bitmaps under numeric ids and raises a version on each update, so a user of an id can tell
 * that its pixels changed. Id 0 is reserved, and looking up an unknown id gives null or version 0.
 */
#include "engine/render/TextureStore.h"

namespace engine {

TextureId TextureStore::add(Bitmap image) {
    TextureId id = next_++;
    if (next_ == 0) next_ = 1;  // after four billion textures, skip the reserved id
    // Versions start at 1, which keeps 0 free to mean an unknown id.
    entries_[id] = Entry{std::move(image), 1};
    return id;
}

bool TextureStore::update(TextureId id, Bitmap image) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return false;
    it->second.image = std::move(image);
    ++it->second.version;
    return true;
}

void TextureStore::remove(TextureId id) { entries_.erase(id); }

const Bitmap* TextureStore::get(TextureId id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second.image;
}

uint64_t TextureStore::version(TextureId id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? 0 : it->second.version;
}

}  // namespace engine
