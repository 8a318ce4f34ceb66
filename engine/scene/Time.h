#pragma once
// Game time and real time as the frame loop advances them.
namespace engine {

struct Time {
    float deltaTime = 0;            // game seconds this frame: scaled, clamped
    float unscaledDeltaTime = 0;    // real seconds this frame, clamped
    float fixedDeltaTime = 0.02f;   // the physics step
    float timeScale = 1;            // 0 stops game time (a paused mini game)
    float maximumDeltaTime = 0.1f;  // a stall never advances the world by more than this
    double time = 0;                // game seconds since start
    double unscaledTime = 0;        // real seconds since start (frame clock)
    double fixedTime = 0;           // game time of the last fixed step
    long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
