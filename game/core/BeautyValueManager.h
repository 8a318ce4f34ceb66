#pragma once
// The beauty meter (0–100): rises with make-up, falls to 0 in the shower. Time lowers it only
// by one frame's worth below the stored value, since every refresh reloads "beautyvalue" first;
// so time away does not make the pet less beautiful.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BeautyValueManager : public engine::Component {
public:
    static inline BeautyValueManager* instance = nullptr;
    static inline float value = 0;  // 0–100
    static void setValue(float v) { value = v; }

    engine::Image* ImageFill = nullptr;
    engine::Text* ValueText = nullptr;
    float RemovePerSec = 0;  // points per second, below the stored value
    float LevelPerSec = 0;   // experience per point gained

    void RefreshCalculate(float seconds);
    void AddCalculate(float amount);
    void ShowTime(bool visible);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    static void Register(engine::ClassBuilder<BeautyValueManager>& b);

private:
    void save();
};
