#pragma once
// The new player's intro animation: a gift box drops in with a soft bounce, wobbles, pops its
// lid and lets out a burst of stars around the spot where the pet appears (PetAnchor); then it
// calls its end hook (bound in the scene to IntroManager.IntroEnd). "IntroEnd" clears the box
// and stars away and lifts the pet to make room for the name panel.
//
// It plays named states like an animator so the scene and the runner can name them:
// "Intro", "IntroEnd", and "Idle" before either. Everything is driven by timed sequences in
// game time, relative to where the scene placed each object.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/OpBinding.h"

class IntroAnimation : public engine::Component {
public:
    engine::GameObject* box = nullptr;          // the gift box body; may be null
    engine::GameObject* lid = nullptr;          // its lid; may be null
    engine::GameObject* pet = nullptr;          // where the pet appears (PetAnchor); may be null
    std::vector<engine::GameObject*> stars;     // burst out of the box, from its centre to where the scene put them
    std::vector<engine::OpBinding> onIntroEnd;  // called once when "Intro" has played to its end
    std::string playOnStart = "Intro";          // state started with the scene; empty: none
    float dropHeight = 900;                     // canvas pixels the box falls from above its place
    float petRise = 260;                        // canvas pixels the pet moves up in "IntroEnd"
    std::string state = "Idle";                 // the state playing (or last played)

    // Plays a state from its start; an unknown name is logged and changes nothing.
    void Play(std::string stateName);
    // Length of a state in seconds (0 for an unknown one).
    static float lengthOf(const std::string& stateName);

    void Awake() override;
    void Start() override;
    static void Register(engine::ClassBuilder<IntroAnimation>& b);

private:
    struct Rest {
        engine::GameObject* object = nullptr;
        engine::Vec3 position, scale;
    };
    engine::Sequence intro();
    engine::Sequence outro();
    void pose(float t);       // the "Intro" pose at t seconds
    void outroPose(float t);  // the "IntroEnd" pose at t seconds
    void place(engine::GameObject* o, engine::Vec2 offset, engine::Vec2 scale);
    const Rest* restOf(const engine::GameObject* o) const;
    std::vector<Rest> rest_;
    engine::Vec3 boxRest_;
    engine::SequenceHandle running_ = 0;
};
