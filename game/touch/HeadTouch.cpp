#include "game/touch/HeadTouch.h"

#include "engine/components/AnimatorComponent.h"
#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/touch/PetTouch.h"

using namespace engine;

namespace {
constexpr int kKitchen = 1;
constexpr int kBedroom = 3;

// The bed close-up is the bedroom's second view.
bool bedCloseUpShown() {
    ArrangManager* a = ArrangManager::instance;
    return a && a->BedRoomSwitch.size() > 1 && a->BedRoomSwitch[1] && a->BedRoomSwitch[1]->activeSelf();
}

void rebindPet() {
    if (CharacterManager::instance && CharacterManager::instance->CharAnim)
        CharacterManager::instance->CharAnim->Rebind();
}
}  // namespace

void HeadTouch::OnTouchUpAsButton(const Touch&) {
    if (pettouch::blocked()) return;
    if (CharacterManager::Issleeping) {
        if (pettouch::baseStateIsAnyOf({"HeadPunch_Sleep", "Scary_Effect_Game", "Sleep_Start", "Sleep_Iddle"})) {
            rebindPet();
            pettouch::play("HeadPunch_Sleep", 0);
        } else if (pettouch::onlyMainLoaded(engine())) {
            rebindPet();
            pettouch::play("HeadPunch", 0.02f);
        }
        return;
    }
    switch (pounch) {
        case 0:
            pettouch::play("HeadPunch", 0.01f);
            pounch = 1;
            break;
        case 1:
            pettouch::play("HeadPunch 1", 0);
            pounch = 2;
            break;
        default: {
            bool noFallHere =
                RoomManager::RoomCount == kKitchen || (RoomManager::RoomCount == kBedroom && bedCloseUpShown());
            if (noFallHere) {
                pettouch::play("HeadPunch", 0.01f);
            } else {
                pettouch::play(fallcount ? "Fall2" : "Fall", 0.02f);
                fallcount = !fallcount;
                CharacterManager::setIsFalled(true);
            }
            pounch = 0;
            break;
        }
    }
}

void HeadTouch::Register(ClassBuilder<HeadTouch>& b) {
    b.field("pounch", &HeadTouch::pounch);
    b.staticField("fallcount", &HeadTouch::fallcount);
    b.reset([] { fallcount = false; });
}

ZUZU_REGISTER_COMPONENT(HeadTouch)
