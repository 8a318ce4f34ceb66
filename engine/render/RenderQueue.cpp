/*
 * Numbers callbacks as they arrive, so that flush() can sort, run and drop them in a repeatable
 * order.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace engine {

void RenderQueue::submit(int layer, int order, DrawFn draw) {
    items_.push_back({layer, order, sequence_++, std::move(draw)});
}

void RenderQueue::flush(DrawList& list) {
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // std::sort is not stable; without this, equal keys could change places.
        return a.sequence < b.sequence;
    });
    for (Item& item : items_)
        if (item.draw) item.draw(list);
    items_.clear();
    sequence_ = 0;
}

}  // namespace engine
