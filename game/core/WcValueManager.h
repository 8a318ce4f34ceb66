#pragma once
// The toilet meter (0–100, 100 = relieved): runs down with time and with food, refills on the
// toilet, in the bath and at the sink. It also keeps two flags of the pet's hygiene, dirty fur
// ("IsDirty") and brushed teeth ("isBrushTeeth"), and fades the dirt overlay on the pet.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class WcValueManager : public engine::Component {
public:
    static inline WcValueManager* instance = nullptr;
    static inline float value = 0;  // 0–100
    static void setValue(float v) { value = v; }
    static inline bool isBrushTeeth = false;
    static inline bool IsDirty = false;

    engine::Image* ImageFill = nullptr;
    engine::Text* ValueText = nullptr;
    float RemovePerSec = 0;    // points lost per second
    float AddPerSec = 0;       // points gained per second on the toilet, in the bath or sink
    float LevelPerSec = 0;     // experience per point gained
    float newvalueofDirt = 0;  // 0–1, opacity of the dirt overlay

    void RefreshCalculate(float seconds);
    void AddCalculate(float amount);
    void AddPerSecValue(float seconds);
    void ShowTime(bool visible);
    void SavePrefs();
    void IsDirtyBool(bool dirty);
    void BrushTeethBool(bool clean);
    void EatFoodRemove(int amount);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    static void Register(engine::ClassBuilder<WcValueManager>& b);

private:
    void reapplyFlags();
};
