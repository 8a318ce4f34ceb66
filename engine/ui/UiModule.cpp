#include "engine/ui/UiModule.h"

#include "engine/scene/Builtins.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace engine {

void registerUiComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    static AutoRegisterComponent<UIRect> uiRect("UIRect");
    static AutoRegisterComponent<Image> image("Image");
    static AutoRegisterComponent<Text> text("Text");
    static AutoRegisterComponent<Canvas> canvas("Canvas");
    static AutoRegisterComponent<SpriteRenderer> spriteRenderer("SpriteRenderer");
}

}  // namespace engine
