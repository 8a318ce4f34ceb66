#pragma once
// An event: a list of listeners, called in the order they were added. How a lower part of the
// game tells a higher one without naming it: the lower class owns the event and raises it, the
// higher one subscribes (in OnEnable, say) and removes its listener when it goes (OnDisable).
// Raising is safe while a listener adds or removes listeners: the call goes to the list as it
// was when the event fired.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... A> class Event {
public:
    using Listener = std::function<void(A...)>;
    // Returns the listener's id for RemoveListener.
    int AddListener(Listener l) {
        listeners_.emplace_back(++nextId_, std::move(l));
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool hasListeners() const { return !listeners_.empty(); }
    void Invoke(A... args) const {
        auto copy = listeners_;
        for (auto& [id, l] : copy) l(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 0;
};

}  // namespace engine
