#pragma once
// An interface picture: a vector sprite (or a plain rounded box) filling its UIRect, tinted by
// `color`, optionally filled only partly (bars, radial timers).
#include <string>

#include "engine/render/VectorArtLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/BoxMesh.h"

namespace engine {

class Image : public Component {
public:
    enum FillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };

    std::string sprite;  // vector sprite name; empty: a rounded box in `color`
    Color color{1, 1, 1, 1};
    bool filled = false;  // draw only `fillAmount` of it
    int fillMethod = Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: start angle in quarter turns
    float fillAmount = 1;       // 0–1
    float cornerRadius = 0;     // canvas pixels, for the plain box
    bool raycastTarget = true;  // takes touches

    bool hitTest(Vec2 canvasPoint, HitDepth& depth) const override;
    bool canvasBounds(Rect& out) const override;
    bool drawsSomething() const override { return true; }
    void Draw(RenderContext& ctx) override;
    static void Register(ClassBuilder<Image>& b);

private:
    // The plain box's mesh, kept while its size, colour and output scale stay the same.
    BoxMesh box_;
    SpriteLookup sprite_;
};

}  // namespace engine
