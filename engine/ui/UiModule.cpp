#include "engine/ui/UiModule.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/components/AudioSetup.h"
#include "engine/components/Rig.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/scene/Builtins.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyboardTarget.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"

namespace engine {

void registerUiComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    static AutoRegisterComponent<UIRect> uiRect("UIRect");
    static AutoRegisterComponent<Image> image("Image");
    static AutoRegisterComponent<Text> text("Text");
    static AutoRegisterComponent<RawImage> rawImage("RawImage");
    static AutoRegisterComponent<Canvas> canvas("Canvas");
    static AutoRegisterComponent<SpriteRenderer> spriteRenderer("SpriteRenderer");
    static AutoRegisterComponent<Button> button("Button");
    static AutoRegisterComponent<Toggle> toggle("Toggle");
    static AutoRegisterComponent<Slider> slider("Slider");
    static AutoRegisterComponent<Scrollbar> scrollbar("Scrollbar");
    static AutoRegisterComponent<InputField> inputField("InputField");
    static AutoRegisterComponent<KeyboardTarget> keyboardTarget("KeyboardTarget");
    static AutoRegisterComponent<AnimatorComponent> animator("Animator");
    static AutoRegisterComponent<Rig> rig("Rig");
    AnimatorComponent::installStateReader();
    registerAudioComponents();
    // Every game scene registers through here, and scenes carry colliders.
    registerPhysicsComponents();
}

}  // namespace engine
