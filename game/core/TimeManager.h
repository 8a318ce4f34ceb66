#pragma once
// The home scene's clock. Every frame it runs the five meters down (or sleep and toilet up);
// when the home scene starts and whenever the app returns to the foreground it first catches
// them up for the real time that passed since "sysString"; it saves the meters and the
// last-seen time when the app loses focus or quits; it performs a new game's first real entry
// and counts down the temporary pet.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}
class HappinesManager;
class KitchenHangryManager;
class WcValueManager;
class BedroomSleepManager;
class BeautyValueManager;

class TimeManager : public engine::Component {
public:
    static inline TimeManager* instance = nullptr;
    static inline float temptimepet = 0;  // seconds left of the temporary pet
    // Raised for what lives above the clock: FaceReset, a new game's face starts bare (the
    // make-up studio clears its colours); Saving, the meters are being saved (the studio saves
    // its colours in the same flush).
    static inline engine::Event<> FaceReset;
    static inline engine::Event<> Saving;

    HappinesManager* happyman = nullptr;
    KitchenHangryManager* hangryman = nullptr;
    WcValueManager* wcman = nullptr;
    BedroomSleepManager* sleepman = nullptr;
    BeautyValueManager* beautyman = nullptr;
    engine::Text* CounterText = nullptr;  // mm:ss of the temporary pet

    bool onfocusenter = false;    // the catch-up of this foreground period has run
    int64_t currentDate = 0;      // local ticks of the last Check
    int64_t oldDate = 0;          // decoded last-seen local ticks
    float DifferenceMinutes = 0;  // seconds of the last catch-up (the name is historical)
    int min = 0, sec = 0;
    static constexpr double kStepSeconds = 0.25;  // the meters' step of game time

    void Check();
    void CheckTempPet();
    void RefreshManualValues();
    void TurnOnOffValueText(bool happiness, bool hunger, bool toilet, bool sleep, bool beauty);
    void SavePrefs();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    static void Register(engine::ClassBuilder<TimeManager>& b);

private:
    void showCounter();
    void storeNow();
    double pending_ = 0;  // game seconds not yet applied to the meters
};
