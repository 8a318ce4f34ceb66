#pragma once
// The listeners a component holds on events of the classes beneath it, taken off together when
// it goes (OnDestroy, or OnDisable for one that listens while enabled). The events are static,
// so a listener left behind would call into a destroyed object.
#include <functional>
#include <vector>

#include "engine/core/Event.h"

class Listening {
public:
    template <typename... A> void on(engine::Event<A...>& event, typename engine::Event<A...>::Listener listener) {
        const int id = event.AddListener(std::move(listener));
        undo_.push_back([&event, id] { event.RemoveListener(id); });
    }
    void clear() {
        for (auto& u : undo_) u();
        undo_.clear();
    }

private:
    std::vector<std::function<void()>> undo_;
};
