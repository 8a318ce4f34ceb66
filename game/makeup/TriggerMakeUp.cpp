#include "game/makeup/TriggerMakeUp.h"

#include <algorithm>
#include <cmath>

#include "engine/components/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/core/BeautyValueManager.h"
#include "game/core/CharControll.h"
#include "game/decorating/InstatiateArrangItems.h"
#include "game/home/ArrangManager.h"
#include "game/makeup/DragMakeUp.h"
#include "game/makeup/MakeUpManager.h"

using namespace engine;

namespace {
constexpr int kRemover = 4;
constexpr float kBeautyPerFrame = 0.4f;
constexpr int kWardrobeFaceMakeUp = 4;  // the wardrobe's face make-up category

// What each zone paints: its face material (MakeUpManager::faceMaterial order), the copy of
// that colour on the pet's head mesh (-1: none), the remover's target (BaseColor element) and
// the fade rates of painting and removing.
struct ZoneRow {
    const char* name;
    int face;
    int headCopy;
    int bare;
    float paintRate;
    float removeRate;
};
const ZoneRow kZones[] = {
    {"Lips", 0, 2, 0, 1, 1},      {"EyeR", 1, 4, 0, 1, 1},   {"EyeL", 2, 3, 0, 1, 1},   {"EyeLeshR", 3, -1, 1, 2, 2},
    {"EyeLeshL", 4, -1, 1, 2, 2}, {"CheakR", 5, 6, 0, 2, 2}, {"CheakL", 6, 5, 0, 2, 2},
};
// Which zones each painting class (0–3) works on: a class paints only its own area, whatever
// zone of it the brush is in.
const int kClassOfFace[] = {0, 1, 1, 2, 2, 3, 3};

// Matches the object's name exactly, case included; null means the object is no zone, which
// callers must check.
const ZoneRow* rowOf(const std::string& name) {
    for (const ZoneRow& r : kZones)
        if (name == r.name) return &r;
    return nullptr;
}

// Linear blend of all four components: k 0 keeps from, k 1 gives to, and k 0.25 takes 0.2 toward
// 1.0 to 0.4.
Color towards(Color from, Color to, float k) {
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

// Null covers both a zone without a copy (-1) and a pet whose head mesh, element 1 of
// MeshForCloth, is absent, so callers need just one check.
Material* headCopy(int index) {
    CharControll* pet = CharControll::instance;
    if (index < 0 || !pet || pet->MeshForCloth.size() < 2 || !pet->MeshForCloth[1]) return nullptr;
    return pet->MeshForCloth[1]->materialAt(index);
}
}  // namespace

bool TriggerMakeUp::contains(Vec2 world) const {
    auto* c = gameObject()->GetComponent<Collider2D>();
    return c && c->OverlapPoint(world);
}

// Takes the collider's local box through the object and camera transforms and returns the upright
// box around the result; false without a main camera or a collider.
bool TriggerMakeUp::canvasBounds(Rect& out) const {
    Camera* cam = Camera::main();
    auto* c = gameObject()->GetComponent<Collider2D>();
    if (!cam || !c) return false;
    Vec2 half = c->shape == Collider2D::Circle ? Vec2{c->radius, c->radius} : c->size / 2;
    Matrix2D m = cam->viewMatrix() * gameObject()->localToWorld();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // All four corners are needed: once the zone is rotated, any of them can be the outermost one.
    for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, half.y}}) {
        Vec2 p = m.apply(corner + c->offset);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

void TriggerMakeUp::OnTriggerEnter(GameObject* other) {
    if (!other || other->name != "Coll") return;
    isEnter = true;
    Set = DragMakeUp::WhatSelected;
    Classx = MakeUpManager::Classnumber;
    // Studio make-up replaces a face make-up chosen in the wardrobe.
    if (ArrangManager* a = ArrangManager::instance)
        if (kWardrobeFaceMakeUp < static_cast<int>(a->ClothRoomAssets.size()) &&
            a->ClothRoomAssets[kWardrobeFaceMakeUp])
            a->ClothRoomAssets[kWardrobeFaceMakeUp]->SelectObjectDirectFromCode(0, true);
}

void TriggerMakeUp::OnTriggerExit(GameObject*) { isEnter = false; }

void TriggerMakeUp::Update() {
    if (!DragMakeUp::Drag) isEnter = false;  // the released tip left without an exit
    if (DragMakeUp::Drag && isEnter) paint(engine().time().deltaTime);
}

void TriggerMakeUp::paint(float dt) {
    MakeUpManager* m = MakeUpManager::instance;
    const ZoneRow* zone = rowOf(gameObject()->name);
    if (!m || !zone) return;
    const int cls = MakeUpManager::Classnumber;
    if (cls == kRemover) {
        Material* mat = m->faceMaterial(zone->face);
        if (!mat) return;
        Color bare = m->bareColor(zone->face);
        // The clamp stops a long frame from overshooting the target: at rate 2, a frame of 0.1 s
        // moves 0.2 of the way, and one of 0.5 s or more lands exactly on it.
        float k = std::clamp(zone->removeRate * dt, 0.f, 1.f);
        mat->color = towards(mat->color, bare, k);
        // Computed from the face material's new colour, not from the copy's own, so the copy
        // follows the face whatever it held before.
        if (Material* copy = headCopy(zone->headCopy)) copy->color = towards(mat->color, bare, k);
        return;
    }
    if (cls < 0 || cls >= kRemover) return;
    if (BeautyValueManager::instance) BeautyValueManager::instance->AddCalculate(kBeautyPerFrame);
    SetsMakeUp* set = m->currentClass();
    // Set indexes NewColors directly, so a class with fewer colours than the brush's slot paints
    // nothing.
    if (!set || Set < 0 || Set >= static_cast<int>(set->NewColors.size())) return;
    Color c = set->NewColors[Set];
    // The brush paints its class's area: in the other eye's zone, the other eye.
    int face = zone->face;
    // Class 1, for example, passes only for faces 1 and 2; a blush brush held in "Lips" leaves the
    // colour alone.
    if (kClassOfFace[face] != cls) return;
    const ZoneRow& target = kZones[face];
    Material* mat = m->faceMaterial(target.face);
    if (!mat) return;
    float k = std::clamp(target.paintRate * dt, 0.f, 1.f);
    mat->color = towards(mat->color, c, k);
    if (Material* copy = headCopy(target.headCopy)) copy->color = towards(mat->color, c, k);
}

void TriggerMakeUp::OnDisable() {
    // Cleared before the early returns, so a zone switched on again does not start with an old
    // contact.
    isEnter = false;
    MakeUpManager* m = MakeUpManager::instance;
    const ZoneRow* zone = rowOf(gameObject()->name);
    if (!m || !zone) return;
    Material* mat = m->faceMaterial(zone->face);
    if (!mat) return;
    std::string key = MakeUpManager::faceKey(zone->face);
    // The four components go under the face key plus a letter, the same scheme the manager's
    // header describes for stored colours; changing one side alone would lose saved faces.
    PlayerPrefs::SetFloat(key + "r", mat->color.r);
    PlayerPrefs::SetFloat(key + "g", mat->color.g);
    PlayerPrefs::SetFloat(key + "b", mat->color.b);
    PlayerPrefs::SetFloat(key + "a", mat->color.a);
    PlayerPrefs::Save();
}

void TriggerMakeUp::Register(ClassBuilder<TriggerMakeUp>& b) {
    b.field("isEnter", &TriggerMakeUp::isEnter);
    b.staticField("Set", &TriggerMakeUp::Set);
    b.staticField("Classx", &TriggerMakeUp::Classx);
    b.reset([] {
        Set = 0;
        Classx = 0;
    });
}

ZUZU_REGISTER_COMPONENT(TriggerMakeUp)
