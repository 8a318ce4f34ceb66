#pragma once
// Turns the live scenes into one draw list each frame: the world through the main camera,
// sorted by sorting layer and order, then the interface in hierarchy order, canvas by canvas.
// Owns the vector art, the text renderer and the caches, so static sprites and labels cost
// almost nothing per frame. Installed as a service; displays ask it to draw.
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SpriteMeshCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/render/VectorArtLibrary.h"

namespace engine {

class Engine;
class Renderer;
class Component;
class SpriteRenderer;
class Canvas;
struct Bitmap;

class FrameRenderer {
public:
    explicit FrameRenderer(const std::string& artFolder);

    // Builds the frame's draw list for an output of the given size.
    const DrawList& build(Engine& engine, const Letterbox& output);
    // Builds and draws into a renderer (clears with the camera's background).
    void render(Engine& engine, Renderer& renderer);
    // Renders the current frame with the software renderer at a window size.
    Bitmap snapshot(Engine& engine, int width, int height);

    TextureStore& textures() { return textures_; }
    TextRenderer& text() { return text_; }
    const VectorArtLibrary& art() const { return art_; }
    VectorArtLibrary& art() { return art_; }
    Color clearColor(Engine& engine) const;

private:
    TextureStore textures_;
    TextRenderer text_;
    const Engine* lastBuiltEngine_ = nullptr;  // the engine and game frame of the last build (cache ageing)
    long lastBuiltFrame_ = 0;
    SpriteMeshCache meshes_;
    VectorArtLibrary art_;
    DrawList list_;
    // What may draw, with where it draws (the world, or a canvas), found again only when the
    // hierarchy changed: a frame reads each one's active flag and its canvas's order.
    struct Drawable {
        Component* component;
        SpriteRenderer* world;  // null: drawn in the interface
        Canvas* canvas;         // the nearest canvas above, if any
    };
    std::vector<Drawable> drawables_;
    uint64_t drawablesVersion_ = 0;
    struct WorldItem {
        SpriteRenderer* r;
        size_t index;
    };
    struct UiItem {
        Component* c;
        int canvasOrder;
        size_t index;
    };
    std::vector<WorldItem> world_;
    std::vector<UiItem> ui_;
};

}  // namespace engine
