#pragma once
// Collects draw callbacks with a sorting layer and an order, then plays them into a DrawList
// sorted by (layer, order, submission). Ties keep submission order, so equal keys draw in the
// order they were submitted, every frame the same.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class RenderQueue {
public:
    using DrawFn = std::function<void(DrawList&)>;

    void submit(int layer, int order, DrawFn draw);
    // Sorts, calls every callback into `list`, then empties the queue.
    void flush(DrawList& list);
    void clear() { items_.clear(); }
    size_t size() const { return items_.size(); }

private:
    struct Item {
        int layer, order;
        uint64_t sequence;
        DrawFn draw;
    };
    std::vector<Item> items_;
    uint64_t sequence_ = 0;
};

}  // namespace engine
