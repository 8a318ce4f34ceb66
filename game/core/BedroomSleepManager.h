#pragma once
// The sleep meter (0–100, 100 = rested): runs down while the pet is awake, refills while it
// sleeps, grants experience for what it gains (in the tutorial too), kept under "sleepvalue".
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BedroomSleepManager : public engine::Component {
public:
    static inline BedroomSleepManager* instance = nullptr;
    static inline float value = 0;  // 0–100
    static void setValue(float v) { value = v; }

    engine::Image* ImageFill = nullptr;  // the HUD bar
    engine::Text* ValueText = nullptr;   // the HUD label
    float RemovePerSec = 0;              // points lost per second
    float LevelPerSec = 0;               // experience per point gained
    float AddPerSec = 0;                 // points gained per second asleep

    void RefreshCalculate(float seconds);
    void AddCalculate(float amount);
    void ShowTime(bool visible);
    void SavePrefs();
    void AddPerSecs(float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    static void Register(engine::ClassBuilder<BedroomSleepManager>& b);
};
