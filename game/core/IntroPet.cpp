#include "game/core/IntroPet.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/GameObject.h"

using namespace engine;

void IntroPet::Start() {
    CheckIddleState();
    Invoke("Greet", greetAfter);
}

void IntroPet::Greet() {
    if (auto* a = gameObject()->GetComponent<AnimatorComponent>())
        a->CrossFadeInFixedTime(greeting, 0.1f, AnimatorComponent::kBaseLayer, 0);
}

void IntroPet::CheckIddleState() {
    if (auto* a = gameObject()->GetComponent<AnimatorComponent>())
        a->CrossFadeInFixedTime(idle, 0.2f, AnimatorComponent::kBaseLayer, 0);
}

void IntroPet::Register(ClassBuilder<IntroPet>& b) {
    b.field("greeting", &IntroPet::greeting);
    b.field("idle", &IntroPet::idle);
    b.field("greetAfter", &IntroPet::greetAfter);
    b.op("Greet", &IntroPet::Greet);
    b.op("CheckIddleState", &IntroPet::CheckIddleState);
    for (const char* event : {"FoodThinkDE", "DisableAllParticles", "CanLook", "PlayListen"})
        b.op(event, &IntroPet::NothingToDo);
}

ZUZU_REGISTER_COMPONENT(IntroPet)
