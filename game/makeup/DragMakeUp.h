#pragma once
// One brush of the make-up studio, dragged from its tray onto the pet's face. While held its
// tip (the drag collider, a child named "Coll") paints the face zone it is in (TriggerMakeUp),
// and the pet plays the make-up animation of the side the brush is on. Released, it flies
// back to the tray. A brush that is not bought or rented is not usable: its touch area is off.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class SpriteRenderer;
class TouchArea;
}  // namespace engine

class DragMakeUp : public engine::Component {
public:
    static inline int WhatSelected = 0;  // Counter of the brush pressed last
    static inline bool Drag = false;     // a brush is held

    engine::Vec3 screenPoint{0, 0, 0};  // canvas point of the brush when picked up
    engine::Vec3 offset{0, 0, 0};       // brush position minus the touch's world point
    engine::Vec3 StartPos{0, 0, 0};     // tray position (local), taken at start
    engine::Vec3 StartScale{1, 1, 1};
    bool click = false;                      // held now
    engine::SpriteRenderer* img1 = nullptr;  // the brush's sprite
    engine::SpriteRenderer* img2 = nullptr;  // its first sprite child (the colour tip)
    engine::TouchArea* MainColl = nullptr;   // the brush's touch area; on only while usable
    engine::GameObject* DragColl = nullptr;  // the tip that touches face zones; shown only while held
    bool isBuyed = false;                    // usable
    int ClassOfObject = 0;                   // make-up class 0–4
    int Counter = 0;                         // colour index within the class
    float temprot = 0;                       // not used for behaviour
    float xz = 0;                            // not used for behaviour

    void CheckIsBuyed(int i);

    void Awake() override;
    void Start() override;
    void Update() override;
    bool handlesTouches() const override { return true; }
    void OnTouchDown(const engine::Touch& t) override;
    void OnTouchDrag(const engine::Touch& t) override;
    void OnTouchUp(const engine::Touch& t) override;
    static void Register(engine::ClassBuilder<DragMakeUp>& b);

private:
    void setWorldPosition(engine::Vec2 world);
    void playSide(const char* right, const char* left, float x);
    bool started_ = false;
    engine::SequenceHandle sparkle_ = 0;
};
