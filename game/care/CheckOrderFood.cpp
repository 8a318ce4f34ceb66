#include "game/care/CheckOrderFood.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/care/FoodList.h"

using namespace engine;

namespace {
constexpr float kReadDelay = 0.02f;  // seconds: the strip's order settles first
}

void CheckOrderFood::CheckOrder() {
    // A strip out of sight (the kitchen is not shown) has nothing to wait for.
    if (!gameObject()->activeInHierarchy()) {
        ReadPosition();
        return;
    }
    StartSequence([](CheckOrderFood* self) -> Sequence {
        co_await WaitForSeconds(kReadDelay);
        self->ReadPosition();
    }(this));
}

void CheckOrderFood::ReadPosition() {
    GameObject* parent = gameObject()->parent();
    auto* strip = parent ? parent->GetComponent<FoodList>() : nullptr;
    IndexIncase = strip ? strip->positionOf(this) : gameObject()->GetSiblingIndex();
    if (strip) strip->layoutSlots();
    // A slot whose animator lacks the states just stays as it is.
    if (!anim) return;
    bool shown = IndexIncase >= 0 && IndexIncase < kVisibleSlots;
    const char* state = shown ? "PlateScale" : "PlateZero";
    if (anim->HasState(state, 0))
        anim->CrossFadeInFixedTime(state, shown ? 0.3f : 0.2f, AnimatorComponent::kBaseLayer, 0);
}

void CheckOrderFood::Register(ClassBuilder<CheckOrderFood>& b) {
    b.field("IndexIncase", &CheckOrderFood::IndexIncase);
    b.field("anim", &CheckOrderFood::anim);
    b.op("CheckOrder", &CheckOrderFood::CheckOrder);
    b.op("ReadPosition", &CheckOrderFood::ReadPosition);
}

ZUZU_REGISTER_COMPONENT(CheckOrderFood)
