#pragma once
// Puts an engine::Animator on an object: loads its controller by name (content/anim/NAME
// .controller.json, shared through AnimatorLibrary), advances it every frame in Update by the
// game's deltaTime, and turns animation events into calls of registered operations on the
// components of its own object. A Rig on the same object (or above it) writes the pose to the
// object tree in LateUpdate.
//
// Registered as "Animator": scenes set `controller` and `speed`; scripts and bindings call
// Play, CrossFade, SetBool... by name. Every call with an unknown state, layer or parameter is
// logged by the animator and changes nothing; nothing here throws.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class AnimatorComponent : public Component {
public:
    std::string controller;  // controller name (file stem under content/anim/); "" = none
    float speed = 1;         // playback rate multiplier, >= 0

    void Awake() override;
    void Update() override;

    // The layer every controller has (its first); the others are found by name (layerIndex).
    static constexpr int kBaseLayer = 0;

    // Playing states. `layer` is the layer index; normalizedTime 0..1 of the state's length.
    bool Play(std::string state, int layer, float normalizedTime);
    bool CrossFade(std::string state, float normalizedDuration, int layer, float normalizedTime);
    bool CrossFadeInFixedTime(std::string state, float seconds, int layer, float normalizedTime);
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer);
    std::string GetCurrentStateName(int layer);
    std::string GetNextStateName(int layer);
    bool IsInTransition(int layer);
    float GetNormalizedTime(int layer);
    bool HasState(std::string state, int layer);
    int GetLayerIndex(std::string layerName);
    int layerCount() const { return animator_.layerCount(); }

    // Parameters.
    void SetBool(std::string name, bool value) { animator_.setBool(name, value); }
    void SetFloat(std::string name, float value) { animator_.setFloat(name, value); }
    void SetInteger(std::string name, int value) { animator_.setInteger(name, value); }
    void SetTrigger(std::string name) { animator_.setTrigger(name); }
    void ResetTrigger(std::string name) { animator_.resetTrigger(name); }
    bool GetBool(std::string name) { return animator_.getBool(name); }
    float GetFloat(std::string name) { return animator_.getFloat(name); }
    int GetInteger(std::string name) { return animator_.getInteger(name); }

    void SetSpeed(float s);
    void SetAnimatorEnabled(bool on) { animator_.setEnabled(on); }  // a disabled animator holds its pose
    // Back to the default states, parameters, weights and bind pose.
    void Rebind() { animator_.rebind(); }
    // Swaps to another controller (e.g. the small and the grown-up set): states with the same
    // name keep playing where they were. Returns false (logged) when it does not load.
    bool SetController(std::string name);
    const std::string& controllerName() const { return loadedName_; }

    // Advances by dt now (tests, benchmarks); Update calls this with the game's deltaTime.
    void Step(float dt);

    engine::Animator& animator() { return animator_; }
    const engine::Animator& animator() const { return animator_; }

    // Installs the automation runner's reader of "current state on a layer" (idempotent).
    static void installStateReader();
    static void Register(ClassBuilder<AnimatorComponent>& b);

private:
    void dispatch(const AnimationEvent& e);
    void ensureLoaded();

    engine::Animator animator_;
    std::string loadedName_;  // the controller name in use ("" before the first load)
    bool triedLoad_ = false;
};

}  // namespace engine
