#pragma once
// What a frame draws: an ordered list of batches of triangles in canvas pixels (1080 x 1920,
// y down). Renderers draw batches in order and triangles within a batch in order, blending
// each over what is already there, so submission order is painter's order.
// A batch shares one texture (0 = untextured) and one optional clip rectangle; appending with
// a different texture or clip starts a new batch (batches are never reordered or merged across
// others, which would break painter's order). Each mesh (a sprite) gets a batch of its own too,
// so a renderer that keeps what stands still between frames (LayerCache) can tell a sprite that
// moved from its neighbours that did not.
// Helpers apply the current transform of the list's transform stack to every vertex, and the
// current clip (the intersection of pushed clips, as the axis-aligned bounds of each clip rect
// under the transform in force when it was pushed).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Affine2.h"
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

struct DrawBatch {
    TextureId texture = 0;
    std::optional<Rect> clip;  // canvas pixels; nothing outside is drawn
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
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

    std::span<const DrawBatch> batches() const { return {batches_.data(), used_}; }
    size_t vertexCount() const;
    size_t triangleCount() const;

private:
    DrawBatch& batchFor(TextureId texture, bool mesh = false);
    static void appendIndices(DrawBatch& batch, const Mesh& mesh, uint32_t base);

    std::vector<DrawBatch> batches_;  // the first used_ are this frame's; the rest wait, emptied
    size_t used_ = 0;
    bool sealed_ = false;  // the last batch holds a mesh: the next append starts a new one
    std::vector<Affine2> transforms_{Affine2::identity()};
    std::vector<Rect> clips_;
};

// Intersection of two rectangles; empty (w = h = 0) when they do not overlap.
Rect intersect(const Rect& a, const Rect& b);
// The axis-aligned bounds of a rectangle under a transform.
Rect transformBounds(const Affine2& t, const Rect& r);

}  // namespace engine
