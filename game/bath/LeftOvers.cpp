#include "game/bath/LeftOvers.h"

#include "engine/components/AudioSource.h"
#include "engine/scene/Engine.h"
#include "game/core/WcValueManager.h"
#include "game/voice/SoundManager.h"

using namespace engine;

namespace {
constexpr float kWipeGain = 2.5f;   // toilet meter points for a bit wiped off
constexpr float kGoneAfter = 0.2f;  // seconds from the touch to the bit disappearing
}  // namespace

void LeftOvers::Awake() {
    if (!audiosrc) audiosrc = gameObject()->GetComponent<AudioSource>();
}

void LeftOvers::OnTriggerEnter(GameObject* other) {
    // Without the wiping_ test, a second touch within the 0.2 s would pay the 2.5 points again.
    if (!other || other->name != "ColliderTodestory" || wiping_) return;
    if (gameObject()->activeSelf() && WcValueManager::instance) WcValueManager::instance->AddCalculate(kWipeGain);
    if (audiosrc && !SoundManager::SoundBool) audiosrc->Play();
    wiping_ = true;
    Invoke("RemoveGmb", kGoneAfter);
}

void LeftOvers::RemoveGmb() {
    // Cleared before the bit is hidden, so the same object can be wiped again once it is switched
    // back on.
    wiping_ = false;
    if (audiosrc) audiosrc->Stop();
    gameObject()->SetActive(false);
}

void LeftOvers::Register(ClassBuilder<LeftOvers>& b) {
    b.field("audiosrc", &LeftOvers::audiosrc);
    b.op("RemoveGmb", &LeftOvers::RemoveGmb);
}

ZUZU_REGISTER_COMPONENT(LeftOvers)
