#pragma once
// One food of the food sorting game. Unsorted, it glides from where it appeared toward the same
// point mirrored below the middle of the screen at 1.2 world units a second per level, and
// costs a life when it comes within 2 units of that point's height. Sorted (canmovetobag, set
// by a right tap), it flies into its bag at 20 units a second, shrinking, and scores there.
// It moves only while a run is in progress and the game-over panel is not up.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class IdentifierFood : public engine::Component {
public:
    static constexpr float kUnitsPerSecond = 1.2f;  // per level step (Level + 1)
    static constexpr float kLostWithin = 2;         // height from the end point at which it is lost
    static constexpr float kToBagSpeed = 20;        // units a second into the bag
    static constexpr float kInBag = 0.1f;           // height above the bag's point at which it is in

    int Identification = 0;               // the food kind
    engine::Vec3 positionstart{0, 0, 0};  // world position where it appeared
    bool canmovetobag = false;            // a right tap sent it to its bag
    float speedofobject = 0;              // distance this frame

    void OnEnable() override;
    void Update() override;
    static void Register(engine::ClassBuilder<IdentifierFood>& b);

private:
    bool started_ = false;
};
