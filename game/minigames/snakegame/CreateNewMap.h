#pragma once
// A trigger box on a chunk of the path. The first time the pet enters it, its item is taken:
// the item's picture (child 0) goes, its pick-up effect (child 1) shows, the pet speeds up a
// little and a point is scored. Every time: a removal box (`Destroyer`) removes the chunk it
// belongs to 2 s later and records its place as the checkpoint; any other box makes the next
// chunk. A checkpoint box also records its place and the heading to walk on with from there.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Sequence.h"

class SnakeMove;

class CreateNewMap : public engine::Component {
public:
    static constexpr float kRemoveAfter = 2;  // game seconds
    static constexpr int kItemSound = 6;

    bool Destroyer = false;  // this box removes the chunk it belongs to
    bool isCheckPoint = false;
    bool isRight = false;                     // the heading at this checkpoint, inverted when recorded
    bool iscollected = false;                 // its item was taken
    engine::GameObject* ChunkRoot = nullptr;  // the box's parent, taken when the scene starts
    engine::Vec3 size{4, 4, 4};               // the box's extent, world units
    bool petInside = false;                   // the pet's centre is in the box

    void PetEntered(SnakeMove* pet);
    bool contains(engine::Vec3 p) const;
    // The game seconds since the item was taken (for its effect), or a negative number.
    float secondsSinceTaken() const;

    static const std::vector<CreateNewMap*>& live();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Register(engine::ClassBuilder<CreateNewMap>& b);

private:
    engine::Sequence removeChunkLater();
    engine::GameObject* child(size_t i) const;
    engine::GameObject* picture_ = nullptr;
    engine::GameObject* pickUp_ = nullptr;
    engine::GameObject* removal_ = nullptr;
    double takenAt_ = -1;
};
