#pragma once
// Draws the zig-zag walk's 3D world in its isometric projection: the water's ripples, the
// tiles of the live chunks (lit tops, shaded sides) and the pictures standing on them
// (IsoSprite), far to near. The world is split at the pet: one view draws what lies behind the
// pet and another, on a sorting layer above the pet's figure, what lies in front of it, so the
// pet falling past a tile's side sinks behind the tiles nearer the camera.
//
// It is a sprite renderer so the frame sorts it among the world's sprites by its layer; it
// draws only what is on screen, from the art library's cached meshes (nothing made per frame).
#include <string>
#include <vector>

#include "engine/components/SpriteRenderer.h"
#include "engine/core/Math.h"
#include "engine/render/VectorArtLibrary.h"

class FollowCam;
class IsoSprite;

class SnakeView : public engine::SpriteRenderer {
public:
    bool front = false;  // draws what lies in front of the pet (else behind it)
    FollowCam* cam = nullptr;
    engine::GameObject* pet = nullptr;  // the pet's 3D body
    std::string tileSprite = "sg_tile";
    std::string rippleSprite;  // drawn on the water (the behind view only)
    float rippleSpacing = 16;  // world units between ripples

    // What this view drew in its last frame (for the benchmark and tests).
    int tilesDrawn() const { return tilesDrawn_; }
    int picturesDrawn() const { return picturesDrawn_; }

    bool drawsSomething() const override { return true; }
    void Draw(engine::RenderContext& ctx) override;
    bool canvasBounds(engine::Rect&) const override { return false; }
    static void Register(engine::ClassBuilder<SnakeView>& b);

private:
    struct Item {
        float depth;
        engine::Vec2 at;     // drawing plane
        IsoSprite* picture;  // null: a tile
        uint8_t hidden;      // a tile's sides hidden by its neighbours (SnakeChunk::hiddenSides)
        float size, alpha;
    };
    bool inFront(engine::Vec3 ground, engine::Vec3 petAt, bool standing, bool picture) const;
    void drawRipples(engine::RenderContext& ctx, engine::Vec3 look);
    std::vector<Item> items_;
    std::string tileNames_[4];
    engine::Mesh run_;  // the tiles drawn in a row, in the tile's own units
    engine::SpriteLookup tile_[4], ripple_;
    engine::MaterialMap none_;
    int tilesDrawn_ = 0, picturesDrawn_ = 0;
};
