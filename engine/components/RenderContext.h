#pragma once
// What a component's Draw gets: the frame's draw list in canvas pixels, the output it will be
// shown at (for sharp text and curves), and the shared art, text and mesh caches.
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace engine {

class TextRenderer;
class SpriteMeshCache;
class VectorArtLibrary;
class Camera;
class TextureStore;

struct RenderContext {
    DrawList& list;
    Letterbox output;
    TextRenderer& text;
    SpriteMeshCache& meshes;
    const VectorArtLibrary& art;
    const Camera* camera = nullptr;    // the main camera, for world drawing; may be null
    TextureStore* textures = nullptr;  // where pictures made at run time live; may be null
    float outputScale() const { return output.scale; }
};

}  // namespace engine
