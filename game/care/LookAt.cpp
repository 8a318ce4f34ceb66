#include "game/care/LookAt.h"

#include <algorithm>
#include <string_view>

#include "engine/components/AnimatorComponent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/CharacterManager.h"
#include "game/home/RoomManager.h"

using namespace engine;

namespace {
// The pet's layers that turn its eyes and head toward the finger.
constexpr auto kFocusLayer = CharacterManager::PetLayer::Focus;
constexpr auto kLookLayer = CharacterManager::PetLayer::Look;
void weigh(AnimatorComponent* a, CharacterManager::PetLayer layer, float w) {
    const int i = CharacterManager::instance ? CharacterManager::instance->layerIndex(layer) : -1;
    if (i >= 0) a->SetLayerWeight(i, w);
}
constexpr float kRise = 5;  // weight per second
constexpr std::string_view kIdleStates[] = {"NormalIddle", "NormalIddle1", "KithenIddle",
                                            "WcIddle",     "WcIddle 1",    "SleepIddle"};

bool idles(const std::string& state) {
    return std::find(std::begin(kIdleStates), std::end(kIdleStates), state) != std::end(kIdleStates);
}
}  // namespace

void LookAt::Update() {
    if (!cam || !cam->isActiveAndEnabled() || !animChar) return;
    Input& input = engine().input();
    // 1. A new touch decides; the end of the touch ends it.
    for (const Touch& t : input.touches()) {
        if (t.phase == TouchPhase::Began) {
            bool onNothing = input.pressedObject() == nullptr;
            if (onNothing)
                if (PhysicsWorld* world = PhysicsWorld::find(engine()))
                    onNothing = world->overlapPoint(t.worldPosition) == nullptr;
            drag = onNothing;
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            drag = false;
        }
    }
    // 2. The make-up room and the wardrobe have their own use for the pet's eyes.
    if (RoomManager::RoomCount == 4 || RoomManager::RoomCount == 5) return;
    const float dt = engine().time().deltaTime;
    if (drag && idles(animChar->GetCurrentStateName(0))) {
        // 3.
        if (!CharacterManager::canLookat) return;
        if (newtime < 1) newtime = std::min(1.f, newtime + kRise * dt);
        weigh(animChar, kLookLayer, newtime);
        weigh(animChar, kFocusLayer, newtime);
        animChar->SetFloat("BlinkEffect", 1);
        Vec2 p = input.pointerPosition();
        animChar->SetFloat("LookX", std::clamp(p.x / Camera::kCanvasWidth, 0.f, 1.f));
        animChar->SetFloat("LookY", std::clamp(1 - p.y / Camera::kCanvasHeight, 0.f, 1.f));
        return;
    }
    // 4.
    if (newtime > 0) newtime = std::max(0.f, newtime - kRise * dt);
    weigh(animChar, kLookLayer, newtime);
    weigh(animChar, kFocusLayer, newtime);
    animChar->SetFloat("BlinkEffect", 1);
}

void LookAt::Register(ClassBuilder<LookAt>& b) {
    b.field("animChar", &LookAt::animChar);
    b.field("cam", &LookAt::cam);
    b.field("drag", &LookAt::drag);
    b.field("newtime", &LookAt::newtime);
}

ZUZU_REGISTER_COMPONENT(LookAt)
