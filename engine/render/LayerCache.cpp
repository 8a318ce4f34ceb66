#include "engine/render/LayerCache.h"

#include <cstring>

namespace engine {

namespace {

constexpr size_t kLookahead = 16;  // batches of the last frame searched past the expected one

// Batches of named meshes are the same when their sources are; the rest by their contents.
bool same(const DrawBatch& a, uint64_t va, const DrawBatch& b, uint64_t vb) {
    if (a.texture != b.texture || va != vb || a.clip != b.clip) return false;
    if (a.source.mesh != 0 || b.source.mesh != 0) return a.source == b.source;
    return a.vertices.size() == b.vertices.size() && a.indices.size() == b.indices.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0 &&
           std::memcmp(a.indices.data(), b.indices.data(), a.indices.size() * sizeof(uint32_t)) == 0;
}

}  // namespace

void LayerCache::clear() {
    previousCount_ = 0;
    layers_.clear();
    next_.clear();
    steps_.clear();
}

const std::vector<LayerCache::Step>& LayerCache::plan(std::span<const DrawBatch> batches,
                                                      std::span<const uint64_t> versions, int width, int height) {
    if (width != width_ || height != height_) {
        clear();
        spare_.clear();
        width_ = width, height_ = height;
    }
    const size_t n = batches.size();
    match_.assign(n, -1);
    // j: the last frame's batch after the last match. Batches that changed since are taken to
    // stand for as many of the last frame's, so the search goes on from where they end: a pet
    // of 30 moving parts must not hide the still interface drawn after it.
    size_t j = 0, unmatched = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t expected = j + unmatched;
        const size_t from = expected > j + kLookahead ? expected - kLookahead : j;
        ++unmatched;
        for (size_t k = from; k < previousCount_ && k < expected + kLookahead; ++k)
            if (same(batches[i], versions[i], previous_[k], previousVersions_[k])) {
                match_[i] = static_cast<long>(k);
                j = k + 1, unmatched = 0;
                break;
            }
    }

    planned_ = true;
    steps_.clear();
    next_.clear();
    next_.reserve(kMaxLayers);  // steps point into next_: it must not move
    auto direct = [&](size_t first, size_t count) {
        if (!steps_.empty() && !steps_.back().layer && steps_.back().first + steps_.back().count == first)
            steps_.back().count += count;
        else steps_.push_back({first, count, nullptr, false});
    };
    for (size_t i = 0; i < n;) {
        if (match_[i] < 0) {
            direct(i, 1);
            ++i;
            continue;
        }
        size_t end = i + 1, triangles = batches[i].indices.size() / 3;
        while (end < n && match_[end] == match_[end - 1] + 1) triangles += batches[end++].indices.size() / 3;
        if (triangles < kMinTriangles || next_.size() == kMaxLayers) {
            direct(i, end - i);
            i = end;
            continue;
        }
        Layer* found = nullptr;
        for (Layer& l : layers_)
            if (l.count == end - i && l.first == static_cast<size_t>(match_[i]) && !l.taken) found = &l;
        bool fresh = !found;
        next_.emplace_back();
        Layer& layer = next_.back();
        if (found) {
            layer = std::move(*found);
            found->taken = true;  // neither matched again nor kept as spare
            found->pixels = Bitmap();
        } else {
            layer.id = nextId_++;
            layer.covered.reset(width, height);
            if (withPixels_ && !spare_.empty()) {
                layer.pixels = std::move(spare_.back());
                spare_.pop_back();
                layer.pixels.fill(0);
            } else if (withPixels_) {
                layer.pixels = Bitmap(width, height, 0);
            }
            ++layersDrawn_;
        }
        layer.first = i, layer.count = end - i;
        steps_.push_back({i, end - i, &layer, fresh});
        i = end;
    }
    // Layers this frame did not use are dropped; their pixels wait for the next new layer.
    for (Layer& l : layers_)
        if (!l.taken && !l.pixels.pixels.empty() && spare_.size() < 2) spare_.push_back(std::move(l.pixels));
    layers_.swap(next_);
    // The steps point into what is now layers_ (swap keeps the elements where they are).
    return steps_;
}

void LayerCache::remember(std::span<const DrawBatch> batches, std::span<const uint64_t> versions) {
    if (previous_.size() < batches.size()) previous_.resize(batches.size());
    // A batch that plan() found equal to the one at its own place is there already: a still
    // frame copies nothing. A named mesh is matched by its source alone, so its vertices are
    // not copied. The rest reuse their storage.
    const bool planned = planned_ && match_.size() == batches.size();
    planned_ = false;
    for (size_t i = 0; i < batches.size(); ++i) {
        if (planned && match_[i] == static_cast<long>(i)) continue;
        const DrawBatch& b = batches[i];
        DrawBatch& kept = previous_[i];
        if (b.source.mesh == 0) {
            kept = b;
            continue;
        }
        kept.texture = b.texture, kept.clip = b.clip, kept.source = b.source;
        kept.vertices.clear(), kept.indices.clear();
    }
    previousVersions_.assign(versions.begin(), versions.end());
    previousCount_ = batches.size();
}

}  // namespace engine
