#include "engine/ui/FrameRenderer.h"

#include <algorithm>

#include "engine/components/SpriteRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/components/RenderContext.h"

namespace engine {

Canvas* canvasOf(const GameObject* o) {
    for (; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

FrameRenderer::FrameRenderer(const std::string& artFolder) : text_(textures_) { art_.loadFolder(artFolder); }

Color FrameRenderer::clearColor(Engine&) const {
    Camera* cam = Camera::main();
    return cam ? cam->backgroundColor : Color{0.98f, 0.9f, 0.84f, 1};
}

const DrawList& FrameRenderer::build(Engine& engine, const Letterbox& output) {
    list_.clear();
    drawables_.clear();
    engine.forEachComponent([&](Component& c) {
        if (c.drawsSomething()) drawables_.push_back(&c);
    });
    RenderContext ctx{list_, output, text_, meshes_, art_, Camera::main(), &textures_};

    // The world: sorted by layer and order; equal keys keep hierarchy order.
    struct WorldItem {
        SpriteRenderer* r;
        size_t index;
    };
    std::vector<WorldItem> world;
    struct UiItem {
        Component* c;
        int canvasOrder;
        size_t index;
    };
    std::vector<UiItem> ui;
    for (size_t i = 0; i < drawables_.size(); ++i) {
        Component* c = drawables_[i];
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c); sr && !canvasOf(c->gameObject())) world.push_back({sr, i});
        else if (Canvas* cv = canvasOf(c->gameObject())) ui.push_back({c, cv->sortingOrder, i});
        else ui.push_back({c, 0, i});
    }
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
        return a.r->sortingOrder < b.r->sortingOrder;
    });
    for (auto& w : world) w.r->Draw(ctx);
    std::stable_sort(ui.begin(), ui.end(), [](const UiItem& a, const UiItem& b) { return a.canvasOrder < b.canvasOrder; });
    for (auto& u : ui) u.c->Draw(ctx);

    text_.endFrame();
    meshes_.endFrame();
    return list_;
}

void FrameRenderer::render(Engine& engine, Renderer& renderer) {
    const DrawList& list = build(engine, renderer.letterbox());
    renderer.beginFrame(clearColor(engine));
    renderer.draw(list);
    renderer.endFrame();
}

Bitmap FrameRenderer::snapshot(Engine& engine, int width, int height) {
    SoftwareRenderer sw(width, height, &textures_);
    sw.setBarColor({0.16f, 0.12f, 0.16f, 1});
    render(engine, sw);
    return sw.readPixels();
}

}  // namespace engine
