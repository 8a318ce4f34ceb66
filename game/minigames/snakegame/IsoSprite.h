#pragma once
// A picture standing in the zig-zag walk's 3D world at its object's place: an item, an
// obstacle, a checkpoint flag, an effect. The views (SnakeView) draw every enabled one in its
// place among the tiles. An effect (`burst`) grows and fades over its first `burstSeconds`
// after it is shown, then draws nothing.
#include <string>
#include <vector>

#include "engine/render/VectorArtLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class IsoSprite : public engine::Component {
public:
    std::string sprite;
    float lift = 0;  // world units above its place
    float bob = 0;   // world units it floats up and down (an item waiting to be taken)
    bool burst = false;
    float burstSeconds = 0.5f;
    float scale = 1;

    static const std::vector<IsoSprite*>& live();
    // Its size and fade now: false when it draws nothing.
    bool look(float now, float& sizeOut, float& alphaOut) const;
    engine::SpriteLookup lookup;  // the view's cache of the sprite

    void OnEnable() override;
    void OnDisable() override;
    static void Register(engine::ClassBuilder<IsoSprite>& b);

private:
    double shownAt_ = 0;
};
