#pragma once
// A mini game's screen while the game itself has no controller: the game's own scene holds only
// this component and the key of its title; the screen around it (camera, title, the way back to
// the hub) is the one scene "GameScreen", loaded over it, so every such game shows the same
// frame and none is a copy of another.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class GameScreen : public engine::Component {
public:
    static constexpr const char* kFrameScene = "GameScreen";

    std::string title;  // the language key of the game's name

    void Back();
    void Start() override;
    void Update() override;
    static void Register(engine::ClassBuilder<GameScreen>& b);

private:
    bool titled_ = false;
    bool leaving_ = false;
};
