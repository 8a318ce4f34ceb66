#include "game/core/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/clock/SysString.h"
#include "engine/clock/WallClock.h"
#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BeautyValueManager.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/HappinesManager.h"
#include "game/core/HouseState.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"
#include "game/services/Ads.h"

using namespace engine;

namespace {
// Thrown inside Check's guarded block when the last-seen time cannot be read.
struct UndecodableTimestamp : std::runtime_error {
    UndecodableTimestamp() : std::runtime_error("\"sysString\" cannot be decoded") {}
};
}  // namespace

// The first instance wins; a second one leaves the pointer alone, and OnDestroy clears it only for
// the instance that holds it.
void TimeManager::Awake() {
    if (!instance) instance = this;
}

void TimeManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Sets the stamp without flushing it; each caller goes on to a PlayerPrefs::Save, directly or
// through SavePrefs.
void TimeManager::storeNow() { PlayerPrefs::SetString(keys::kSysString, SysString::encode(engine().clock())); }

// Prints min and sec as they stand, so callers must work them out first; 5 and 7 give "05:07".
void TimeManager::showCounter() {
    if (!CounterText) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", min, sec);
    CounterText->text = buf;
}

void TimeManager::Update() {
    if (!onfocusenter) {
        Check();
        return;
    }
    // The meters and the count-down move in whole quarter seconds of game time, the same steps
    // at any frame rate. Taken a frame at a time, a meter's float near 80 rounded each tiny
    // step, and ten minutes came out 6 % apart at 30 and at 60 frames a second.
    pending_ += engine().time().deltaTime;
    if (pending_ < kStepSeconds) return;
    const double steps = std::floor(pending_ / kStepSeconds);
    pending_ -= steps * kStepSeconds;
    const float dt = static_cast<float>(steps * kStepSeconds);
    if (happyman) happyman->RefreshCalculate(dt);
    if (hangryman) hangryman->RefreshCalculate(dt);
    if (wcman) {
        if (HouseState::inToilet || HouseState::inBathOrSink) wcman->AddPerSecValue(dt);
        else wcman->RefreshCalculate(dt);
    }
    if (sleepman) {
        if (CharacterManager::Issleeping) sleepman->AddPerSecs(dt);
        else sleepman->RefreshCalculate(dt);
    }
    if (beautyman) beautyman->RefreshCalculate(dt);

    if (PlayerPrefs::GetInt(keys::kPetFirstBuy, 0) == 0 && PlayerPrefs::GetInt(keys::kAlreadyTempChar, 0) == 1) {
        if (temptimepet > 0) {
            // The last frame of the count-down lands below 0; the label keeps "00:00" then
            // instead of showing the floor of a negative time.
            temptimepet = std::max(0.f, temptimepet - dt);
            min = static_cast<int>(std::floor(temptimepet / 60));
            sec = static_cast<int>(std::floor(std::fmod(temptimepet, 60.f)));
            showCounter();
        } else {
            temptimepet = 0;
            PlayerPrefs::SetFloat(keys::kTempTimeToPet, 0);
            PlayerPrefs::SetInt(keys::kAlreadyTempChar, 1);
            PlayerPrefs::Save();
        }
    }
}

void TimeManager::Check() {
    currentDate = engine().clock().localNowTicks();

    if (PlayerPrefs::GetInt(keys::kAlreadyTempChar, 0) != 1 || PlayerPrefs::GetInt(keys::kPetFirstBuy, 0) != 0) {
        temptimepet = PlayerPrefs::GetInt(keys::kPetFirstBuy, 0) != 0 ? 0.f : 3600.f;
        PlayerPrefs::SetFloat(keys::kTempTimeToPet, temptimepet);
        PlayerPrefs::Save();
    } else {
        CheckTempPet();
    }

    try {
        if (PlayerPrefs::GetInt(keys::kFirstTimeEnter, 0) == 1) {
            // Returning: the clock runs from now on even when the catch-up below fails.
            onfocusenter = true;
            auto decoded = SysString::decode(PlayerPrefs::GetString(keys::kSysString, ""), engine().clock());
            if (!decoded) throw UndecodableTimestamp();
            oldDate = *decoded;
            // A device clock set back while away gives a negative elapsed time; it counts as no
            // time away, so no meter rises from it and no experience is taken.
            DifferenceMinutes = std::max(0.f, SysString::elapsedSecondsFloat(oldDate, currentDate));
            if (happyman) happyman->RefreshCalculate(DifferenceMinutes);
            if (hangryman) hangryman->RefreshCalculate(DifferenceMinutes);
            if (wcman) wcman->RefreshCalculate(DifferenceMinutes);
            if (beautyman) beautyman->RefreshCalculate(DifferenceMinutes);
            if (sleepman) {
                if (!CharacterManager::Issleeping || PlayerPrefs::GetInt(keys::kGoToToiletSleep, 0) != 0)
                    sleepman->RefreshCalculate(DifferenceMinutes);
                else sleepman->AddPerSecs(DifferenceMinutes);
            }
        } else if (HouseState::tutorial) {
            // The tutorial keeps the clock waiting: no meter moves with time until it ends, and
            // the face starts bare.
            FaceReset.Invoke();
        } else {
            // The first real entry of a new game.
            PlayerPrefs::SetInt(keys::kFirstTimeEnter, 1);
            PlayerPrefs::SetInt(keys::kFirstLaunch, 1);
            HappinesManager::setValue(50);
            KitchenHangryManager::setValue(50);
            WcValueManager::setValue(50);
            BedroomSleepManager::setValue(50);
            BeautyValueManager::setValue(50);
            PlayerPrefs::SetFloat(keys::kHappy, 50);
            PlayerPrefs::SetFloat(keys::kKitchen, 50);
            PlayerPrefs::SetFloat(keys::kWc, 50);
            PlayerPrefs::SetFloat(keys::kSleep, 50);
            PlayerPrefs::SetFloat(keys::kBeauty, 50);
            PlayerPrefs::SetInt(keys::kIsBrushTeeth, 1);
            PlayerPrefs::SetInt(keys::kIsDirty, 0);
            PlayerPrefs::SetFloat(keys::kXplvl, 100);
            storeNow();
            PlayerPrefs::Save();
            RefreshManualValues();
            // A new game's face starts bare, whatever a tutorial brush left on it.
            FaceReset.Invoke();
            // The rate-on-back timer of the Ads component in the scene starts with the game.
            if (auto* ads = FirstInstance<Ads>(engine())) ads->CallTimerForBack();
        }
    } catch (const std::exception& e) {
        log::debug("TimeManager.Check: ", e.what(), "; no catch-up this time");
        RefreshManualValues();
    }
    TurnOnOffValueText(true, true, true, true, true);
}

