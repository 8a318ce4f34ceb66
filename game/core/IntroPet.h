#pragma once
// The pet of the introduction: the house's rig and controller, without the house's moods. When
// it has popped out of the gift it waves hello, then stays happy while it is named. Its
// controller's base layer asks for the next mood with the event "CheckIddleState" (in the house
// the pet's manager answers); here the answer is always the happy idle. The clips' other events
// (the food thought, particles, listening, looking around) have nothing to do in the intro and
// are answered with nothing, rather than logged as calls nobody takes.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class IntroPet : public engine::Component {
public:
    std::string greeting = "Hi_Iddle";  // played once it is out of the box
    std::string idle = "NormalIddle";   // looped afterwards
    float greetAfter = 2.2f;            // seconds from the scene's start: when the pet is out

    void Start() override;
    void Greet();
    void CheckIddleState();
    void NothingToDo() {}
    static void Register(engine::ClassBuilder<IntroPet>& b);
};
