#include "game/minigames/snakegame/CreateNewMap.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "game/minigames/snakegame/SnakeIso.h"
#include "game/minigames/snakegame/SnakeManager.h"
#include "game/minigames/snakegame/SnakeMove.h"

using namespace engine;

namespace {
std::vector<CreateNewMap*> boxes;

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

const std::vector<CreateNewMap*>& CreateNewMap::live() { return boxes; }

GameObject* CreateNewMap::child(size_t i) const {
    const auto& c = gameObject()->children();
    return i < c.size() ? c[i].get() : nullptr;
}

void CreateNewMap::Awake() {
    ChunkRoot = gameObject()->parent();
    // Kept by role: destroying the picture must not move the effects up a place.
    picture_ = child(0);
    pickUp_ = child(1);
    removal_ = child(2);
}

void CreateNewMap::OnEnable() {
    if (std::find(boxes.begin(), boxes.end(), this) == boxes.end()) boxes.push_back(this);
}

void CreateNewMap::OnDisable() {
    std::erase(boxes, this);
    petInside = false;
}

bool CreateNewMap::contains(Vec3 p) const {
    const Vec3 c = snakeiso::worldPoint(gameObject());
    return std::fabs(p.x - c.x) <= size.x / 2 && std::fabs(p.y - c.y) <= size.y / 2 &&
           std::fabs(p.z - c.z) <= size.z / 2;
}

float CreateNewMap::secondsSinceTaken() const {
    return takenAt_ < 0 ? -1.f : static_cast<float>(engine().time().time - takenAt_);
}

void CreateNewMap::PetEntered(SnakeMove* pet) {
    SnakeManager* game = SnakeManager::instance;
    if (!iscollected) {
        if (picture_) engine().Destroy(picture_);
        picture_ = nullptr;
        show(pickUp_, true);
        iscollected = true;
        takenAt_ = engine().time().time;
        if (Destroyer) show(removal_, true);
        if (pet && pet->Speed < SnakeMove::kMaxSpeed) pet->Speed += SnakeMove::kSpeedStep;
        if (pet) pet->PlaySound(kItemSound);
        if (game) game->AdCount();
    }
    const Vec3 here = snakeiso::worldPoint(gameObject());
    if (Destroyer) {
        StartSequence(removeChunkLater());
        if (game) game->PositionCheckPoint = here;
    } else if (game) {
        game->CreateNewTile();
    }
    if (isCheckPoint && game) {
        game->PositionCheckPoint = here;
        SnakeManager::setMovedirection(!isRight);
    }
}

Sequence CreateNewMap::removeChunkLater() {
    co_await WaitForSeconds(kRemoveAfter);
    if (ChunkRoot) engine().Destroy(ChunkRoot);
}

void CreateNewMap::Register(ClassBuilder<CreateNewMap>& b) {
    b.field("Destroyer", &CreateNewMap::Destroyer);
    b.field("isCheckPoint", &CreateNewMap::isCheckPoint);
    b.field("isRight", &CreateNewMap::isRight);
    b.field("iscollected", &CreateNewMap::iscollected);
    b.field("ChunkRoot", &CreateNewMap::ChunkRoot);
    b.field("size", &CreateNewMap::size);
    b.field("petInside", &CreateNewMap::petInside);
}

ZUZU_REGISTER_COMPONENT(CreateNewMap)
