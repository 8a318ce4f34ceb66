#pragma once
// The stick's tip: where it lands decides the crossing. Only the platform ahead counts (a
// short stick's tip also brushes the edge it grew from).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class StickTipScript : public engine::Component {
public:
    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<StickTipScript>& b);
};
