/*
 * Appends a batch's transformed vertices and rebased indices to shared arrays, so several batches
 * can go out in one call.
 */
#include "engine/render/SdlGeometry.h"

namespace engine {

void appendSdlGeometry(const DrawBatch& batch, const Affine2& toOutput, std::vector<SDL_Vertex>& vertices,
                       std::vector<int>& indices) {
    // Taken before the resize: with 10 vertices held, the batch's index 2 becomes 12.
    const int base = static_cast<int>(vertices.size());
    vertices.resize(vertices.size() + batch.vertices.size());
    SDL_Vertex* out = vertices.data() + base;
    for (const Vertex& v : batch.vertices) {
        const Vec2 p = toOutput.apply(v.pos);
        *out++ = {{p.x, p.y}, toSdl(v.color), {v.uv.x, v.uv.y}};
    }
    const size_t first = indices.size();
    indices.resize(first + batch.indices.size());
    int* index = indices.data() + first;
    for (uint32_t i : batch.indices)
        if (i < batch.vertices.size()) *index++ = base + static_cast<int>(i);
    // Trims to the indices written, in whole triangles: 8 become 6.
    indices.resize(first + (index - (indices.data() + first)) / 3 * 3);
}

}  // namespace engine
