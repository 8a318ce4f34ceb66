#include "game/minigames/donut/DonutColl.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/donut/RingControl.h"

using namespace engine;

void DonutColl::Awake() {
    for (GameObject* o = gameObject(); o && !Don; o = o->parent()) Don = o->GetComponent<RingControl>();
}

void DonutColl::OnTriggerEnter(GameObject* other) {
    if (other && Don && other->name == kPlayer) Don->SensorContact();
}

void DonutColl::Register(ClassBuilder<DonutColl>& b) { b.field("Don", &DonutColl::Don); }

ZUZU_REGISTER_COMPONENT(DonutColl)
