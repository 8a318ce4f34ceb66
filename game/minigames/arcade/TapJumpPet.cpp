#include "game/minigames/arcade/TapJumpPet.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"

using namespace engine;

void TapJumpPet::Awake() {
    if (!rb) rb = GetComponent<Rigidbody2D>();
}

void TapJumpPet::Update() {
    for (const Touch& t : engine().input().touches())
        if (t.phase == TouchPhase::Began) Tap();
}

void TapJumpPet::Tap() {
    if (paused()) return;
    if (!runLive()) {
        MakeStatic();
        return;
    }
    if (AnimChar) AnimChar->CrossFadeInFixedTime("ClickPlayer", kickFade(), 0, 0);
    if (rb) {
        if (rb->bodyType != Rigidbody2D::Dynamic) rb->SetBodyType(Rigidbody2D::Dynamic);
        rb->AddForce({0, ForceJump});
    }
    kicked();
}

void TapJumpPet::MakeStatic() {
    if (rb && rb->bodyType != Rigidbody2D::Static) rb->SetBodyType(Rigidbody2D::Static);
}

void TapJumpPet::Die() {
    if (ParticleDead) {
        item = engine().Instantiate(ParticleDead, nullptr);
        if (item) item->setWorldPosition(gameObject()->worldPosition());
    }
    MakeStatic();
}
