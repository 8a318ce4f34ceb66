#pragma once
// The pet as it stands on a stage away from the house (the music room): its animations ask
// for the idle mood as in the house, and with no meters out here the answer is always the
// contented idle.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class StagePet : public engine::Component {
public:
    std::string idle = "NormalIddle";

    void CheckIddleState();
    static void Register(engine::ClassBuilder<StagePet>& b);
};
