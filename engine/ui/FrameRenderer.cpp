#include "engine/ui/FrameRenderer.h"

#include <algorithm>

#include "engine/components/RenderContext.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardFocus.h"

namespace engine {

Canvas* canvasOf(const GameObject* o) {
    // The search starts at the object itself, so the nearest canvas wins when canvases are nested.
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
    // The caches age by game frames, drawn or not: a headless game draws only its screenshots.
    const long now = engine.time().frameCount;
    if (lastBuiltEngine_ == &engine && now > lastBuiltFrame_ + 1) {
        text_.skipFrames(static_cast<uint64_t>(now - lastBuiltFrame_ - 1));
        meshes_.skipFrames(static_cast<uint64_t>(now - lastBuiltFrame_ - 1));
    }
    lastBuiltEngine_ = &engine;
    lastBuiltFrame_ = now;
    if (drawablesVersion_ != GameObject::hierarchyVersion()) {
        drawables_.clear();
        for (Component* c : engine.liveComponents())
            if (c->drawsSomething()) {
                Canvas* canvas = canvasOf(c->gameObject());
                auto* sprite = canvas ? nullptr : dynamic_cast<SpriteRenderer*>(c);
                drawables_.push_back({c, sprite, canvas});
            }
        drawablesVersion_ = GameObject::hierarchyVersion();
    }
    RenderContext ctx{list_, output, text_, meshes_, art_, Camera::main(), &textures_};

    // The world: sorted by layer and order; equal keys keep hierarchy order.
    world_.clear();
    ui_.clear();
    for (size_t i = 0; i < drawables_.size(); ++i) {
        const Drawable& d = drawables_[i];
        if (!d.component->isActiveAndEnabled()) continue;
        if (d.world) world_.push_back({d.world, i});
        else ui_.push_back({d.component, d.canvas ? d.canvas->sortingOrder : 0, i});
    }
    std::stable_sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
        return a.r->sortingOrder < b.r->sortingOrder;
    });
    for (auto& w : world_) w.r->Draw(ctx);
    std::stable_sort(ui_.begin(), ui_.end(),
                     [](const UiItem& a, const UiItem& b) { return a.canvasOrder < b.canvasOrder; });
    for (auto& u : ui_) u.c->Draw(ctx);
    // The keyboard's focus ring, over everything.
    if (auto* focus = engine.services().get<KeyboardFocus>()) focus->draw(ctx);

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
