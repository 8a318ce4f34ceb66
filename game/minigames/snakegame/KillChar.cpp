#include "game/minigames/snakegame/KillChar.h"

#include <algorithm>
#include <cmath>

#include "engine/components/AudioSource.h"
#include "game/minigames/runframe/RunSounds.h"
#include "game/minigames/snakegame/SnakeIso.h"
#include "game/minigames/snakegame/SnakeManager.h"
#include "game/minigames/snakegame/SnakeMove.h"

using namespace engine;

namespace {
std::vector<KillChar*> hazards;
constexpr const char* kHitState = "Shity_hit";
constexpr float kHitFade = 0.1f;
}  // namespace

const std::vector<KillChar*>& KillChar::live() { return hazards; }

void KillChar::Start() {
    if (!NewSoundSource.empty() && NewSoundSource[0]) NewSoundSource[0]->setMute(!runsounds::soundOn());
}

void KillChar::OnEnable() {
    if (std::find(hazards.begin(), hazards.end(), this) == hazards.end()) hazards.push_back(this);
}

void KillChar::OnDisable() {
    std::erase(hazards, this);
    petInside = false;
}

bool KillChar::contains(Vec3 p) const {
    const Vec3 c = snakeiso::worldPoint(gameObject());
    return std::fabs(p.x - c.x) <= size.x / 2 && std::fabs(p.y - c.y) <= size.y / 2 &&
           std::fabs(p.z - c.z) <= size.z / 2;
}

void KillChar::PetEntered(SnakeMove* pet) {
    SnakeManager* game = SnakeManager::instance;
    const RunState& s = SnakeManager::runState;
    // Only a live run ends: a pet put back on the path, or one already down, meets nothing.
    if (!game || !s.StartGameClick || s.Gameover) return;
    game->GameOver(true);
    if (pet && pet->gameObject()->transform.position.y > kOnPathAbove) {
        game->petAnim(kHitState, kHitFade);
        pet->PlaySound(kHitSound);
    }
}

void KillChar::Register(ClassBuilder<KillChar>& b) {
    b.field("NewSoundSource", &KillChar::NewSoundSource);
    b.field("size", &KillChar::size);
    b.field("petInside", &KillChar::petInside);
}

ZUZU_REGISTER_COMPONENT(KillChar)
