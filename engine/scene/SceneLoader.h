#pragma once
// Builds scene objects from content JSON and checks everything it reads.
//
// File format (content/scenes/NAME.scene.json, JSON with comments):
//   { "name": "Main",
//     "templates": { "Coin": { ...object... } },
//     "objects": [ { "name": "Clock", "tag": "", "layer": 0, "active": true,
//                    "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//                    "components": [ { "type": "TimeManager", "enabled": true,
//                                      "fields": { "happyman": "Meters/Happiness" } } ],
//                    "children": [ ... ] } ] }
//
// Unknown components and fields, values of the wrong type and paths that resolve to nothing are
// errors naming the file and the JSON path; a scene with errors does not load.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Scene;
class GameObject;

class SceneLoader {
public:
    // Reads and parses a content file; null with errors on failure.
    static std::shared_ptr<const nlohmann::json> parseFile(const std::filesystem::path& file,
                                                           std::vector<std::string>& errors);
    // Fills an empty scene from parsed JSON. Objects get their fields but no callbacks yet.
    static bool build(Scene& scene, const nlohmann::json& doc, std::vector<std::string>& errors);
    // Creates a copy of an object definition under parent (or as a root) and activates it.
    static GameObject* instantiate(Scene& scene, const nlohmann::json& def, GameObject* parent, const std::string& file,
                                   const std::string& jsonPath);
    // Loads a scene file into a throwaway scene and reports every problem (content tests).
    static std::vector<std::string> validate(const std::filesystem::path& file);

private:
    struct Builder;
};

}  // namespace engine
