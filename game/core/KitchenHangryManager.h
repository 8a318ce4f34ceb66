#pragma once
// The hunger meter (0–100, 100 = fed): runs down with time, rises when the pet eats, grants
// experience for what it gains, and keeps its value under "kitchenvalue".
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class KitchenHangryManager : public engine::Component {
public:
    static inline KitchenHangryManager* instance = nullptr;
    static inline float value = 0;  // 0–100
    static void setValue(float v) { value = v; }

    engine::Image* ImageFill = nullptr;  // the HUD bar
    engine::Text* ValueText = nullptr;   // the HUD label
    float RemovePerSec = 0;              // points lost per second
    float LevelPerSec = 0;               // experience per point gained

    void RefreshCalculate(float seconds);
    void AddCalculate(float amount);
    void ShowTime(bool visible);
    void SavePrefs();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    static void Register(engine::ClassBuilder<KitchenHangryManager>& b);
};
