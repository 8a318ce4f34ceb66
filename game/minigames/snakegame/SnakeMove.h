#pragma once
// The pet's motion on the zig-zag path (on the pet's 3D body): each physics step of a run it
// walks `Speed` along its heading, turns toward it, stands on the tile under it or falls, and
// meets the path's boxes (CreateNewMap) and the hazards (KillChar) it enters. A tap (Click)
// switches the heading. The body is the game's own small 3D body: gravity when nothing holds
// it up, frozen while kinematic.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

class SnakeMove : public engine::Component {
public:
    static constexpr float kStandHeight = 2.5f;  // the path's top: the pet below it has fallen
    static constexpr float kTurnRate = 20;       // the turn's lerp fraction per second
    static constexpr float kGravity = -9.81f;    // world units a second squared
    static constexpr float kMaxSpeed = 0.25f;    // items speed the pet up while below this
    static constexpr float kSpeedStep = 0.01f;
    // The pet's centre above its feet, the point that meets the boxes.
    static constexpr float kCentre = 1;

    static inline SnakeMove* instance = nullptr;
    static inline bool goingRight = false;  // true: heading along +z; false: along +x
    static inline bool Fall = false;        // the pet has left the path

    float Speed = 0.12f;             // distance per physics step
    engine::Vec3 rotatey{0, 90, 0};  // the +x heading's Euler angles
    engine::AudioSource* CharacterAudio = nullptr;
    std::vector<engine::AssetRef<engine::AudioClip>> Sounds;  // the pet's sounds by index
    bool isKinematic = false;                                 // frozen: no gravity, no walking
    engine::Vec3 velocity{0, 0, 0};                           // world units a second (the fall)
    engine::Vec3 place{0, 0, 0};  // the body's 3D place after the last step (read by scripts)

    static void setFall(bool fallen) { Fall = fallen; }

    // Bound to the full-screen tap area.
    void Click();
    // Pet sound `i`, while sound is on.
    void PlaySound(int i);
    // Moves the body to `p` at once (no motion in between), at rest.
    void placeAt(engine::Vec3 p);
    // Sets the heading and turns the pet to face it at once.
    void setHeading(bool alongZ);
    // The body's place at the physics step before the last (the views draw between the two).
    engine::Vec3 previousPosition() const { return previous_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    static void Register(engine::ClassBuilder<SnakeMove>& b);

private:
    void walk(float dt);
    void meetBoxes();
    engine::Vec3 previous_{0, 0, 0};
};
