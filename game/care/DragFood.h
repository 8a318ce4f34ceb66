#pragma once
// A food picked up from the pantry strip and carried to the pet's mouth (on the picture of
// every food tile). While it is held the pet looks at it and shows whether it wants it; dropped
// over the mouth it is eaten if the meters allow, else it flies back to its plate.
//
// Acceptance, in the order tried when the food is dropped over the mouth of an awake pet:
// an ordinary food when hunger < 99 and toilet > 20; a potion when its own rule holds (kPotions
// in the .cpp); in the tutorial any food while toilet > 20. Anything else is refused.
// The mouth is the area tagged "Food" that the pantry shows while a food is held; the food's
// kinematic collider reports entering and leaving it. Units: canvas pixels (the strip is part
// of the interface), speeds in world units per second through the main camera.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

class FoodTile;

namespace engine {
class AnimatorComponent;
class AudioSource;
}  // namespace engine

class DragFood : public engine::Component {
public:
    static inline DragFood* instance = nullptr;
    static inline bool click = false;  // a food is held and the pet reacts to it

    float camDistance = 0;                           // camera to food at pick-up, world units
    engine::Vec3 startPos{0, 0, 0};                  // local position it returns to
    engine::Vec3 customscale{1.3f, 1.3f, 1};         // scale while held
    bool Foodback = false;                           // flying back to startPos
    bool FoodSelect = false;                         // held: grows toward customscale
    engine::GameObject* EatColl = nullptr;           // the mouth target (the pantry's)
    bool EatIt = false;                              // over the mouth now
    FoodTile* foodpref = nullptr;                    // the tile it belongs to
    float newtime = 0;                               // weight of the pet's kitchen-gaze layer, 0–1
    engine::AnimatorComponent* anim = nullptr;       // the food's own animator ("Zero": shrinks away)
    engine::AudioSource* sound = nullptr;            // plays the two below; may be null
    engine::AssetRef<engine::AudioClip> PickUpClip;  // the food leaves its plate
    engine::AssetRef<engine::AudioClip> RefuseClip;  // the pet turns it down

    void Eat();
    void ShakePlateAnim();
    void WaitMove();

    bool handlesTouches() const override { return true; }
    void OnTouchDown(const engine::Touch& t) override;
    void OnTouchDrag(const engine::Touch& t) override;
    void OnTouchUp(const engine::Touch& t) override;
    void OnTriggerEnter(engine::GameObject* other) override;
    void OnTriggerExit(engine::GameObject* other) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<DragFood>& b);

private:
    int index() const;
    void setGaze(engine::Vec2 canvasPoint);
    void play(const engine::AssetRef<engine::AudioClip>& clip);
    engine::Vec2 finger_{540, 960};  // last finger position, canvas pixels
    // Eaten and shrinking at the mouth until its tile has counted it: a touch then is not a
    // second meal. A touch pressed in that time is ignored up to its release.
    bool eating_ = false;
    bool ignoredTouch_ = false;
};
