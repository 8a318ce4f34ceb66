#include "game/minigames/snakegame/IsoSprite.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace {
std::vector<IsoSprite*> sprites;
}

const std::vector<IsoSprite*>& IsoSprite::live() { return sprites; }

void IsoSprite::OnEnable() {
    shownAt_ = engine().time().time;
    if (std::find(sprites.begin(), sprites.end(), this) == sprites.end()) sprites.push_back(this);
}

void IsoSprite::OnDisable() { std::erase(sprites, this); }

bool IsoSprite::look(float now, float& sizeOut, float& alphaOut) const {
    sizeOut = scale;
    alphaOut = 1;
    if (!burst) return true;
    const float f = (now - static_cast<float>(shownAt_)) / std::max(0.01f, burstSeconds);
    if (f < 0 || f >= 1) return false;
    sizeOut = scale * (0.5f + 0.8f * f);
    alphaOut = 1 - f * f;
    return true;
}

void IsoSprite::Register(engine::ClassBuilder<IsoSprite>& b) {
    b.field("sprite", &IsoSprite::sprite);
    b.field("lift", &IsoSprite::lift);
    b.field("bob", &IsoSprite::bob);
    b.field("burst", &IsoSprite::burst);
    b.field("burstSeconds", &IsoSprite::burstSeconds);
    b.field("scale", &IsoSprite::scale);
}

ZUZU_REGISTER_COMPONENT(IsoSprite)
