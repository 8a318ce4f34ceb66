#include "engine/render/SpritePictures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TriangleRaster.h"

namespace engine {

namespace {

// Whether two transforms size and turn alike (their translations aside): a ten-thousandth of an
// output pixel per canvas unit, far below a pixel over any sprite's size.
bool sameLinear(const Affine2& p, const Affine2& q) {
    constexpr float kEps = 1e-4f;
    return std::fabs(p.a - q.a) <= kEps && std::fabs(p.b - q.b) <= kEps && std::fabs(p.c - q.c) <= kEps &&
           std::fabs(p.d - q.d) <= kEps;
}

}  // namespace

void SpritePictures::clear() {
    entries_.clear();
    occurrences_.clear();
    pixels_ = 0;
}

void SpritePictures::drop(Entry& e) {
    if (!e.picture) return;
    pixels_ -= long(e.picture->width) * e.picture->height;
    e.picture.reset();
}

void SpritePictures::beginFrame(int width, int height) {
    if (width != width_ || height != height_) {
        clear();
        width_ = width, height_ = height;
    }
    ++frame_;
    occurrences_.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastSeen <= kKeepFrames) {
            ++it;
            continue;
        }
        drop(it->second);
        it = entries_.erase(it);
    }
}

SpritePictures::Copy SpritePictures::prepare(const DrawBatch& batch, const Affine2& toOutput) {
    if (batch.source.mesh == 0 || batch.texture != 0 || batch.indices.size() < kMinTriangles * 3 ||
        batch.vertices.empty())
        return {};
    const uint32_t tint = batch.source.tint.toRGBA8();
    const Key key{batch.source.mesh, tint, occurrences_[Key{batch.source.mesh, tint}]++};
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& e = it->second;
    const Affine2 now = toOutput * batch.source.transform;
    const bool steadyLastFrame = !fresh && e.lastSeen + 1 == frame_ && sameLinear(e.last, now);
    e.steady = steadyLastFrame ? e.steady + 1 : 0;
    e.lastSeen = frame_;
    e.last = now;
    if (e.picture && sameLinear(e.drawnUnder, now)) {
        if (++e.copies >= 4) e.wait = 1;
        const int dx = static_cast<int>(std::lround(now.tx - e.drawnUnder.tx));
        const int dy = static_cast<int>(std::lround(now.ty - e.drawnUnder.ty));
        return {e.picture.get(), e.x + dx, e.y + dy};
    }
    if (e.picture && e.copies < 2) e.wait = std::min(kMaxWait, e.wait * 2);
    drop(e);  // grown, shrunk or turned: what it shows is no longer the sprite
    if (e.steady < e.wait) return {};
    e.copies = 0;

    // The picture's box: the batch's output pixels and one more all round.
    const PixelBox box = pixelBounds(batch, toOutput, 1);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    const long area = long(w) * h;
    if (w <= 0 || h <= 0 || area > long(width_) * height_ || pixels_ + area > long(kMaxOutputs) * width_ * height_)
        return {};
    e.picture = std::make_unique<Bitmap>(w, h);
    pixels_ += area;
    ++drawn_;
    e.drawnUnder = now;
    e.x = box.x0, e.y = box.y0;
    const PixelBox all{0, 0, w, h};
    const Vec2 origin{float(box.x0), float(box.y0)};
    const auto& v = batch.vertices;
    const auto& idx = batch.indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
        Vertex a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
        a.pos = toOutput.apply(a.pos) - origin, b.pos = toOutput.apply(b.pos) - origin;
        c.pos = toOutput.apply(c.pos) - origin;
        rasterTriangle(*e.picture, a, b, c, nullptr, all, nullptr);
    }
    return {e.picture.get(), e.x, e.y};
}

}  // namespace engine
