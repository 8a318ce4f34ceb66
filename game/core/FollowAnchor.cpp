/*
 * Maps a chosen point of the anchor's rectangle from canvas to world space and writes it to this
 * object's transform. Scale is relative: the anchor's current scale over the one recorded in
 * Awake.
 */
#include "game/core/FollowAnchor.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"

using namespace engine;

void FollowAnchor::Awake() {
    if (anchor) anchorRestScale_ = anchor->transform.scale;
    LateUpdate();
}

void FollowAnchor::LateUpdate() {
    Camera* cam = Camera::main();
    if (!anchor || !cam) return;
    // The anchor's rectangle already carries its animated scale.
    Rect r = canvasRectOf(anchor);
    Vec2 at = cam->canvasToWorld({r.x + r.w * point.x, r.y + r.h * point.y});
    // A rest scale of 0 gives 0 instead of a division by zero. Resting at 2 and now at 1, with
    // scale 3, gives 1.5.
    auto ratio = [](float now, float rest) { return rest != 0 ? now / rest : 0.f; };
    float sx = ratio(anchor->transform.scale.x, anchorRestScale_.x) * scale;
    float sy = ratio(anchor->transform.scale.y, anchorRestScale_.y) * scale;
    Transform& t = gameObject()->transform;
    t.position = {at.x, at.y, t.position.z};
    t.scale = {sx, sy, t.scale.z};
}

void FollowAnchor::Register(ClassBuilder<FollowAnchor>& b) {
    b.field("anchor", &FollowAnchor::anchor);
    b.field("scale", &FollowAnchor::scale);
    b.field("point", &FollowAnchor::point);
}

ZUZU_REGISTER_COMPONENT(FollowAnchor)
