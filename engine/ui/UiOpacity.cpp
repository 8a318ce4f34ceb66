#include "engine/ui/UiOpacity.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

// Every drawn label and picture asks, every frame: the buttons above each object are found
// once while the hierarchy stands still (a component added or destroyed, an object moved, moves
// the version on), and only their opacities are read each time.
float inheritedOpacity(const GameObject* o) {
    struct Memo {
        uint64_t version = 0;
        std::unordered_map<const GameObject*, std::vector<const Button*>> buttons;
    };
    thread_local Memo memo;
    if (memo.version != GameObject::hierarchyVersion()) {
        memo.buttons.clear();
        memo.version = GameObject::hierarchyVersion();
    }
    auto [it, fresh] = memo.buttons.try_emplace(o);
    if (fresh)
        for (const GameObject* p = o; p; p = p->parent())
            if (const Button* b = p->GetComponent<Button>()) it->second.push_back(b);
    float a = 1;
    for (const Button* b : it->second) a *= std::clamp(b->opacity, 0.f, 1.f);
    return a;
}

}  // namespace engine
