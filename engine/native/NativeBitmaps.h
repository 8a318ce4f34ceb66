#pragma once
// The desktop's side of the phone's bitmap objects. On the phone the game decodes PNG bytes
// into a bitmap object (the platform's decodeByteArray) and passes that object in a native
// call. Native calls here carry strings, so a decoded bitmap is held here and travels as a
// handle ("bitmap:N"); the caller releases it after the call, as the bridge releases the
// references it took. Installed as an engine service with the native bridge; main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class NativeBitmaps {
public:
    // Decodes bytes [offset, offset + length) of `data`. An empty handle when they are not an
    // image or the range is outside the data (where the phone gives null).
    std::string decodeByteArray(const std::vector<uint8_t>& data, size_t offset, size_t length);
    // The bitmap of a live handle; null for an unknown or released one.
    const Bitmap* find(std::string_view handle) const;
    void release(std::string_view handle);
    size_t held() const { return bitmaps_.size(); }

private:
    std::map<std::string, Bitmap, std::less<>> bitmaps_;
    uint64_t next_ = 1;
};

}  // namespace engine
