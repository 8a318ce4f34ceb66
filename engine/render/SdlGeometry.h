#pragma once
// A draw list's batches as SDL_RenderGeometry takes them: output-space vertices with 8-bit
// colours and int indices. Shared by the window renderer and the atlas of moving sprites.
#include <vector>

#include <SDL.h>

#include "engine/core/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

inline SDL_Color toSdl(const Color& c) {
    const uint32_t v = c.toRGBA8();
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// Appends the batch under `toOutput`, its indices rebased onto what `vertices` held; indices
// out of range are dropped, and a last incomplete triangle with them. Written in place: the
// batches that changed since the last frame come through here every frame.
void appendSdlGeometry(const DrawBatch& batch, const Affine2& toOutput, std::vector<SDL_Vertex>& vertices,
                       std::vector<int>& indices);

}  // namespace engine
