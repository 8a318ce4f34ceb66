#include "game/playroom/BallClick.h"

#include <string>

#include "engine/components/AnimatorComponent.h"
#include "engine/ui/Text.h"
#include "game/playroom/CatchManager.h"
#include "game/playroom/PrizeDraw.h"

void BallClick::OnTouchUpAsButton(const engine::Touch&) { Open(); }

void BallClick::Open() {
    if (click) return;
    click = true;
    if (anim) anim->Play("Ball", engine::AnimatorComponent::kBaseLayer, 0);
    CatchManager* m = CatchManager::instance;
    if (m && m->count == prizedraw::Coins)
        for (engine::Text* t : textx)
            if (t) t->text = "+" + std::to_string(CatchManager::randomcoins);
    if (m) m->BallOpened();
}

void BallClick::Register(engine::ClassBuilder<BallClick>& b) {
    b.field("textx", &BallClick::textx);
    b.field("anim", &BallClick::anim);
    b.field("click", &BallClick::click);
    b.op("Open", &BallClick::Open);
}

ZUZU_REGISTER_COMPONENT(BallClick)
