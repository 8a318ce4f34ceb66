#pragma once
// Lets a world-space figure (the pet's rig, drawn by its camera) stand on an interface anchor:
// every frame, after the interface has moved, it puts its object's origin on a point of the
// anchor's rectangle (the pet's feet on its bottom centre) and scales it with the anchor. The intro animates its
// PetAnchor in canvas pixels; the pet it shows is the same vector rig as in the house, in world units.
//
// Runs in LateUpdate, after timed sequences, so it sees the anchor's pose of this frame. Without
// an anchor or a camera it leaves its object where the scene put it.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class FollowAnchor : public engine::Component {
public:
    engine::GameObject* anchor = nullptr;  // an interface object with a UIRect; may be null
    float scale = 1;                       // the figure's scale when the anchor is at its rest scale, > 0
    engine::Vec2 point{0.5f, 1};           // where on the anchor's rectangle: 0,0 top left, 1,1 bottom right

    void Awake() override;
    void LateUpdate() override;
    static void Register(engine::ClassBuilder<FollowAnchor>& b);

private:
    engine::Vec3 anchorRestScale_{1, 1, 1};
};
