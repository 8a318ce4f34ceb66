#include "engine/automation/LayoutCheck.h"

#include <algorithm>
#include <functional>

#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UiOpacity.h"

namespace engine {
namespace {

// Shared area under this many canvas pixels a side is anti-aliasing or a rounded corner.
constexpr float kSliver = 4;
// A picture covering this share of the canvas is a backdrop or a shade, not a panel.
constexpr float kBackdropShare = 0.85f;
constexpr float kInvisible = 0.05f;

enum class Kind { Label, Button, Panel, Backdrop };

struct Element {
    GameObject* object;
    Kind kind;
    Rect rect;
};

bool holds(const GameObject* outer, const GameObject* inner) {
    for (const GameObject* o = inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

bool overlap(const Rect& a, const Rect& b) {
    float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > kSliver && h > kSliver;
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kSliver && inner.y >= outer.y - kSliver &&
           inner.x + inner.w <= outer.x + outer.w + kSliver && inner.y + inner.h <= outer.y + outer.h + kSliver;
}

bool blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

Rect drawnTextRect(TextRenderer& renderer, const Text& t) {
    const Rect box = canvasRectOf(t.gameObject());
    TextStyle style;
    style.face = t.bold ? FontFace::Bold : FontFace::Regular;
    style.size = t.drawnFontSize(renderer, box);
    style.wrapWidth = t.wrap ? box.w : 0;
    style.richText = t.richText;
    const Vec2 size = renderer.measure(t.text, style);
    const int a = std::clamp(t.alignment, 0, 8);
    const float x = box.x + (box.w - size.x) * static_cast<float>(a % 3) / 2;
    const float y = box.y + (box.h - size.y) * static_cast<float>(a / 3) / 2;
    return {x, y, size.x, size.y};
}

bool LayoutCheck::matches(const std::string& pattern, const std::string& path) {
    // Glob with `*` only, by the usual two-pointer walk.
    size_t p = 0, s = 0, star = std::string::npos, mark = 0;
    while (s < path.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = s;
        } else if (p < pattern.size() && pattern[p] == path[s]) {
            ++p, ++s;
        } else if (star != std::string::npos) {
            p = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool LayoutCheck::allowed(const std::string& a, const std::string& b) const {
    for (const auto& [x, y] : allowed_)
        if ((matches(x, a) && matches(y, b)) || (matches(x, b) && matches(y, a))) return true;
    return false;
}

std::vector<std::string> LayoutCheck::overlaps(Engine&, const std::vector<GameObject*>& roots, Vec2 canvas,
                                               TextRenderer* text) const {
    std::vector<Element> elements;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        if (!o->activeInHierarchy()) return;
        if (inheritedOpacity(o) > kInvisible) {
            bool button = false;
            for (auto& c : o->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (dynamic_cast<Button*>(c.get())) button = true;
            }
            if (button) elements.push_back({o, Kind::Button, canvasRectOf(o)});
            for (auto& c : o->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* t = dynamic_cast<Text*>(c.get()); t && text && !blank(t->text) && t->color.a > kInvisible)
                    elements.push_back({o, Kind::Label, drawnTextRect(*text, *t)});
                if (auto* img = dynamic_cast<Image*>(c.get()); img && !button && img->color.a > kInvisible) {
                    Rect r;
                    img->canvasBounds(r);
                    const bool backdrop = r.w * r.h >= kBackdropShare * canvas.x * canvas.y;
                    elements.push_back({o, backdrop ? Kind::Backdrop : Kind::Panel, r});
                }
            }
        }
        for (auto& child : o->children()) collect(child.get());
    };
    for (GameObject* r : roots) collect(r);
    // Drawing order: canvases by their sorting order, within one the hierarchy's order (the
    // order the roots were named in, for roots of one canvas).
    std::stable_sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
        const Canvas* ca = canvasOf(a.object);
        const Canvas* cb = canvasOf(b.object);
        return (ca ? ca->sortingOrder : 0) < (cb ? cb->sortingOrder : 0);
    });

    // An element a later panel covers whole is hidden by it (a screen over the house, a plate
    // over what it replaces): the player does not see it, so it overlaps nothing.
    std::vector<bool> hidden(elements.size(), false);
    std::vector<bool> onCard(elements.size(), false);  // a panel, or on one (a dialog's card)
    std::vector<const GameObject*> panels;
    for (const Element& e : elements)
        if (e.kind == Kind::Panel) panels.push_back(e.object);
    for (size_t i = 0; i < elements.size(); ++i) {
        hidden[i] = elements[i].kind == Kind::Backdrop;
        for (size_t j = i + 1; j < elements.size() && !hidden[i]; ++j)
            hidden[i] = elements[j].kind == Kind::Panel && !holds(elements[j].object, elements[i].object) &&
                        contains(elements[j].rect, elements[i].rect);
        onCard[i] = elements[i].kind == Kind::Panel;
        for (const GameObject* o = elements[i].object->parent(); o && !onCard[i]; o = o->parent())
            onCard[i] = std::find(panels.begin(), panels.end(), o) != panels.end();
    }
    // Under a modal's shade (a backdrop drawn between two elements, not holding the first) the
    // house shows dimmed: a dialog's card covers it, as it should, but a label or button drawn
    // on the shade itself still clashes with what shows through.
    auto underShade = [&](size_t i, size_t j) {
        for (size_t k = i + 1; k <= j; ++k)
            if (elements[k].kind == Kind::Backdrop && !holds(elements[k].object, elements[i].object)) return true;
        return false;
    };

    std::vector<std::string> out;
    const Rect whole{0, 0, canvas.x, canvas.y};
    for (size_t i = 0; i < elements.size(); ++i) {
        if (hidden[i]) continue;
        const Element& a = elements[i];
        const std::string pa = a.object->path();
        const Rect& r = a.rect;
        const bool cut =
            r.x < -kSliver || r.y < -kSliver || r.x + r.w > whole.w + kSliver || r.y + r.h > whole.h + kSliver;
        if (cut && overlap(r, whole) && !allowed(pa, "edge")) out.push_back(pa + " | edge");
        for (size_t j = i + 1; j < elements.size(); ++j) {
            if (hidden[j]) continue;
            const Element& b = elements[j];
            if (a.kind == Kind::Panel && b.kind == Kind::Panel) continue;
            if (holds(a.object, b.object) || holds(b.object, a.object)) continue;
            if (onCard[j] && underShade(i, j)) continue;
            if (!overlap(a.rect, b.rect)) continue;
            // A panel drawn first that holds the other whole is its plate (a bar behind its
            // values, a tray behind its buttons): the content sits on it, nothing is hidden.
            if (a.kind == Kind::Panel && contains(a.rect, b.rect)) continue;
            const std::string pb = b.object->path();
            if (allowed(pa, pb)) continue;
            out.push_back(pa < pb ? pa + " | " + pb : pb + " | " + pa);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace engine
