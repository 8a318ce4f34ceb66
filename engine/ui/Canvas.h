#pragma once
// The root of an interface: its objects draw after the world, in hierarchy order; canvases
// draw by sortingOrder, a higher one on top (an overlay scene's canvas above the home HUD).
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    static void Register(ClassBuilder<Canvas>& b) { b.field("sortingOrder", &Canvas::sortingOrder); }
};

// The canvas an object belongs to, or null for world objects.
Canvas* canvasOf(const GameObject* o);

}  // namespace engine
