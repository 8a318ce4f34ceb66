#include "game/playroom/ButtonClickCatch.h"

#include <algorithm>
#include <cmath>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TouchArea.h"
#include "game/playroom/CatchManager.h"

using namespace engine;

namespace {
constexpr int kCatchStep = 3;
constexpr float kPressSpeed = 30;
constexpr float kEaseBack = 20;

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len <= maxStep || len == 0) return to;
    const float k = maxStep / len;
    return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}
}  // namespace

void ButtonClickCatch::Start() {
    StartPos = gameObject()->transform.position;
    if (CatherMove) ChacherMovePoz = CatherMove->transform.position;
}

void ButtonClickCatch::OnTouchUpAsButton(const Touch&) { Press(); }

void ButtonClickCatch::Press() {
    if (!CatchManager::EnterPlay || click || IsInvoking("Return") || IsInvoking("Ready")) return;
    if (CatchManager::inTutorial() && CatchManager::countoftut != kCatchStep) return;
    if (anim) anim->Play("Catch", AnimatorComponent::kBaseLayer, 0);
    Vec3& p = gameObject()->transform.position;
    p = moveTowards(p, EndPos, kPressSpeed * engine().time().deltaTime);
    if (coll) coll->setEnabled(false);
    CatchManager* m = CatchManager::instance;
    if (m) m->PetButtonIO(false);
    if (m && CatchManager::inTutorial()) m->Tutorial(0);
    if (soundcontrol) soundcontrol->Play();
    Invoke("Return", kGrabSeconds);
}

void ButtonClickCatch::Return() {
    click = true;
    if (CatchManager::instance) CatchManager::instance->Invoke("StartRandomGetBall", kPrizeAfterReturn);
    Invoke("Ready", kReadyAfterReturn);
}

void ButtonClickCatch::Ready() {
    CatchManager::setEnterPlay(false);
    CatchManager* m = CatchManager::instance;
    if (m && m->PlayButton) m->PlayButton->SetActive(true);
    // The glow of a paid game goes with it.
    if (m && m->ClickPlayEffect) m->ClickPlayEffect->SetActive(false);
    if (coll) coll->setEnabled(true);
    click = false;
    if (anim) anim->CrossFadeInFixedTime("Start", 0.03f, AnimatorComponent::kBaseLayer, 0);
    if (m) m->PetButtonIO(true);
}

void ButtonClickCatch::Update() {
    if (!click) return;
    const float dt = engine().time().deltaTime;
    if (CatherMove)
        CatherMove->transform.position = moveTowards(CatherMove->transform.position, ChacherMovePoz, kReturnSpeed * dt);
    Vec3& p = gameObject()->transform.position;
    const float k = std::min(1.f, kEaseBack * dt);
    p = {p.x + (StartPos.x - p.x) * k, p.y + (StartPos.y - p.y) * k, p.z + (StartPos.z - p.z) * k};
}

void ButtonClickCatch::Register(ClassBuilder<ButtonClickCatch>& b) {
    b.staticField("click", &ButtonClickCatch::click);
    b.field("anim", &ButtonClickCatch::anim);
    b.field("CatherMove", &ButtonClickCatch::CatherMove);
    b.field("coll", &ButtonClickCatch::coll);
    b.field("StartPos", &ButtonClickCatch::StartPos);
    b.field("EndPos", &ButtonClickCatch::EndPos);
    b.field("ChacherMovePoz", &ButtonClickCatch::ChacherMovePoz);
    b.field("soundcontrol", &ButtonClickCatch::soundcontrol);
    b.op("Press", &ButtonClickCatch::Press);
    b.op("Return", &ButtonClickCatch::Return);
    b.op("Ready", &ButtonClickCatch::Ready);
    b.reset([] { click = false; });
}

ZUZU_REGISTER_COMPONENT(ButtonClickCatch)
