#include "game/minigames/arcade/ArcadePetMood.h"

#include "engine/components/AnimatorComponent.h"

using namespace engine;

void ArcadePetMood::Start() {
    if (auto* anim = GetComponent<AnimatorComponent>()) anim->Play(mood, AnimatorComponent::kBaseLayer, 0);
}

void ArcadePetMood::Update() {
    auto* anim = GetComponent<AnimatorComponent>();
    if (anim && anim->GetCurrentStateName(0) == kBetween) anim->Play(mood, AnimatorComponent::kBaseLayer, 0);
}

void ArcadePetMood::Register(ClassBuilder<ArcadePetMood>& b) { b.field("mood", &ArcadePetMood::mood); }

ZUZU_REGISTER_COMPONENT(ArcadePetMood)
