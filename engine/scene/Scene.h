#pragma once
// A loaded scene: its name, its file, and the objects it owns. Scenes are created and
// destroyed by the SceneManager; code holds Scene pointers only while the scene is loaded.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int handle) : engine_(engine), name_(std::move(name)), handle_(handle) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    Engine& engine() const { return engine_; }
    bool isLoaded() const { return loaded_; }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Finds an object by its path from the scene root ("Canvas/HUD/Coins"); null when absent.
    GameObject* Find(std::string_view path) const;
    // Creates an empty root object.
    GameObject* CreateObject(std::string name);

    // The scene file's templates, by name (see ObjectTemplate).
    std::shared_ptr<const nlohmann::json> templateDefinition(std::string_view name) const;
    std::string file;  // the content file it was loaded from, for messages

private:
    friend class SceneManager;
    friend class SceneLoader;
    friend class GameObject;
    friend class Engine;
    Engine& engine_;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> templates_;
};

}  // namespace engine
