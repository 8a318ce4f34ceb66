#pragma once
// Loads scenes from content/scenes/NAME.scene.json in place or additively, synchronously or
// asynchronously with activation held until allowed, and unloads them. Loads and unloads take
// effect at the end of the frame that asked for them (the frame loop's last step), so code that
// asks keeps running against the scenes it knows.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Engine;
class Scene;
class GameObject;

enum class LoadMode { Single, Additive };

// The handle of an asynchronous load. Activation waits while allowSceneActivation is false;
// progress stops at 0.9 then, as engines conventionally report.
struct AsyncOperation {
    std::string sceneName;
    LoadMode mode = LoadMode::Single;
    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
    bool failed = false;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    void UnloadScene(std::string_view name);

    bool IsLoaded(std::string_view name) const;
    Scene* GetScene(std::string_view name) const;
    Scene* activeScene() const;
    void SetActiveScene(Scene* scene);
    int sceneCount() const;  // loaded scenes, without the persistent one
    // The loaded scene that came last (the screen on top), the persistent one aside; null when none.
    Scene* topScene() const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // The scene that holds objects marked to survive loads (created on first use).
    Scene& persistentScene();
    void DontDestroyOnLoad(GameObject* root);

    // Loads a scene now, bypassing the end-of-frame queue (start-up, tests). Null on failure.
    Scene* loadNow(std::string_view name, LoadMode mode);
    // Runs the queued loads and unloads; called by the frame loop at the end of a frame.
    void processPending();
    bool hasPending() const { return !pending_.empty() || !unloads_.empty(); }
    // Unloads everything, the persistent scene too (relaunch, shutdown).
    void unloadAll();

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        std::shared_ptr<const nlohmann::json> parsed;  // parsed once, kept until activation
    };
    void destroyScene(Scene* scene);
    Engine& engine_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* persistent_ = nullptr;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    std::vector<std::string> unloads_;
    int nextHandle_ = 1;
};

}  // namespace engine
