#pragma once
// The way back from a screen that is reached from the house: an overlay scene is unloaded,
// a screen that replaced the house loads "Main" again. Screens whose own managers are not in
// the game yet use it for their back button and the back key.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ScreenBack : public engine::Component {
public:
    bool overlay = true;               // loaded on top of the house (unload) or in its place
    std::string returnScene = "Main";  // what a replacing screen goes back to

    void Back();
    void Update() override;
    static void Register(engine::ClassBuilder<ScreenBack>& b);
};
