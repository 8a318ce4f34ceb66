#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

using namespace engine;

namespace {

// A small mesh in local units: two triangles with their own colours, split along one diagonal
// or the other (so that two meshes differ in their indices as well).
Mesh square(float shade, bool otherDiagonal = false) {
    Mesh m;
    for (Vec2 p : {Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}})
        m.vertices.push_back({p, {shade, 0.5f, 0.25f, 1}, {}});
    m.indices = otherDiagonal ? std::vector<uint32_t>{0, 1, 3, 1, 2, 3} : std::vector<uint32_t>{0, 1, 2, 0, 2, 3};
    return m;
}

// One thing a frame draws.
struct Op {
    enum Kind { Cached, Plain, Quad, Clipped } kind;
    int mesh = 0;  // which of the meshes
    float x = 0;
    Color tint{1, 1, 1, 1};
    TextureId texture = 0;
};

void draw(DrawList& list, const std::vector<Op>& frame, const Mesh (&meshes)[2], const uint64_t (&names)[2]) {
    for (const Op& op : frame) {
        const Affine2 at = Affine2::translate({op.x, 5});
        switch (op.kind) {
            case Op::Cached: list.addCachedMesh(meshes[op.mesh], names[op.mesh], at, op.tint, op.texture); break;
            case Op::Plain: list.addMesh(meshes[op.mesh], at, op.tint, op.texture); break;
            case Op::Quad: list.addQuad({op.x, 0, 4, 4}, op.tint); break;
            case Op::Clipped:
                list.pushClip({0, 0, 50, 50});
                list.addCachedMesh(meshes[op.mesh], names[op.mesh], at, op.tint, op.texture);
                list.popClip();
                break;
        }
    }
}

std::string describe(const DrawList& list) {
    std::string s;
    for (const DrawBatch& b : list.batches()) {
        s += "[t" + std::to_string(b.texture) + (b.clip ? " clipped" : "");
        for (const Vertex& v : b.vertices)
            s +=
                " " + std::to_string(v.pos.x) + "," + std::to_string(v.pos.y) + ":" + std::to_string(v.color.toRGBA8());
        for (uint32_t i : b.indices) s += " " + std::to_string(i);
        s += "]";
    }
    return s;
}

}  // namespace

// A list drawn into frame after frame keeps the batches that stand as they were, and holds
// exactly what a fresh list would each frame: whatever moved, was tinted, changed texture or
// clip, changed places or took a kept batch's place.
TEST(DrawList, AKeptBatchIsWhatAFreshListWouldHold) {
    const Mesh meshes[2] = {square(0.2f), square(0.8f, true)};
    const uint64_t names[2] = {newMeshName(), newMeshName()};
    const Color half{1, 1, 1, 0.5f};
    struct Frame {
        const char* what;
        std::vector<Op> ops;
        uint64_t kept;  // batches kept from the frame before
    };
    const std::vector<Frame> frames = {
        {"first", {{Op::Cached, 0, 0}, {Op::Quad, 0, 1}, {Op::Cached, 1, 20}, {Op::Plain, 0, 40}}, 0},
        {"the same", {{Op::Cached, 0, 0}, {Op::Quad, 0, 1}, {Op::Cached, 1, 20}, {Op::Plain, 0, 40}}, 2},
        {"the second moved", {{Op::Cached, 0, 0}, {Op::Quad, 0, 1}, {Op::Cached, 1, 21}, {Op::Plain, 0, 40}}, 1},
        {"tinted", {{Op::Cached, 0, 0, half}, {Op::Quad, 0, 1}, {Op::Cached, 1, 21}, {Op::Plain, 0, 40}}, 1},
        {"textured", {{Op::Cached, 0, 0, half, 3}, {Op::Quad, 0, 1}, {Op::Cached, 1, 21}, {Op::Plain, 0, 40}}, 1},
        {"clipped", {{Op::Clipped, 0, 0, half, 3}, {Op::Quad, 0, 1}, {Op::Cached, 1, 21}, {Op::Plain, 0, 40}}, 1},
        {"a quad where a mesh stood", {{Op::Quad, 0, 7}, {Op::Quad, 0, 1}, {Op::Cached, 1, 21}, {Op::Plain, 0, 40}}, 0},
        {"the meshes change places", {{Op::Cached, 1, 21}, {Op::Quad, 0, 1}, {Op::Cached, 0, 0}}, 0},
        {"one more in front", {{Op::Cached, 0, 9}, {Op::Cached, 1, 21}, {Op::Quad, 0, 1}, {Op::Cached, 0, 0}}, 0},
        {"fewer", {{Op::Cached, 0, 9}}, 1},
        // The batches past the last frame's end still hold what they held the frame before.
        {"the rest back", {{Op::Cached, 0, 9}, {Op::Cached, 1, 21}, {Op::Quad, 0, 1}, {Op::Cached, 0, 0}}, 3},
    };
    DrawList reused;
    for (const Frame& f : frames) {
        const uint64_t before = reused.keptBatches();
        reused.clear();
        draw(reused, f.ops, meshes, names);
        DrawList fresh;
        draw(fresh, f.ops, meshes, names);
        EXPECT_EQ(describe(reused), describe(fresh)) << f.what;
        EXPECT_EQ(reused.keptBatches() - before, f.kept) << f.what;
    }
}
