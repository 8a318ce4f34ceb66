#include "engine/render/DrawList.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

uint64_t newMeshName() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Mesh::append(const Mesh& other) {
    uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    indices.reserve(indices.size() + other.indices.size());
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect transformBounds(const Affine2& t, const Rect& r) {
    Vec2 p[4] = {t.apply({r.x, r.y}), t.apply({r.x + r.w, r.y}), t.apply({r.x + r.w, r.y + r.h}),
                 t.apply({r.x, r.y + r.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The batches keep their contents: the next frame's batch at the same place may be the same.
void DrawList::clear() {
    used_ = 0;
    sealed_ = false;
    transforms_.assign(1, Affine2::identity());
    clips_.clear();
}

void DrawList::pushTransform(const Affine2& t) { transforms_.push_back(transforms_.back() * t); }

void DrawList::popTransform() {
    if (transforms_.size() > 1) transforms_.pop_back();
    else log::warn("DrawList: popTransform without a matching push");
}

void DrawList::pushClip(const Rect& r) {
    Rect c = transformBounds(transform(), r);
    if (!clips_.empty()) c = intersect(clips_.back(), c);
    clips_.push_back(c);
}

void DrawList::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    else log::warn("DrawList: popClip without a matching push");
}

DrawBatch& DrawList::batchFor(TextureId texture, bool mesh) {
    auto current = clip();
    const bool fresh =
        used_ == 0 || sealed_ || mesh || batches_[used_ - 1].texture != texture || batches_[used_ - 1].clip != current;
    sealed_ = mesh;
    if (fresh) {
        if (used_ == batches_.size()) batches_.emplace_back();
        DrawBatch& b = batches_[used_++];
        b.texture = texture;
        b.clip = current;
        // A mesh's batch is sized to the mesh by writeMesh: what it held last frame (often a
        // mesh of the same size, moved) is overwritten, not constructed again.
        if (!mesh) {
            b.vertices.clear();
            b.indices.clear();
        }
        b.source = {};
    }
    return batches_[used_ - 1];
}

void DrawList::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c, TextureId texture) {
    DrawBatch& batch = batchFor(texture);
    const Affine2& t = transform();
    uint32_t base = static_cast<uint32_t>(batch.vertices.size());
    for (const Vertex* v : {&a, &b, &c}) batch.vertices.push_back({t.apply(v->pos), v->color, v->uv});
    batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2});
}

void DrawList::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    addTriangle(Vertex{a, color, {}}, Vertex{b, color, {}}, Vertex{c, color, {}});
}

void DrawList::addQuad(const Rect& r, Color color) {
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    Color colors[4] = {color, color, color, color};
    addQuad(corners, colors);
}

void DrawList::addQuad(const Vec2 corners[4], const Color colors[4]) {
    DrawBatch& batch = batchFor(0);
    const Affine2& t = transform();
    uint32_t base = static_cast<uint32_t>(batch.vertices.size());
    for (int i = 0; i < 4; ++i) batch.vertices.push_back({t.apply(corners[i]), colors[i], {}});
    batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawList::addTexturedQuad(const Rect& r, TextureId texture, Color tint, Vec2 uv0, Vec2 uv1) {
    DrawBatch& batch = batchFor(texture);
    const Affine2& t = transform();
    uint32_t base = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.push_back({t.apply({r.x, r.y}), tint, uv0});
    batch.vertices.push_back({t.apply({r.x + r.w, r.y}), tint, {uv1.x, uv0.y}});
    batch.vertices.push_back({t.apply({r.x + r.w, r.y + r.h}), tint, uv1});
    batch.vertices.push_back({t.apply({r.x, r.y + r.h}), tint, {uv0.x, uv1.y}});
    batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawList::addMesh(const Mesh& mesh, const Affine2& local, TextureId texture) {
    addMesh(mesh, local, {1, 1, 1, 1}, texture);
}

void DrawList::addMesh(const Mesh& mesh, const Affine2& local, Color tint, TextureId texture) {
    if (mesh.empty()) return;
    writeMesh(batchFor(texture, true), mesh, transform() * local, tint);
}

void DrawList::addCachedMesh(const Mesh& mesh, uint64_t name, const Affine2& local, Color tint, TextureId texture) {
    if (mesh.empty()) return;
    const Affine2 t = transform() * local;
    const MeshSource source{name, t, tint};
    // A mesh always starts a batch, so this frame's batch goes where batches_[used_] stands.
    if (name != 0 && used_ < batches_.size()) {
        const DrawBatch& there = batches_[used_];
        if (there.source == source && there.texture == texture && there.clip == clip()) {
            ++used_, ++kept_;
            sealed_ = true;
            return;
        }
    }
    // The batch there held this mesh last frame (moved since): its indices are the mesh's already.
    const bool sameMesh = name != 0 && used_ < batches_.size() && batches_[used_].source.mesh == name;
    DrawBatch& batch = batchFor(texture, true);
    writeMesh(batch, mesh, t, tint, sameMesh);
    batch.source = source;
}

// Written in place (resize, then a plain loop): most of a frame's draw list is cached meshes,
// and push_back per vertex was most of building it. The batch is the mesh's own (a mesh always
// starts one), so it holds this mesh alone.
void DrawList::writeMesh(DrawBatch& batch, const Mesh& mesh, const Affine2& t, Color tint, bool indicesKept) {
    batch.vertices.resize(mesh.vertices.size());
    Vertex* out = batch.vertices.data();
    if (tint == Color{1, 1, 1, 1}) {
        for (const Vertex& v : mesh.vertices) *out++ = {t.apply(v.pos), v.color, v.uv};
    } else {
        for (const Vertex& v : mesh.vertices)
            *out++ = {
                t.apply(v.pos), {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a}, v.uv};
    }
    // The indices are the mesh's own, the batch holding nothing else.
    if (!indicesKept) batch.indices.assign(mesh.indices.begin(), mesh.indices.end());
}

size_t DrawList::vertexCount() const {
    size_t n = 0;
    for (auto& b : batches()) n += b.vertices.size();
    return n;
}

size_t DrawList::triangleCount() const {
    size_t n = 0;
    for (auto& b : batches()) n += b.indices.size() / 3;
    return n;
}

}  // namespace engine
