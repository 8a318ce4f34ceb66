// Drawing of the interface graphics; filled in with the renderer.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
void Image::Draw(RenderContext&) {}
void Text::Draw(RenderContext&) {}
}  // namespace engine
