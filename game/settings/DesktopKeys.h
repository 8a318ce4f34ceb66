#pragma once
// The house's keys on the desktop: 1 to 6 open the rooms (the five room buttons, then the play
// room's door) and F12 takes a photo with the camera button, each exactly as a tap on that
// button does. They work only where the tap would: while the house is the screen on top, no
// panel or dialog is open, nothing is being typed and the tutorial is not running.
//
// The buttons are the scene's (fields of this component), so a room added to the house is a
// button added to its list, not a key added in code.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class DesktopKeys : public engine::Component {
public:
    std::vector<engine::GameObject*> Rooms;  // the room buttons for keys 1, 2, ...
    engine::GameObject* Photo = nullptr;     // the camera button (F12)

    // Whether the house's keys act now (see above).
    bool Live();
    // What key 1..N and F12 do, also reachable by name for scripts; false when the key does
    // nothing now.
    bool Room(int number);
    bool TakePhoto();

    void Update() override;
    static void Register(engine::ClassBuilder<DesktopKeys>& b);

private:
    bool click(engine::GameObject* button);
};
