#pragma once
// What a frame draws: an ordered list of batches of triangles in canvas pixels (1080 x 1920,
// y down). Renderers draw batches in order and triangles within a batch in order, blending
// each over what is already there, so submission order is painter's order.
// A batch shares one texture (0 = untextured) and one optional clip rectangle; appending with
// a different texture or clip starts a new batch (batches are never reordered or merged across
// others, which would break painter's order). Each mesh (a sprite) gets a batch of its own too,
// so a renderer that keeps what stands still between frames (LayerCache) can tell a sprite that
// moved from its neighbours that did not.
// A cached mesh (addCachedMesh) names its contents, and a batch is its name, transform and
// tint: when this frame's batch at a place is the same as last frame's there, its vertices are
// kept as they stand instead of being written again, and LayerCache compares the names instead
// of the vertices. A still frame then costs little more than walking the scene.
// Helpers apply the current transform of the list's transform stack to every vertex, and the
// current clip (the intersection of pushed clips, as the axis-aligned bounds of each clip rect
// under the transform in force when it was pushed).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Math.h"
#include "engine/render/TextureStore.h"

namespace engine {

struct Vertex {
    Vec2 pos;     // canvas pixels
    Color color;  // straight alpha; multiplies the texture's texel when textured
    Vec2 uv;      // 0..1 across the texture; ignored when untextured
};

// Triangles in some local space, ready to be re-emitted under any transform.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle, each < vertices.size()
    void clear() { vertices.clear(), indices.clear(); }
    bool empty() const { return indices.empty(); }
    size_t triangleCount() const { return indices.size() / 3; }
    // Appends another mesh; its indices are rebased.
    void append(const Mesh& other);
};

// A name for a mesh's contents that no other contents ever get (for the life of the process).
uint64_t newMeshName();

// What a batch of one cached mesh was made of. Two batches with the same source (mesh != 0),
// texture and clip hold the same triangles.
struct MeshSource {
    uint64_t mesh = 0;  // 0: the batch is only its vertices
    Affine2 transform;
    Color tint;
    bool operator==(const MeshSource&) const = default;
};

struct DrawBatch {
    TextureId texture = 0;
    std::optional<Rect> clip;  // canvas pixels; nothing outside is drawn
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    MeshSource source;
};

// clear() keeps the batches' storage for the next frame, so a steady frame allocates nothing.
class DrawList {
public:
    void clear();

    // Transform stack: push composes with the current transform (current * t).
    void pushTransform(const Affine2& t);
    void popTransform();
    const Affine2& transform() const { return transforms_.back(); }

    // Clip stack: the new clip is the intersection with the current one.
    void pushClip(const Rect& r);
    void popClip();
    std::optional<Rect> clip() const { return clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()); }

    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c, TextureId texture = 0);
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    // An axis-aligned (before the transform) filled rectangle.
    void addQuad(const Rect& r, Color color);
    // Four corners in order (tl, tr, br, bl) with their own colours.
    void addQuad(const Vec2 corners[4], const Color colors[4]);
    // A textured rectangle: uv runs from uv0 (top-left) to uv1 (bottom-right).
    void addTexturedQuad(const Rect& r, TextureId texture, Color tint = {}, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
    // Re-emits a mesh under the current transform times `t`.
    void addMesh(const Mesh& mesh, const Affine2& t = Affine2::identity(), TextureId texture = 0);
    // Same, with every vertex colour multiplied by `tint` (fading a cached sprite).
    void addMesh(const Mesh& mesh, const Affine2& t, Color tint, TextureId texture = 0);
    // Same, for a mesh whose contents `name` (from newMeshName) stands for: never the same name
    // for other contents. Kept as it stands when last frame drew the same at this place.
    void addCachedMesh(const Mesh& mesh, uint64_t name, const Affine2& t, Color tint = {1, 1, 1, 1},
                       TextureId texture = 0);

    std::span<const DrawBatch> batches() const { return {batches_.data(), used_}; }
    size_t vertexCount() const;
    size_t triangleCount() const;
    // Batches of cached meshes kept as they stood from last frame, since the list was made.
    uint64_t keptBatches() const { return kept_; }

private:
    DrawBatch& batchFor(TextureId texture, bool mesh = false);
    // `indicesKept`: the batch holds the mesh's indices already (it held the same mesh before).
    void writeMesh(DrawBatch& batch, const Mesh& mesh, const Affine2& t, Color tint, bool indicesKept = false);

    // The first used_ are this frame's; the rest hold last frame's, to be kept or emptied.
    std::vector<DrawBatch> batches_;
    size_t used_ = 0;
    bool sealed_ = false;  // the last batch holds a mesh: the next append starts a new one
    std::vector<Affine2> transforms_ = std::vector<Affine2>(1, Affine2::identity());
    std::vector<Rect> clips_;
    uint64_t kept_ = 0;
};

// Intersection of two rectangles; empty (w = h = 0) when they do not overlap.
Rect intersect(const Rect& a, const Rect& b);
// The axis-aligned bounds of a rectangle under a transform.
Rect transformBounds(const Affine2& t, const Rect& r);

}  // namespace engine
