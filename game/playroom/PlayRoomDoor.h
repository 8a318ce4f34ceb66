#pragma once
// The house's way to the play room: a button on the home screen that leaves the house for
// "PlayRoom" (ArrangManager::GoToPlayRoom writes the last-seen time and the meters first). It
// does nothing while the tutorial runs (it is not shown then), while a panel or another scene
// lies over the house, or while the pet sleeps.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class PlayRoomDoor : public engine::Component {
public:
    bool click = false;  // a tap in the last 0.5 s

    void Open();
    void ClearClick() { click = false; }
    void Start() override;
    static void Register(engine::ClassBuilder<PlayRoomDoor>& b);
};
