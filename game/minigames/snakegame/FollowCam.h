#pragma once
// The camera of the zig-zag walk: a 3D place above and behind the pet. Every physics step its
// x and z approach the target's plus the offset it started at, by the fraction smoothing x dt;
// its height stays. The views draw the world around the point it looks at (its place minus
// the offset), between its last two steps.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class FollowCam : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    float smoothing = 5;
    engine::Vec3 offset{0, 0, 0};  // camera minus target, taken when the scene starts

    // The world point drawn at the screen's anchor this frame.
    engine::Vec3 lookPoint() const;
    // Over the target at once: the pet put back on a checkpoint is seen there, not left at the
    // screen's edge while the clock stands for the count.
    void snap();

    void Start() override;
    void FixedUpdate() override;
    static void Register(engine::ClassBuilder<FollowCam>& b);

private:
    engine::Vec3 previous_{0, 0, 0};
};
