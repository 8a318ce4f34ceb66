/*
 * Shows one food's number and picture, and handles eating from it. Eating lowers the stored count
 * through FoodManager, then the tile's own number; a tile on its last one removes itself and asks
 * for the plate and order checks.
 */
#include "game/care/FoodTile.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/care/CheckOrderFood.h"
#include "game/care/FoodList.h"
#include "game/care/FoodManager.h"

using namespace engine;

void FoodTile::SetCount(int i) {
    count = i;
    if (CountDisplay) CountDisplay->text = std::to_string(i);
}

void FoodTile::SetImg(int i) {
    if (!FoodManager::validIndex(i, "FoodTile.SetImg") || !FoodManager::instance) return;
    if (img) img->sprite = FoodManager::instance->FoodList[i].SpiteOfFood;
}

void FoodTile::EatIt() {
    if (FoodManager::instance) FoodManager::instance->EatObject(numberinlist);
    if (count <= 1) {
        count = 0;
        // The strip and the manager let go of the tile before it is destroyed, so neither keeps a
        // pointer to it.
        if (auto* strip = gameObject()->parent() ? gameObject()->parent()->GetComponent<FoodList>() : nullptr)
            strip->forget(GetComponent<CheckOrderFood>());
        if (FoodManager::instance) FoodManager::instance->forgetTile(this);
        engine::Destroy(gameObject());
        // The strip counts its tiles after this one is gone (destroys wait for the frame's end).
        if (FoodManager::instance) {
            // The manager carries the delayed calls, because this tile no longer exists when they
            // fall due.
            FoodManager::instance->Invoke("CheckPlate", 0.02f);
            FoodManager::instance->Invoke("CheckOrderfood", 0.03f);
        }
        return;
    }
    SetCount(count - 1);
}

void FoodTile::Register(ClassBuilder<FoodTile>& b) {
    b.field("img", &FoodTile::img);
    b.field("count", &FoodTile::count);
    b.field("CountDisplay", &FoodTile::CountDisplay);
    b.field("numberinlist", &FoodTile::numberinlist);
    b.op("SetCount", &FoodTile::SetCount);
    b.op("SetImg", &FoodTile::SetImg);
    b.op("EatIt", &FoodTile::EatIt);
}

ZUZU_REGISTER_COMPONENT(FoodTile)
