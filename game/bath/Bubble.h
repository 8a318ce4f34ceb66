#pragma once
// One patch of foam on the pet. The soap, rubbed over it, makes it visible and grows it from
// nothing in the soap's foam colour; water touching it starts the rinse, which shrinks it and
// slides it down toward the tub. Hidden, it still takes touches and contacts: a tap on the pet
// (through its patches) rinses the foam, or thaws a frozen pet.
//
// Visible means its renderer (`CurrectMesh`) is enabled; the object itself stays active.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

class Bubble : public engine::Component {
public:
    engine::SpriteRenderer* CurrectMesh = nullptr;  // its renderer: enabled = foamy
    engine::Vec3 currectScale{1, 1, 1};             // full size, taken at start
    engine::Vec3 StartPos{0, 0, 0};                 // its place (local), taken at start
    engine::Vec3 GoPos{0, 0, 0};                    // StartPos at height −0.65: where rinsed foam slides
    bool ScaleIt = false;                           // growing
    bool ISSoap = false;                            // foamed
    bool IsWater = false;                           // being rinsed

    bool visible() const;
    // A tap on the pet in the bath, through this patch.
    void ClickOnBubble();
    // Hidden, back at its place and full size, flags cleared.
    void BackToNormal();
    // Starts rinsing (the water or a tap).
    void Rinse();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject* other) override;
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { ClickOnBubble(); }
    static void Register(engine::ClassBuilder<Bubble>& b);

private:
    engine::AudioSource* audio_ = nullptr;
    float growSpeed_ = 70;  // scale units per second, drawn when growing starts
    float shrinkSpeed_ = 105;
};
