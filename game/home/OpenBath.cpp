#include "game/home/OpenBath.h"

#include "game/core/TutorialManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/CareRoomEntry.h"

void OpenBath::Awake() {
    if (!instance) instance = this;
}

// Only the registered object clears the pointer, so destroying a duplicate leaves it in place.
void OpenBath::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void OpenBath::Click() {
    if (careroom::refused() || click) return;
    // The tutorial lets the pet into the bath only at its bath step.
    if (ArrangManager::ISTUTORIAL && TutorialManager::countofsteps != 4) return;
    careroom::open("BathRoom");
    click = true;
}

void OpenBath::Register(engine::ClassBuilder<OpenBath>& b) {
    b.staticField("click", &OpenBath::click);
    b.op("Click", &OpenBath::Click);
    // Static members outlive the objects, so they are put back here.
    b.reset([] {
        instance = nullptr;
        click = false;
    });
}

ZUZU_REGISTER_COMPONENT(OpenBath)
