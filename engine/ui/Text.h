#pragma once
// An interface label: text in DejaVu Sans (or Bold) inside its UIRect, aligned and wrapped.
// With minFontSize set, a text too big for its box is drawn smaller, in steps of 2 canvas
// pixels down to minFontSize, so one label holds its text in every language. The size found
// is kept until the text or the box changes, so a still label measures nothing per frame.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class TextRenderer;

class Text : public Component {
public:
    std::string text;
    Color color{0.2f, 0.16f, 0.2f, 1};
    float fontSize = 44;    // canvas pixels
    float minFontSize = 0;  // canvas pixels; 0: the text is always drawn at fontSize
    // canvas pixels; 0: none. The player's text size takes the label no larger (a count in a
    // badge, a title already large, whose box is larger than the room around its text).
    float maxFontSize = 0;
    bool bold = true;
    int alignment = 4;  // 0–8: row-major top-left .. bottom-right; 4 = middle centre
    bool wrap = true;
    bool richText = true;  // <color=#RRGGBB>..</color> tags
    bool raycastTarget = false;

    // The player's text size for every label (1: as authored); see drawnFontSize.
    static inline float sizeScale = 1;

    const std::string* textValue() const override { return &text; }
    bool hitTest(Vec2 canvasPoint, HitDepth& depth) const override;
    bool canvasBounds(Rect& out) const override;
    bool drawsSomething() const override { return true; }
    void Draw(RenderContext& ctx) override;
    // The size the text is drawn at in `box` (fontSize, or smaller to fit; see above).
    float drawnFontSize(TextRenderer& renderer, const Rect& box) const;
    static void Register(ClassBuilder<Text>& b);

private:
    // The last fitted size and what it was found for.
    mutable std::string fitText_;
    mutable Vec2 fitBox_{-1, -1};
    mutable float fitFor_ = -1, fitSize_ = 0;
    mutable bool fitBold_ = false;
};

}  // namespace engine
