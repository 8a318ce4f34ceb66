#include "game/core/TutorialManager.h"

#include "game/core/CharacterManager.h"
#include "game/core/Experience.h"
#include "game/core/HouseState.h"

using namespace engine;

namespace {
// What each step does: its finger, the room button it unlocks, the pet's state, and whether it
// switches the touch zones off. Steps not listed (10, 11–16) are only counted.
struct StepRow {
    int step;
    int finger;
    int unlockRoom;     // -1 none
    const char* state;  // null none
    bool zonesOff;
    // Experience handed to LevelManager; 0 skips the call.
    float xp;
};
constexpr StepRow kSteps[] = {
    {1, 1, -1, nullptr, true, 0},      {2, 2, 1, "KithenIddle 1", false, 10}, {3, 3, -1, nullptr, false, 0},
    {4, 4, 2, "WcIddle", false, 0},    {5, 5, -1, "SadIddle", false, 0},      {6, 6, -1, "Teeth_Iddle", false, 0},
    {7, 7, 3, "SleepIddle", false, 0}, {8, 8, -1, nullptr, false, 0},         {9, 9, -1, nullptr, false, 0},
};
}  // namespace

void TutorialManager::Awake() {
    if (!instance) instance = this;
}

void TutorialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TutorialManager::Start() {
    countofsteps = 0;
    if (!HouseState::tutorial) {
        for (GameObject* f : fingers)
            if (f) f->SetActive(false);
        RoomButton.Invoke(0, true);
        return;
    }
    EnableFinger(0);
    RoomButton.Invoke(0, false);
    if (CharacterManager::instance) CharacterManager::instance->EnableDisableColliders("stomach");
}

// Leaves at most one finger active. An index outside the list, such as -1, hides them all, and
// null entries are skipped.
void TutorialManager::EnableFinger(int i) {
    for (size_t k = 0; k < fingers.size(); ++k)
        if (fingers[k]) fingers[k]->SetActive(static_cast<int>(k) == i);
}

void TutorialManager::Step(int i) {
    if (i == 0) {
        for (GameObject* f : fingers)
            if (f) f->SetActive(false);
        return;
    }
    countofsteps += 1;
    for (const StepRow& row : kSteps) {
        if (row.step != i) continue;
        EnableFinger(row.finger);
        if (row.unlockRoom >= 0) RoomButton.Invoke(row.unlockRoom, false);
        CharacterManager* pet = CharacterManager::instance;
        if (row.state && pet) pet->PlayAnim(row.state, 0, 0);
        if (row.zonesOff && pet) pet->EnableDisableColliders("disable");
        if (row.xp != 0) Experience::Earn(row.xp);
        return;
    }
}

void TutorialManager::Register(ClassBuilder<TutorialManager>& b) {
    b.field("fingers", &TutorialManager::fingers);
    b.staticField("countofsteps", &TutorialManager::countofsteps);
    b.op("Step", &TutorialManager::Step);
    b.op("EnableFinger", &TutorialManager::EnableFinger);
    b.reset([] {
        instance = nullptr;
        countofsteps = 0;
        RoomButton.RemoveAllListeners();
    });
}

ZUZU_REGISTER_COMPONENT(TutorialManager)
