#pragma once
// Draws a vector sprite in the world at its object's transform, through the main camera.
// Sprite units are canvas pixels at the default camera (100 per world unit), y down as drawn.
// Named colour slots are tinted by materials: from the scene (`slotColors`) or from code.
#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class VectorSprite;

class SpriteRenderer : public Component {
public:
    static constexpr float kUnitsPerWorldUnit = 100;

    std::string sprite;                        // name in the art library
    Color color{1, 1, 1, 1};                   // multiplies the whole sprite (alpha fades it)
    int sortingLayer = 0;                      // lower layers draw first
    int sortingOrder = 0;                      // within a layer, lower first
    bool flipX = false;
    std::map<std::string, Color> slotColors;   // scene tints of named slots
    MaterialMap materials;                     // set by code; wins over slotColors

    Material* material(const std::string& slot);  // creates it from the slot's default when absent
    bool drawsSomething() const override { return true; }
    void Draw(RenderContext& ctx) override;
    bool canvasBounds(Rect& out) const override;
    static void Register(ClassBuilder<SpriteRenderer>& b);

private:
    const VectorSprite* resolved_ = nullptr;
    std::string resolvedName_;
    MaterialMap merged_;
};

}  // namespace engine
