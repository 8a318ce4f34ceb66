/*
 * Keeps decoded pictures under string handles, so code that can pass only strings can refer to a
 * bitmap until it is released.
 */
#include "engine/native/NativeBitmaps.h"

#include "engine/core/Log.h"

namespace engine {

std::string NativeBitmaps::decodeByteArray(const std::vector<uint8_t>& data, size_t offset, size_t length) {
    // Comparing with data.size() - offset avoids the wrap that offset + length could have: with 10
    // bytes, offset 4 allows a length up to 6.
    if (offset > data.size() || length > data.size() - offset) {
        log::warn("decodeByteArray: bytes ", offset, "..", offset + length, " are outside the ", data.size(), " given");
        return {};
    }
    Bitmap image = decodeImage(data.data() + offset, length);
    if (image.empty()) return {};
    // The counter only goes up, so a released handle is not given to a later picture.
    std::string handle = "bitmap:" + std::to_string(next_++);
    bitmaps_.emplace(handle, std::move(image));
    return handle;
}

const Bitmap* NativeBitmaps::find(std::string_view handle) const {
    auto it = bitmaps_.find(handle);
    return it == bitmaps_.end() ? nullptr : &it->second;
}

void NativeBitmaps::release(std::string_view handle) {
    if (auto it = bitmaps_.find(handle); it != bitmaps_.end()) bitmaps_.erase(it);
}

}  // namespace engine
