#include "game/services/GameSounds.h"

#include <utility>

namespace gamesounds {

namespace {
std::function<Player*()>& lookup() {
    static std::function<Player*()> fn;
    return fn;
}
Player* player() { return lookup() ? lookup()() : nullptr; }
}  // namespace

void setPlayerLookup(std::function<Player*()> fn) { lookup() = std::move(fn); }

void click(UiSound sound, float delay) {
    if (Player* s = player()) s->ClickPlay(static_cast<int>(sound), delay, 0);
}

void clickNumber(int number, float delay) {
    if (Player* s = player()) s->ClickPlay(number, delay, 0);
}

void scene(SceneMusic music, bool play) {
    if (Player* s = player()) s->PlaySceneSound(static_cast<int>(music), play);
}

}  // namespace gamesounds