// Takes the time away off the stored count-down: 3600 stored and 95 seconds away leave 3505, shown
// as "58:25". A stored 0 means run out and returns early, leaving min, sec and the label as they
// were.
void TimeManager::CheckTempPet() {
    float stored = PlayerPrefs::GetFloat(keys::kTempTimeToPet, 3600);
    if (stored == 0) {
        temptimepet = 0;
        PlayerPrefs::SetFloat(keys::kTempTimeToPet, 0);
        PlayerPrefs::Save();
        return;
    }
    // Without a readable last-seen time no time is taken off: the count-down goes on from what
    // was stored.
    float away = 0;
    if (auto decoded = SysString::decode(PlayerPrefs::GetString(keys::kSysString, ""), engine().clock()))
        away = std::max(0.f, SysString::elapsedSecondsFloat(*decoded, engine().clock().localNowTicks()));
    // Starts from the stored seconds, not the live temptimepet, because the stored figure is the
    // one that belongs to the stamp.
    temptimepet = stored - away;
    PlayerPrefs::SetFloat(keys::kTempTimeToPet, temptimepet);
    PlayerPrefs::Save();
    if (temptimepet <= 0) temptimepet = 0;
    min = static_cast<int>(std::floor(temptimepet / 60));
    sec = static_cast<int>(std::floor(std::fmod(temptimepet, 60.f)));
    showCounter();
}

// Passes zero elapsed seconds, so the meters go through their usual refresh with no time to
// account for.
void TimeManager::RefreshManualValues() {
    if (happyman) happyman->RefreshCalculate(0);
    if (hangryman) hangryman->RefreshCalculate(0);
    if (wcman) wcman->RefreshCalculate(0);
    if (sleepman) sleepman->RefreshCalculate(0);
    if (beautyman) beautyman->RefreshCalculate(0);
}

void TimeManager::TurnOnOffValueText(bool happiness, bool hunger, bool toilet, bool sleep, bool beauty) {
    if (happyman) happyman->ShowTime(happiness);
    if (hangryman) hangryman->ShowTime(hunger);
    if (wcman) wcman->ShowTime(toilet);
    if (sleepman) sleepman->ShowTime(sleep);
    if (beautyman) beautyman->ShowTime(beauty);
}

void TimeManager::SavePrefs() {
    PlayerPrefs::SetFloat(keys::kHappy, HappinesManager::value);
    PlayerPrefs::SetFloat(keys::kKitchen, KitchenHangryManager::value);
    PlayerPrefs::SetFloat(keys::kWc, WcValueManager::value);
    PlayerPrefs::SetFloat(keys::kSleep, BedroomSleepManager::value);
    PlayerPrefs::SetFloat(keys::kBeauty, BeautyValueManager::value);
    Saving.Invoke();
    PlayerPrefs::Save();
}

// Clearing the flag makes the next Update run Check. The stamp and the count-down are stored side
// by side so that CheckTempPet later takes off only the time spent away.
void TimeManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;  // the next frame's Check catches up
    onfocusenter = false;
    storeNow();
    PlayerPrefs::SetFloat(keys::kTempTimeToPet, temptimepet);
    SavePrefs();  // the five meters, then the flush
}

void TimeManager::OnApplicationQuit() {
    storeNow();
    SavePrefs();
    PlayerPrefs::Save();
}

void TimeManager::Register(ClassBuilder<TimeManager>& b) {
    b.field("happyman", &TimeManager::happyman);
    b.field("hangryman", &TimeManager::hangryman);
    b.field("wcman", &TimeManager::wcman);
    b.field("sleepman", &TimeManager::sleepman);
    b.field("beautyman", &TimeManager::beautyman);
    b.field("CounterText", &TimeManager::CounterText);
    b.field("onfocusenter", &TimeManager::onfocusenter);
    b.field("DifferenceMinutes", &TimeManager::DifferenceMinutes);
    b.field("min", &TimeManager::min);
    b.field("sec", &TimeManager::sec);
    b.staticField("temptimepet", &TimeManager::temptimepet);
    b.op("Check", &TimeManager::Check);
    b.op("CheckTempPet", &TimeManager::CheckTempPet);
    b.op("RefreshManualValues", &TimeManager::RefreshManualValues);
    b.op("TurnOnOffValueText", &TimeManager::TurnOnOffValueText);
    b.op("SavePrefs", &TimeManager::SavePrefs);
    b.reset([] {
        instance = nullptr;
        temptimepet = 0;
        FaceReset.RemoveAllListeners();
        Saving.RemoveAllListeners();
    });
}

ZUZU_REGISTER_COMPONENT(TimeManager)
