#include "game/touch/TouchSelectAnim.h"

#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"
#include "game/touch/PetTouch.h"

using namespace engine;

void TouchSelectAnim::OnTouchUpAsButton(const Touch&) {
    if (CharacterManager::IsFalled) return;
    if (ArrangManager::CheckPanels() && !pettouch::onlyMainLoaded(engine())) return;
    if (CharacterManager::instance) CharacterManager::instance->PlayAnim(AnimName, crossfade, layer);
}

void TouchSelectAnim::Register(ClassBuilder<TouchSelectAnim>& b) {
    b.field("AnimName", &TouchSelectAnim::AnimName);
    b.field("layer", &TouchSelectAnim::layer);
    b.field("crossfade", &TouchSelectAnim::crossfade);
}

ZUZU_REGISTER_COMPONENT(TouchSelectAnim)
