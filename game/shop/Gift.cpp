#include "game/shop/Gift.h"

#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/levels/LevelManager.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"

using namespace engine;

void Gift::balloonPopSnd() { gamesounds::click(UiSound::Pop); }

void Gift::OnTouchUpAsButton(const Touch&) {
    if (ArrangManager::CheckPanels()) return;
    if (room == 2 && RoomManager::isintoilet) return;
    RoomManager* rooms = RoomManager::instance;
    GameObject* balloon = nullptr;
    if (rooms) {
        if (room == 0) balloon = rooms->Gift;
        else if (room == 2) balloon = rooms->GiftWC;
        else if (room == 3) balloon = rooms->GiftBedroom;
    }
    if (!balloon) return;
    if (!Ads::IHaveWW) {
        // No video just now: the house's note says so, and the balloon stays for later.
        if (ArrangManager* a = ArrangManager::instance; a && a->NoVideoPanel) {
            gamesounds::click(UiSound::Confirm);
            a->NoVideoPanel->SetActive(true);
        }
        return;
    }
    balloonPopSnd();
    Ads::ShowVideo("Gift", ArrangManager::giftVideoWorth());
    balloon->SetActive(false);
}

void Gift::Register(ClassBuilder<Gift>& b) {
    b.field("room", &Gift::room);
    b.op("balloonPopSnd", &Gift::balloonPopSnd);
}

ZUZU_REGISTER_COMPONENT(Gift)
