#include "game/pets/MiniChar.h"

#include "game/pets/PetManager.h"

void MiniChar::OnTouchDown(const engine::Touch&) {
    if (PetManager::instance) PetManager::instance->CalculatePunchs(false);
}

void MiniChar::OnTouchUpAsButton(const engine::Touch&) {
    if (PetManager::instance) PetManager::instance->CalculatePunchs(true);
}

void MiniChar::EDMiniCharThink(int show) {
    if (PetManager::instance) PetManager::instance->EDMiniCharThink(show != 0);
}

void MiniChar::Register(engine::ClassBuilder<MiniChar>& b) { b.op("EDMiniCharThink", &MiniChar::EDMiniCharThink); }

ZUZU_REGISTER_COMPONENT(MiniChar)
