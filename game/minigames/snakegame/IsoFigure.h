#pragma once
// The pet's figure in the zig-zag walk: a flat rig of sprites (seen from above and behind)
// drawn where the pet's 3D body projects, between the body's last two physics steps. Its
// `turn` part is mirrored as the body turns, squeezed through the turn, so the figure looks the
// way the pet walks: up to the right along +x, up to the left along +z.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class FollowCam;

class IsoFigure : public engine::Component {
public:
    engine::GameObject* body = nullptr;  // the 3D body (SnakeMove)
    FollowCam* cam = nullptr;
    engine::GameObject* turn = nullptr;  // the mirrored part

    void LateUpdate() override;
    static void Register(engine::ClassBuilder<IsoFigure>& b);
};
