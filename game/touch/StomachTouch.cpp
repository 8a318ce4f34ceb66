#include "game/touch/StomachTouch.h"

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "game/core/CharacterManager.h"
#include "game/core/HappinesManager.h"
#include "game/core/WcValueManager.h"
#include "game/home/ArrangManager.h"
#include "game/touch/PetTouch.h"

using namespace engine;

namespace {
constexpr float kCuddleAfter = 0.4f;  // seconds of stroking before the pet melts
constexpr float kHappinessPerFrame = 0.05f;
constexpr float kTutorialHappinessPerFrame = 0.4f;

void showCuddle(bool on) {
    CharacterManager* pet = CharacterManager::instance;
    if (pet && pet->CuddleEffect) pet->CuddleEffect->SetActive(on);
}
}  // namespace

void StomachTouch::OnTouchDrag(const Touch&) {
    if (pettouch::blocked()) return;
    bool tutorial = ArrangManager::ISTUTORIAL;
    if (!tutorial && (CharacterManager::Issleeping || WcValueManager::value < 20)) return;
    if (HappinesManager::instance)
        HappinesManager::instance->AddCalculate(tutorial ? kTutorialHappinessPerFrame : kHappinessPerFrame);
    time_ += engine().time().deltaTime;
    check = false;
    if (time_ > kCuddleAfter && !pettouch::baseStateIsAnyOf({"Patting_Iddle", "Patting_Start"})) {
        pettouch::play("Patting_Start", 0);
        showCuddle(true);
        StopSequence(checkLater_);
        checkLater_ = StartSequence([]() -> Sequence {
            co_await WaitForSeconds(1.0);
            check = true;
        }());
    }
}

void StomachTouch::OnTouchUp(const Touch&) {
    // Every release ends the stroke, also one the pet does not react to.
    if (pettouch::blocked() || CharacterManager::Issleeping) {
        time_ = 0;
        return;
    }
    time_ += engine().time().deltaTime;
    if (time_ > kCuddleAfter) {
        pettouch::play("Patting_End", 0.1f);
        showCuddle(false);
    } else if (!ArrangManager::ISTUTORIAL) {
        randomvalue = engine().random().range(0, 3);
        pettouch::play("StomachPunch", 0.01f);
    }
    time_ = 0;
}

void StomachTouch::Register(ClassBuilder<StomachTouch>& b) {
    b.field("randomvalue", &StomachTouch::randomvalue);
    b.staticField("time_", &StomachTouch::time_);
    b.staticField("check", &StomachTouch::check);
    b.reset([] {
        time_ = 0;
        check = false;
    });
}

ZUZU_REGISTER_COMPONENT(StomachTouch)
