#pragma once
// The shower head over the tub. Pressed, the water runs (drops every 0.2 s, the sound swelling
// in) at the temperature the slider gives: normal, hot, or cold, which may freeze the pet under
// the frost overlay. Dragged, it moves sideways only. Released, it flies back and the water
// stops; a pet frozen in the cold thaws 4 s later with an ice-break, or at once when tapped.
// Every press clears the pet's dirt, wipes off its make-up and costs all of its beauty.
// In the tutorial it answers only at the shower step.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
class AudioSource;
class Slider;
}  // namespace engine

class Bubble;

class DragShower : public engine::Component {
public:
    static inline DragShower* instance = nullptr;
    static inline bool click = false;  // the water runs

    engine::Vec3 StartPos{0, 0, 0};                  // rest place (local), taken at start
    bool moveback = false;                           // flying back to rest
    engine::Vec3 screenPoint{0, 0, 0};               // canvas point of the press
    engine::Slider* SliderTemp = nullptr;            // temperature 0–1: below 0.2 cold, above 0.7 hot
    int valueofslider = 0;                           // 0 normal, 1 hot, 2 cold
    engine::AnimatorComponent* FrozenImg = nullptr;  // frost overlay: "Frozen", "UnFrozen", "FreezeNon"
    engine::GameObject* IceBrokeEffect = nullptr;
    engine::GameObject* IceShower = nullptr;          // the warm shower shown while thawing
    engine::AnimatorComponent* ShowerAnim = nullptr;  // "Enter", "Back"
    engine::GameObject* Water = nullptr;
    engine::GameObject* HotWater = nullptr;
    engine::GameObject* Bubbles = nullptr;               // foam particles
    engine::ObjectTemplate DropTemplate;                 // a falling drop, tagged "Water"
    engine::GameObject* DropParent = nullptr;            // where drops are made; the shower's parent when empty
    engine::Vec3 DropOffset{0, -1, 0};                   // the nozzle, from the shower's place (world units)
    std::vector<Bubble*> BubblesMesh;                    // every foam patch on the pet
    bool z = false;                                      // any bubble visible, at the last check
    engine::AssetRef<engine::AudioClip> WarmWaterSound;  // running water, normal and hot
    engine::AssetRef<engine::AudioClip> ColdWaterSound;  // running water, cold
    engine::AssetRef<engine::AudioClip> IceBreakSound;

    void ClickOnBubbles();
    bool Checkisactive();
    void CheckBubbles();
    void CheckTemperature();
    void StartUnfreeze(float i);
    void Punch();
    void Thaw() { StartUnfreeze(0); }
    void BubbblesED(bool i);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool handlesTouches() const override { return true; }
    void OnTouchDown(const engine::Touch& t) override;
    void OnTouchDrag(const engine::Touch& t) override;
    void OnTouchUp(const engine::Touch& t) override;
    static void Register(engine::ClassBuilder<DragShower>& b);

private:
    bool answers() const;
    std::string petState() const;  // the pet's state on its bath layer
    void dropWater();
    void waterEffects(bool on);
    void clearDirt();
    engine::AudioSource* audio_ = nullptr;
    engine::SequenceHandle drops_ = 0;
    bool held_ = false;
};
