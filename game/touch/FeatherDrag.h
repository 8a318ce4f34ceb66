#pragma once
// The feather in the living room. The player picks it up and drags it; held over the pet's
// belly (the zone named "Stomach-Collider") it tickles the awake pet ("Tickling_Start"), and
// letting go ends the giggle ("Tickling_End") and sends the feather flying back to where it was
// picked up, turning back to the rest pose of `Watch`. Nothing happens in the tutorial.
//
// The overlap with the belly is tested on every physics step, between the feather's own hit
// area and the belly's (both as the canvas sees them: the feather's box against the belly's
// circle). The world has no physics bodies for these zones, so the hit areas stand in for them.
//
// The floor limit: while the finger is in the lowest 101 canvas pixels of the screen, a feather
// at or below `LimitPos` stays at that height (it slides along the floor); anywhere higher it
// follows the finger freely.
// Facing: the feather's up axis points along the vector from a 1.1th of its own position to
// `Watch` (the 2D reading of "look at, with the world's up").
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class SpriteRenderer;
}

class FeatherDrag : public engine::Component {
public:
    static constexpr float kFlyBackSpeed = 10.0f;  // world units per second
    static constexpr float kFloorBand = 101.0f;    // canvas pixels above the bottom edge

    engine::GameObject* Watch = nullptr;             // faced while dragged; its rotation is the rest pose
    engine::SpriteRenderer* ImgOFFeather = nullptr;  // the feather's picture; drawn on top while held
    float LimitPos = 0;                              // lowest height near the floor, world units
    engine::Vec3 startPos;                           // where it was picked up, world units (local position)
    float camDistance = 0;                           // distance from the main camera when picked up
    bool canback = false;                            // released: flying back to startPos

    // True while the feather's hit area overlaps an active belly zone.
    bool overlapsStomach() const;
    bool held() const { return held_; }

    void OnTouchDown(const engine::Touch&) override;
    void OnTouchDrag(const engine::Touch&) override;
    void OnTouchUp(const engine::Touch&) override;
    void FixedUpdate() override;
    void Update() override;
    static void Register(engine::ClassBuilder<FeatherDrag>& b);

private:
    void setPictureOrder(int order);
    bool held_ = false;  // picked up and not yet released
};
