#pragma once
// The scrolling road: its tiles (the children, each `tileHeight` units high, stacked) slide down
// by the road speed in tiles per second and wrap, so the lane marks run on without end.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class PutSkripta : public engine::Component {
public:
    static inline float Speed = 0.5f;  // road scroll, tiles per second
    static void setSpeed(float v) { Speed = v; }
    static constexpr float kStartSpeed = 0.5f;
    float tileHeight = 19.2f;
    float offset = 0;  // 0..1 of a tile

    void Start() override;
    void Update() override;
    static void Register(engine::ClassBuilder<PutSkripta>& b);
};
