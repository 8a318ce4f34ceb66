#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

// Negative sizes become 0, giving an empty image. The byte count is taken from the clamped
// members, not the arguments.
Bitmap::Bitmap(int w, int h, uint32_t rgba) : width(std::max(w, 0)), height(std::max(h, 0)) {
    // Widening before multiplying keeps the product in size_t, so a large image does not overflow
    // int.
    pixels.resize(static_cast<size_t>(width) * height * 4);
    fill(rgba);
}

uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p = at(x, y);
    // Red lands in the top byte: bytes 255, 128, 0, 255 give 0xFF8000FF.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Reads through pixel(), so a position outside the image gives transparent black.
Color Bitmap::color(int x, int y) const {
    uint32_t v = pixel(x, y);
    return Color::rgb8(int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
}

void Bitmap::fill(uint32_t rgba) {
    uint8_t px[4] = {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
    // The step of 4 relies on the size invariant: pixels always holds whole RGBA groups.
    for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], px, 4);
}

bool savePng(const Bitmap& image, const std::string& path) {
    if (image.empty()) {
        log::error("savePng: ", path, ": the image is empty");
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::error("savePng: ", path, ": ", SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        log::error("savePng: ", path, ": ", IMG_GetError());
        return false;
    }
    return true;
}

namespace {

// Copies any surface into an RGBA8 bitmap; frees `loaded`.
Bitmap toBitmap(SDL_Surface* loaded, const std::string& what) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The source is released before the result is checked, so the failure path leaks nothing.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log::error(what, ": ", SDL_GetError());
        return {};
    }
    Bitmap image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4, while the bitmap has no
    // gaps between rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.at(0, y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// An SDL stream that appends whatever is written to a byte vector (SDL2 has none that grows).
SDL_RWops* growingWriter(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
        // Only "where am I" is asked of a PNG writer; the end is always where it writes.
        auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? Sint64(v->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* b = static_cast<const uint8_t*>(p);
        v->insert(v->end(), b, b + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

Bitmap loadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log::error("loadPng: ", path, ": ", IMG_GetError());
        return {};
    }
    return toBitmap(loaded, "loadPng: " + path);
}

Bitmap decodeImage(const uint8_t* bytes, size_t length) {
    // The upper limit is there because SDL_RWFromConstMem takes its length as an int.
    if (!bytes || length == 0 || length > size_t(INT32_MAX)) {
        log::error("decodeImage: no bytes to decode");
        return {};
    }
    // The final 1 makes SDL_image close the stream, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes, static_cast<int>(length)), 1);
    if (!loaded) {
        log::error("decodeImage: ", IMG_GetError());
        return {};
    }
    return toBitmap(loaded, "decodeImage");
}

std::vector<uint8_t> encodePng(const Bitmap& image, bool opaque) {
    std::vector<uint8_t> out;
    if (image.empty()) {
        log::error("encodePng: the image is empty");
        return out;
    }
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    // Without `opaque`, surface is the same pointer as rgba; with it, a separate 24-bit copy. A
    // failed wrap stays null and reaches the error branch below.
    SDL_Surface* surface = rgba && opaque ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0) : rgba;
    SDL_RWops* rw = surface ? growingWriter(out) : nullptr;
    if (!rw) {
        log::error("encodePng: ", SDL_GetError());
        out.clear();
    } else if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        log::error("encodePng: ", IMG_GetError());
        // Part of the file may already have been written, so it is dropped to keep the result
        // either whole or empty.
        out.clear();
    }
    // The comparison prevents freeing one surface twice when no RGB copy was made.
    if (surface && surface != rgba) SDL_FreeSurface(surface);
    if (rgba) SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine
