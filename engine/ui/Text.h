#pragma once
// An interface label: text in DejaVu Sans (or Bold) inside its UIRect, aligned and wrapped.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class Text : public Component {
public:
    std::string text;
    Color color{0.2f, 0.16f, 0.2f, 1};
    float fontSize = 44;       // canvas pixels
    bool bold = true;
    int alignment = 4;         // 0–8: row-major top-left .. bottom-right; 4 = middle centre
    bool wrap = true;
    bool richText = true;      // <color=#RRGGBB>..</color> tags
    bool raycastTarget = false;

    const std::string* textValue() const override { return &text; }
    bool hitTest(Vec2 canvasPoint, HitDepth& depth) const override;
    bool canvasBounds(Rect& out) const override;
    bool drawsSomething() const override { return true; }
    void Draw(RenderContext& ctx) override;
    static void Register(ClassBuilder<Text>& b);
};

}  // namespace engine
