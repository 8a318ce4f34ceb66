#pragma once
// The stand-alone toilet screen: a scene with its own camera, which hands back to the house when
// it is left (its Back button or the back key). No operation of the game loads it; a scene's
// control that names the scene "Toilet" reaches it.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ToiletManager : public engine::Component {
public:
    void Close();

    void Start() override;
    void Update() override;
    static void Register(engine::ClassBuilder<ToiletManager>& b);
};
