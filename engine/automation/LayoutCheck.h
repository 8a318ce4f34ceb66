#pragma once
// The runner's layout check: which visible interface elements under some objects overlap one
// another where they should not. Elements are labels (the extent their text is drawn at, not
// their box), buttons (their rect) and panels (pictures smaller than most of the canvas; a
// bigger one is a backdrop or a modal's shade: the house shows through it, dimmed, so a label
// drawn on the shade still clashes with it, while a dialog's card covers it by design).
// Pairs where one object holds the other are a panel and its content, not an overlap, and so
// is a panel drawn first that holds the other whole (its plate); an element a later panel
// covers whole is hidden, not overlapped; two pictures may lie on each other (decoration);
// every other pair that shares more than a sliver of area is reported, and so is an element cut
// by the canvas edge. Allowed pairs are path patterns (`*` matches any run of characters).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class GameObject;
class TextRenderer;

class LayoutCheck {
public:
    // The pair (or one element and "edge") is intended; either order matches.
    void allow(std::string a, std::string b) { allowed_.emplace_back(std::move(a), std::move(b)); }
    // "A | B" for every unintended overlap among the elements under the roots, sorted;
    // "A | edge" for one the canvas edge cuts. `canvas` is the canvas's size in canvas pixels.
    std::vector<std::string> overlaps(Engine& engine, const std::vector<GameObject*>& roots, Vec2 canvas,
                                      TextRenderer* text) const;
    static bool matches(const std::string& pattern, const std::string& path);

private:
    bool allowed(const std::string& a, const std::string& b) const;
    std::vector<std::pair<std::string, std::string>> allowed_;
};

// The canvas rectangle an interface label's text is drawn in (its ink, aligned in its box).
Rect drawnTextRect(TextRenderer& renderer, const class Text& text);

}  // namespace engine
