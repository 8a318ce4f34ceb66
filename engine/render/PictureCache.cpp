#include "engine/render/PictureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PictureCache::clear() {
    for (auto& [key, e] : entries_)
        if (e.id) dropped_.push_back(e.id);
    entries_.clear();
    keys_.clear();
    occurrences_.clear();
    pixels_ = 0;
}

void PictureCache::beginFrame(int width, int height) {
    if (width != width_ || height != height_) {
        clear();
        width_ = width, height_ = height;
    }
    ++frame_;
    occurrences_.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (frame_ - e.lastSeen <= kKeepFrames) {
            ++it;
            continue;
        }
        if (e.id) {
            dropped_.push_back(e.id);
            keys_.erase(e.id);
            pixels_ -= long(e.box.x1 - e.box.x0) * (e.box.y1 - e.box.y0);
        }
        it = entries_.erase(it);
    }
}

std::vector<uint64_t> PictureCache::takeDropped() {
    std::vector<uint64_t> out;
    out.swap(dropped_);
    return out;
}

PictureCache::Use PictureCache::use(const DrawBatch& batch, const Affine2& toOutput) {
    if (batch.source.mesh == 0 || batch.texture != 0 || batch.indices.size() < kMinTriangles * 3 ||
        batch.vertices.empty())
        return {};
    const Key key{batch.source.mesh, batch.source.tint, occurrences_[Key{batch.source.mesh, batch.source.tint}]++};
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& e = it->second;
    const bool movingLastFrame = !fresh && e.lastSeen + 1 == frame_;
    e.lastSeen = frame_;
    if (e.id) {
        const Affine2& now = batch.source.transform;
        // From where the picture was drawn to where the sprite is now, in canvas units; its
        // linear part must stay close to none, or the picture is drawn again.
        const Affine2 move = now * e.drawnUnder.inverse();
        const float drift =
            std::max({std::fabs(move.a - 1), std::fabs(move.b), std::fabs(move.c), std::fabs(move.d - 1)});
        if (drift <= kDrift) return {e.id, false, e.box, toOutput * move * toOutput.inverse()};
        // A sprite that keeps turning or growing would be drawn again every frame: then every
        // other frame draws its triangles.
        if (e.lastDrawn + 1 == frame_) return {};
    } else if (!movingLastFrame) {
        return {};
    }

    return drawAnew(key, e, batch, toOutput);
}

PictureCache::Use PictureCache::redraw(uint64_t id, const DrawBatch& batch, const Affine2& toOutput) {
    auto key = keys_.find(id);
    if (key == keys_.end()) return {};
    auto e = entries_.find(key->second);
    return e == entries_.end() ? Use{} : drawAnew(e->first, e->second, batch, toOutput);
}

PictureCache::Use PictureCache::drawAnew(const Key& key, Entry& e, const DrawBatch& batch, const Affine2& toOutput) {
    // The picture's box: the batch's output pixels and one more all round (the edge's fading),
    // within the output, or none (what lies outside would be missing when it moves in).
    const PixelBox box = pixelBounds(batch, toOutput, 1);
    const long area = long(box.x1 - box.x0) * (box.y1 - box.y0);
    const long held = e.id ? long(e.box.x1 - e.box.x0) * (e.box.y1 - e.box.y0) : 0;
    const bool inside = box.x0 >= 0 && box.y0 >= 0 && box.x1 <= width_ && box.y1 <= height_ && area > 0;
    if (!inside || pixels_ - held + area > long(kMaxOutputs) * width_ * height_) {
        if (e.id) {
            dropped_.push_back(e.id);
            keys_.erase(e.id);
            pixels_ -= held;
            e.id = 0;
        }
        return {};
    }
    if (!e.id) keys_[e.id = nextId_++] = key;
    pixels_ += area - held;
    e.drawnUnder = batch.source.transform;
    e.box = box;
    e.lastDrawn = frame_;
    ++redraws_;
    return {e.id, true, box, Affine2::identity()};
}

}  // namespace engine
