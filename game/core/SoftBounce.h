#pragma once
// A soft idle motion for interface pictures that should look alive (the splash logo, the
// pointing hint): a gentle bob and a squash-and-stretch breath around where the scene put it.
// The motion follows game time, so a stopped clock stops it too.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class SoftBounce : public engine::Component {
public:
    float bob = 12;                 // canvas pixels up and down
    engine::Vec2 direction{0, -1};  // which way the bob goes (a hint points with it); unit length
    float squash = 0.03f;           // fraction of the size, 0–0.2
    float frequency = 0.8f;         // bounces per second
    float phase = 0;                // 0–1 of a bounce, so neighbours need not move together

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void Register(engine::ClassBuilder<SoftBounce>& b);

private:
    engine::Vec3 restPosition_, restScale_;
    double since_ = 0;
    bool resting_ = false;
};
