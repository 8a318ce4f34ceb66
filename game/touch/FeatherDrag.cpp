#include "game/touch/FeatherDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/components/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TouchArea.h"
#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"
#include "game/touch/PetTouch.h"

using namespace engine;

namespace {
constexpr float kPi = 3.14159265358979f;

float angleToward(Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    if (d.x == 0 && d.y == 0) return 0;
    return std::atan2(d.y, d.x) * 180.0f / kPi - 90.0f;  // the sprite's up axis along d
}

// Shortest turn from a to b, degrees.
float deltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

bool rectMeetsCircle(const Rect& r, Vec2 c, float radius) {
    float nx = std::clamp(c.x, r.x, r.x + r.w), ny = std::clamp(c.y, r.y, r.y + r.h);
    float dx = c.x - nx, dy = c.y - ny;
    return dx * dx + dy * dy <= radius * radius;
}

bool rectsMeet(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}  // namespace

void FeatherDrag::setPictureOrder(int order) {
    if (ImgOFFeather) ImgOFFeather->sortingOrder = order;
}

void FeatherDrag::OnTouchDown(const Touch&) {
    if (ArrangManager::ISTUTORIAL) return;
    setPictureOrder(1);
    if (ArrangManager::CheckPanels()) return;
    canback = false;
    held_ = true;
    startPos = gameObject()->transform.position;
    if (Camera* cam = Camera::main()) camDistance = (startPos - cam->gameObject()->transform.position).length();
}

void FeatherDrag::OnTouchDrag(const Touch& t) {
    if (ArrangManager::ISTUTORIAL || ArrangManager::CheckPanels() || !held_) return;
    Transform& tr = gameObject()->transform;
    if (Watch) {
        Vec2 from = tr.position.xy() * (1.0f / 1.1f);
        tr.rotation.z = angleToward(from, Watch->worldPosition());
    }
    // The camera is orthographic: the touch's world point is the same at any depth.
    Vec3 point{t.worldPosition.x, t.worldPosition.y, tr.position.z};
    if (tr.position.y > LimitPos) {
        tr.position = point;
        return;
    }
    tr.position = {point.x, LimitPos, point.z};
    if (t.canvasPosition.y < Camera::kCanvasHeight - kFloorBand) tr.position = point;
}

void FeatherDrag::OnTouchUp(const Touch&) {
    if (ArrangManager::ISTUTORIAL) return;
    bool wasHeld = held_;
    held_ = false;
    if (wasHeld) canback = true;
    if (!CharacterManager::Issleeping && pettouch::baseState() == "Tickling_Iddle")
        pettouch::play("Tickling_End", 0.05f);
    setPictureOrder(0);
}

bool FeatherDrag::overlapsStomach() const {
    auto* own = GetComponent<TouchArea>();
    Rect mine;
    if (!own || !own->canvasBounds(mine)) return false;
    for (Component* c : engine().AllInstances("TouchArea")) {
        auto* area = static_cast<TouchArea*>(c);
        GameObject* o = area->gameObject();
        if (o->name != "Stomach-Collider" || !area->isActiveAndEnabled() || !o->activeInHierarchy()) continue;
        Rect belly;
        if (!area->canvasBounds(belly)) continue;
        bool meets =
            area->shape == TouchArea::Circle
                ? rectMeetsCircle(mine, {belly.x + belly.w / 2, belly.y + belly.h / 2}, std::min(belly.w, belly.h) / 2)
                : rectsMeet(mine, belly);
        if (meets) return true;
    }
    return false;
}

void FeatherDrag::FixedUpdate() {
    if (!held_ || ArrangManager::ISTUTORIAL || ArrangManager::CheckPanels() || CharacterManager::Issleeping) return;
    if (pettouch::baseStateIsAnyOf({"Tickling_Iddle", "Tickling_Start"})) return;
    if (overlapsStomach()) pettouch::play("Tickling_Start", 0);
}

void FeatherDrag::Update() {
    if (!canback) return;
    float dt = engine().time().deltaTime;
    Transform& tr = gameObject()->transform;
    Vec3 to = startPos - tr.position;
    float dist = to.length(), step = kFlyBackSpeed * dt;
    tr.position = dist <= step ? startPos : tr.position + to * (step / dist);
    float rest = Watch ? Watch->transform.rotation.z : 0.0f;
    tr.rotation.z += deltaAngle(tr.rotation.z, rest) * std::min(1.0f, 10.0f * dt);
}

void FeatherDrag::Register(ClassBuilder<FeatherDrag>& b) {
    b.field("Watch", &FeatherDrag::Watch);
    b.field("ImgOFFeather", &FeatherDrag::ImgOFFeather);
    b.field("LimitPos", &FeatherDrag::LimitPos);
    b.field("startPos", &FeatherDrag::startPos);
    b.field("camDistance", &FeatherDrag::camDistance);
    b.field("canback", &FeatherDrag::canback);
}

ZUZU_REGISTER_COMPONENT(FeatherDrag)
