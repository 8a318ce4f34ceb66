#pragma once
// One donut ring: it drifts left at 1.5 units a second toward Posnew, x = -5 at the height and
// depth it came in at, and is taken away there. Its sensors (DonutColl) count the pet's contacts;
// the second gives the point (once) and the ring breaks ("Broke").
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class RingControl : public engine::Component {
public:
    static constexpr float kSpeed = 1.5f;  // units a second
    static constexpr float kLeaveX = -5;

    int CountOf = 0;
    bool itsAdd = false;
    engine::Vec3 Posnew{kLeaveX, 0, 0};

    void Start() override;
    void Update() override;
    // The pet touched one of the ring's sensors.
    void SensorContact();
    static void Register(engine::ClassBuilder<RingControl>& b);
};
