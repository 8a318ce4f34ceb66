#pragma once
// One companion's entry in the catch room's pet panel: a plain record of the objects the panel
// shows and hides for it (its pieces, its picture once complete, bringing it to life, choosing it).
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

class SelectButtonCheckBox : public engine::Component {
public:
    engine::Text* NAME = nullptr;
    engine::GameObject* PanelMakeAlive = nullptr;  // the confirmation of bringing it to life
    engine::GameObject* MakeAlive = nullptr;       // the bring-to-life button
    engine::GameObject* petcounter = nullptr;      // the pieces display
    engine::GameObject* PetOne = nullptr;          // the completed companion's picture
    engine::GameObject* SelectButton = nullptr;
    engine::GameObject* Select = nullptr;    // its label while not chosen
    engine::GameObject* Selected = nullptr;  // its label while chosen

    static void Register(engine::ClassBuilder<SelectButtonCheckBox>& b);
};
