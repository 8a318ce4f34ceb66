#pragma once
// The camera's aspect: the road is drawn for a portrait screen `width` by `height`.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class Kamera : public engine::Component {
public:
    float width = 9;
    float height = 16;
    float aspect() { return height != 0 ? width / height : 0; }
    static void Register(engine::ClassBuilder<Kamera>& b);
};
