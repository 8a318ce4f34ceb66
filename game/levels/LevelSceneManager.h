#pragma once
// The level map, the small scene "Level" laid over the house: one marker per level along a
// path, the levels passed marked as done, the current one highlighted with the pet's marker on
// it. The close button and the back key take the map away again.
//
// Invariant: a stored level beyond the markers the scene has (or below 1) shows the nearest
// marker as current, never reads past the list.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LevelSceneManager : public engine::Component {
public:
    static inline int Levelcurrect = 1;  // the stored level, as read when the map opened

    std::vector<engine::GameObject*> levels;  // map markers, one per level from level 1, in order
    engine::GameObject* Character = nullptr;  // the pet's marker, moved onto the current level
    std::vector<std::string> ImageForLevel;   // marker pictures: [0] current level, [1] passed
    engine::GameObject* Loading = nullptr;    // the cover shown while the map opens and closes

    void Close();

    // The marker index of a level (1-based) among `count` markers, clamped; -1 with no markers.
    static int markerIndex(int level, int count);

    void Start() override;
    void Update() override;
    static void Register(engine::ClassBuilder<LevelSceneManager>& b);

private:
    bool closing_ = false;
};
