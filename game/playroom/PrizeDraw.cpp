#include "game/playroom/PrizeDraw.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace prizedraw {

Prize draw(engine::Random& random, const std::array<int, kPets>& counts) {
    const int r = random.range(0, 4);
    if (r == 0) return {Empty, 0, 0};
    const bool pieceLeft = std::any_of(counts.begin(), counts.end(), [](int c) { return c < kPieces; });
    if (r >= 2 && pieceLeft) {
        const int p = random.range(0, 8);
        const int pet = p <= 2 ? 1 : p <= 5 ? 2 : 3;
        if (counts[pet - 1] > kPieces - 1) return {Empty, 0, 0};
        return {Pet1 + pet - 1, pet, 0};
    }
    return {Coins, 0, random.range(1, kMaxCoins + 1)};
}

}  // namespace prizedraw
