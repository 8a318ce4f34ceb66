#pragma once
// The skier: its trigger contacts, by the other object's name, reach the slope's controller.
#include <string>
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

class ChillySkiMain;

class ChillySkiPlayer : public engine::Component {
public:
    ChillySkiMain* mainScript = nullptr;   // the controller, found on the main camera
    engine::ObjectTemplate bonusTemplate;  // the bonus effect
    std::string lastContact;               // the name of what ended the last run (for scripts and logs)

    void Start() override;
    void OnTriggerEnter(engine::GameObject* other) override;

    static void Register(engine::ClassBuilder<ChillySkiPlayer>& b);
};
