#pragma once
// The first-launch tutorial: the screens that own each care action call Step when the player
// has done it; the tutorial answers by moving the pointing finger, unlocking the next room
// button and putting the pet in the mood that asks for the next action.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class TutorialManager : public engine::Component {
public:
    static inline TutorialManager* instance = nullptr;
    static inline int countofsteps = 0;  // non-zero steps taken since the home scene started
    // Raised with a room and whether its button is enabled, as the tutorial locks and unlocks
    // the rooms: the house's room buttons follow.
    static inline engine::Event<int, bool> RoomButton;

    std::vector<engine::GameObject*> fingers;  // the finger hint of each step number

    void Step(int i);
    void EnableFinger(int i);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<TutorialManager>& b);
};
