#include "game/minigames/catchrabbit/RabbitEnter.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TouchArea.h"
#include "game/minigames/catchrabbit/RabbitManager.h"

using namespace engine;

void RabbitEnter::Start() { stay_ = StartSequence(stay()); }

Sequence RabbitEnter::stay() {
    co_await WaitForSeconds(timeforexit);
    if (auto* anim = GetComponent<AnimatorComponent>()) anim->Play("Exit", AnimatorComponent::kBaseLayer, 0);
    co_await WaitForSeconds(kGoneAfter);
    if (GoodRabbit)
        if (RabbitManager* m = RabbitManager::instance) m->GoodRabbit(false);
    engine().Destroy(gameObject());
}

void RabbitEnter::OnTouchUpAsButton(const Touch&) { Tapped(); }

void RabbitEnter::Tapped() {
    RabbitManager* m = RabbitManager::instance;
    if (!m || tapped_ || !m->tapsCount()) return;
    if (!GoodRabbit) {
        m->GameOver(true);
        return;
    }
    tapped_ = true;
    if (auto* area = GetComponent<TouchArea>()) area->setEnabled(false);
    if (auto* collider = GetComponent<Collider2D>()) collider->setEnabled(false);
    StopSequence(stay_);
    m->GoodRabbit(true);
    if (auto* anim = GetComponent<AnimatorComponent>())
        anim->CrossFadeInFixedTime("Click", 0.1f, AnimatorComponent::kBaseLayer, 0);
    StartSequence(caught());
}

Sequence RabbitEnter::caught() {
    co_await WaitForSeconds(kGoneAfter);
    engine().Destroy(gameObject());
}

void RabbitEnter::Register(ClassBuilder<RabbitEnter>& b) {
    b.field("GoodRabbit", &RabbitEnter::GoodRabbit);
    b.field("timeforexit", &RabbitEnter::timeforexit);
    b.op("Tapped", &RabbitEnter::Tapped);
}

ZUZU_REGISTER_COMPONENT(RabbitEnter)
