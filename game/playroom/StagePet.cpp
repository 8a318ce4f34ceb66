#include "game/playroom/StagePet.h"

#include "engine/components/AnimatorComponent.h"

void StagePet::CheckIddleState() {
    if (auto* a = GetComponent<engine::AnimatorComponent>())
        a->CrossFadeInFixedTime(idle, 0.1f, engine::AnimatorComponent::kBaseLayer, 0);
}

void StagePet::Register(engine::ClassBuilder<StagePet>& b) {
    b.field("idle", &StagePet::idle);
    b.op("CheckIddleState", &StagePet::CheckIddleState);
}

ZUZU_REGISTER_COMPONENT(StagePet)
