#include "engine/ui/UiOpacity.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

float inheritedOpacity(const GameObject* o) {
    float a = 1;
    for (; o; o = o->parent())
        if (auto* b = o->GetComponent<Button>()) a *= std::clamp(b->opacity, 0.f, 1.f);
    return a;
}

}  // namespace engine
