#pragma once
// An RGBA8 image in memory: straight (not premultiplied) alpha, rows top to bottom, no padding.
// Invariant: pixels.size() == width * height * 4.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Bitmap {
    int width = 0;   // pixels, >= 0
    int height = 0;  // pixels, >= 0
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t rgba = 0);

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    // 0xRRGGBBAA; (0,0,0,0) outside the image.
    uint32_t pixel(int x, int y) const;
    Color color(int x, int y) const;
    void fill(uint32_t rgba);
};

// Writes a PNG through SDL2_image; logs and returns false on failure.
bool savePng(const Bitmap& image, const std::string& path);
// Reads any image SDL2_image knows into RGBA8; logs and returns an empty image on failure.
Bitmap loadPng(const std::string& path);
// The PNG file's bytes in memory. `opaque` drops the alpha channel (24-bit RGB, as a screen
// capture is); empty, with a log line, on failure.
std::vector<uint8_t> encodePng(const Bitmap& image, bool opaque);
// Any image SDL2_image knows, from bytes in memory, into RGBA8; empty (logged) when the bytes
// are not an image.
Bitmap decodeImage(const uint8_t* bytes, size_t length);

}  // namespace engine
