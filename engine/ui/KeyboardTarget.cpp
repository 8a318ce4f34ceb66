#include "engine/ui/KeyboardTarget.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool KeyboardTarget::area(Rect& out) const {
    for (auto& c : gameObject()->components())
        if (c.get() != this && c->handlesTouches() && c->isActiveAndEnabled() && c->canvasBounds(out)) return true;
    for (auto& c : gameObject()->components())
        if (c.get() != this && c->isActiveAndEnabled() && c->canvasBounds(out)) return true;
    return false;
}

}  // namespace engine
