#pragma once
// The soap in its holder: the finger picks it up and rubs it over the pet, where it raises foam
// (Bubble); let go, it flies back to the holder. While held it turns toward `Watch` and never
// sinks below `LimitPos` while the finger is in the bottom band of the screen (the tub's rim).
// In the tutorial it answers only at the soap step.
//
// The object carrying this is named "Soap" (the foam knows the soap by that name); its first
// child is the holder (BathRoomManager::SoapCase) and the holder's first child the model.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
}

class DragSoap : public engine::Component {
public:
    static inline DragSoap* instance = nullptr;
    static inline bool Drag = false;  // the soap is held

    float camDistance = 10;                           // depth of the soap from the camera (the world is flat)
    engine::Vec3 startPos{0, 0, 0};                   // rest place in the holder (local)
    bool canback = false;                             // flying back
    engine::GameObject* LimitPos = nullptr;           // its world height is the lowest the held soap goes
    engine::GameObject* Watch = nullptr;              // the point the soap faces
    engine::AnimatorComponent* SoapShadow = nullptr;  // "Hide" / "Unhide"
    engine::GameObject* Bubbles = nullptr;            // the foam particles
    engine::GameObject* SoapIt = nullptr;             // the model; found again when it was replaced

    // The model: the first child of the soap's first child; null while there is none.
    void ChangeSoap();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool handlesTouches() const override { return true; }
    void OnTouchDown(const engine::Touch& t) override;
    void OnTouchDrag(const engine::Touch& t) override;
    void OnTouchUp(const engine::Touch& t) override;
    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<DragSoap>& b);

private:
    bool answers() const;
    void faceWatch(float blend);
    bool held_ = false;
};
