#pragma once
// The runtime every component lives in: scenes, the frame loop, time, delays, randomness and
// the services the frame loop owns (store, wall clock, input, audio, drawing, native bridge).
// One Engine exists at a time; Engine::current() reaches it from game code that has no object
// at hand (the game's statics).
//
// Frame order (fixed):
//   input -> fixed steps (physics, then trigger callbacks) -> Start of new components -> Update
//   -> due timed sequences and delayed calls -> LateUpdate -> render -> deferred destroys and
//   scene loads.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine {

class Store;
class WallClock;
class GameObject;
class Component;
class Scene;
struct ObjectTemplate;
class Services;

struct EngineConfig {
    std::filesystem::path contentDir;  // holds scenes/, art/, audio/, anim/, Languages/
    std::filesystem::path dataDir;     // holds prefs.sqlite3 and everything the game writes
    uint64_t seed = 1;
};

class Engine {
public:
    // The store and clock are owned by the caller (they outlive a relaunch).
    Engine(EngineConfig config, Store& store, WallClock& clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Inline: every guarded callback asks it.
    static Engine& current() {
        if (!current_) noEngine();
        return *current_;
    }
    static bool hasCurrent() { return current_ != nullptr; }

    const EngineConfig& config() const { return config_; }
    Store& store() { return store_; }
    WallClock& clock() { return clock_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    Services& services() { return *services_; }
    // The screen (window) in pixels, as the display reports it; (0, 0) when unknown.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }

    // Runs one frame of `realSeconds` of real time.
    void Frame(double realSeconds);
    // The app lost or regained focus; calls OnApplicationFocus on every live component.
    void SetFocus(bool hasFocus);
    bool hasFocus() const { return focus_; }
    // Quitting as the app does: OnApplicationQuit on every live component. The caller then
    // ends the loop (see quitRequested for quits asked by the game).
    void Quit();
    void RequestQuit() { quitRequested_ = true; }
    // From now on no component callback runs (a killed process tears down silently).
    void suppressCallbacks() { silent_ = true; }
    bool callbacksSuppressed() const { return silent_; }
    bool quitRequested() const { return quitRequested_; }

    // Objects.
    GameObject* Instantiate(const ObjectTemplate& tmpl, GameObject* parent = nullptr);
    void Destroy(GameObject* object);  // deferred, null-safe
    void Destroy(Component* component);
    // Finds an object by "Scene:Path" or, without a scene, in every loaded scene in load order.
    GameObject* FindObject(std::string_view qualifiedPath) const;
    // The first live (active-and-enabled when possible) instance of a registered class.
    Component* FirstInstance(std::string_view className) const;
    std::vector<Component*> AllInstances(std::string_view className) const;
    void forEachComponent(const std::function<void(Component&)>& fn) const;
    // Every live component in hierarchy order, active and enabled or not, kept until the
    // hierarchy changes (GameObject::hierarchyVersion). Walk a copy to run anything over them
    // that may change the hierarchy.
    const std::vector<Component*>& liveComponents() const { return liveLists().all; }

    // Lifecycle plumbing used by GameObject and the loader.
    void activateSubtree(GameObject* root);    // Awake/OnEnable where due
    void deactivateSubtree(GameObject* root);  // OnDisable where due, stop sequences
    void enableComponent(Component* c);
    void disableComponent(Component* c);
    void destroyNow(GameObject* object);  // OnDisable/OnDestroy, then free
    // Every component of the subtree, pending destroys included.
    static void collectComponents(GameObject* object, std::vector<Component*>& out);

    // Called after each frame's render step with the frame's draw (set by the platform layer).
    std::function<void()> onRender;
    // Hooks for physics (installed by the physics service when a scene uses it).
    std::function<void(float)> onFixedStep;

private:
    // Live components in hierarchy order; beside them, in the same order, the ones not yet
    // started and the ones whose class has each per-frame callback (most components, the
    // interface's and the sprites', have none, and a frame should not walk them three times).
    struct LiveLists {
        std::vector<Component*> all, unstarted, update, fixedUpdate, lateUpdate;
    };

    [[noreturn]] static void noEngine();
    void runUpdate();
    void processDestroys();
    void collectLive(std::vector<Component*>& out) const;
    const LiveLists& liveLists() const;

    inline static Engine* current_ = nullptr;

    EngineConfig config_;
    Store& store_;
    WallClock& clock_;
    Time time_;
    Random random_;
    Input input_;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::unique_ptr<Services> services_;
    bool focus_ = true;
    Vec2 screenSize_{0, 0};
    bool quitRequested_ = false;
    bool silent_ = false;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    // A phase walks a copy (its callbacks may change the hierarchy), kept here so that a frame
    // allocates nothing.
    std::vector<Component*> frameList_;
    // Rebuilt only when the hierarchy changed.
    mutable LiveLists live_;
    mutable uint64_t liveVersion_ = 0;
    double fixedAccumulator_ = 0;
};

// Deferred, null-safe destroy, as game code writes it.
inline void Destroy(GameObject* o) {
    if (o) Engine::current().Destroy(o);
}

}  // namespace engine
