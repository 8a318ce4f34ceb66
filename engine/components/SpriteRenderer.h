#pragma once
// Draws a vector sprite in the world at its object's transform, through the main camera.
// Sprite units are canvas pixels at the default camera (100 per world unit), y down as drawn.
// Named colour slots are tinted by materials: from the scene (`slotColors`) or from code.
//
// Materials are also numbered, as the game's content counts an object's materials: entry i of
// `materialSlots` is material i (without the list, the sprite's slots in name order). A slot
// listed in `decals` carries a picture rather than a pattern: its material's `texture` names a
// sprite drawn over this one, tinted by that material (an empty texture draws nothing). That is
// how a hat-less outfit mesh shows clothes of different shapes, or a pupil a heart.
#include <map>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/VectorArtLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class VectorSprite;

class SpriteRenderer : public Component {
public:
    static constexpr float kUnitsPerWorldUnit = 100;

    std::string sprite;       // name in the art library
    Color color{1, 1, 1, 1};  // multiplies the whole sprite (alpha fades it)
    int sortingLayer = 0;     // lower layers draw first
    int sortingOrder = 0;     // within a layer, lower first
    bool flipX = false;
    std::map<std::string, Color> slotColors;  // scene tints of named slots
    MaterialMap materials;                    // set by code; wins over slotColors
    std::vector<std::string> materialSlots;   // material numbering: index -> slot name
    std::vector<std::string> decals;          // slots whose texture names a sprite to draw over this one

    Material* material(const std::string& slot);  // creates it from the slot's default when absent
    // Material number `index` (see above); null, with nothing created, when there is no such number.
    Material* materialAt(int index);
    std::string slotAt(int index) const;  // empty when there is no such number
    // The colour material `index` is drawn with: the slot's colour in the sprite, hue-rotated,
    // multiplied by the material and then by the renderer's `color` (a slot the sprite does not
    // have counts as white).
    bool materialColor(int index, Color& out) const override;
    bool drawsSomething() const override { return true; }
    void Draw(RenderContext& ctx) override;
    bool canvasBounds(Rect& out) const override;
    static void Register(ClassBuilder<SpriteRenderer>& b);

private:
    void drawDecals(RenderContext& ctx, const Affine2& t);
    const VectorSprite* spriteForSlots() const;
    SpriteLookup resolved_;
    // slotColors under materials, made again only when either changed (most sprites change
    // neither for their life; the map was rebuilt, key strings and all, every frame).
    const MaterialMap& merged();
    MaterialMap merged_;
    std::map<std::string, Color> mergedColors_;
    MaterialMap mergedMaterials_;
    MaterialMap decalMaterials_;
    std::map<std::string, const VectorSprite*> decalSprites_;  // texture name -> sprite (null: unknown)
};

}  // namespace engine
