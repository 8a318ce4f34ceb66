/*
 * Counts the hour down frame by frame, asks the house to check for a promotion when it runs out,
 * and rewrites the label only when the whole second changes.
 */
#include "game/shop/PromotionTimer.h"

#include <cstdio>

#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/home/ArrangManager.h"
#include "game/shop/ShopKeys.h"

using namespace engine;

namespace {
constexpr float kHour = 3600;
}

void PromotionTimer::Start() {
    // Read once here, so a later change to the stored value has no effect until Start runs again.
    counting_ = PlayerPrefs::GetInt(keys::kCanEnablePromo, 0) == 1;
    // The label's backing is its parent; both show only while the countdown runs.
    if (TimerText) {
        GameObject* plate = TimerText->gameObject()->parent();
        (plate ? plate : TimerText->gameObject())->SetActive(counting_);
    }
}

void PromotionTimer::Update() {
    if (!counting_) return;
    seconds -= engine().time().deltaTime;
    if (seconds <= 0) {
        seconds = kHour;
        if (ArrangManager::instance) ArrangManager::instance->CheckPromo();
    }
    // The label changes once a second, not every frame.
    const int whole = static_cast<int>(seconds);
    if (whole == shown_ || !TimerText) return;
    shown_ = whole;
    char buf[16];
    // The fraction is cut off: 3599.4 shows as 59:59, and a freshly restarted hour as 60:00.
    std::snprintf(buf, sizeof buf, "%02d:%02d", whole / 60, whole % 60);
    TimerText->text = buf;
}

void PromotionTimer::Register(ClassBuilder<PromotionTimer>& b) {
    b.field("TimerText", &PromotionTimer::TimerText);
    b.field("seconds", &PromotionTimer::seconds);
}

ZUZU_REGISTER_COMPONENT(PromotionTimer)
