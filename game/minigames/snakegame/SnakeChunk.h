#pragma once
// One chunk of the raised path (the root of a chunk template): the square tiles it is made of,
// as the centres of their tops in the chunk's own coordinates. The pet stands where a tile is
// under it, and the view draws the tiles. Live chunks are listed while they are enabled.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class SnakeChunk : public engine::Component {
public:
    static constexpr float kTile = 4;  // a tile's side in world units: the path's width

    std::vector<engine::Vec3> Cells;  // tile top centres, local

    // The sides of tile i that a neighbouring tile of the chunk hides from the camera: bit 0 its
    // -x side (a tile next to it on -x), bit 1 its -z side.
    uint8_t hiddenSides(size_t i);

    // The chunks in the scene now, oldest first.
    static const std::vector<SnakeChunk*>& live();
    // Whether a tile of a live chunk lies under the ground point (x, z).
    static bool tileUnder(float x, float z);

    void OnEnable() override;
    void OnDisable() override;
    static void Register(engine::ClassBuilder<SnakeChunk>& b);

private:
    std::vector<uint8_t> hidden_;  // by cell, made once the cells are known
};
