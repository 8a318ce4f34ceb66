#pragma once
// The claw machine's prize: one ball in four is empty, one in four holds coins, and two in four
// hold a piece of a companion while any companion still lacks a piece (else those give coins).
// A piece goes to companion 1, 2 or 3 with odds 3/8, 3/8 and 2/8; a companion already complete
// gives the empty ball instead, leaving the others' counts as they were.
#include <array>

namespace engine {
class Random;
}

namespace prizedraw {

inline constexpr int kPieces = 4;  // pieces that make a companion
inline constexpr int kPets = 3;
inline constexpr int kMaxCoins = 29;  // a coins ball holds 1..29

// Ball templates, as the scene's `balls` list orders them.
enum Ball { Coins = 0, Empty = 1, Pet1 = 2, Pet2 = 3, Pet3 = 4 };

struct Prize {
    int ball = Empty;
    int pet = 0;    // 1..3 for a piece, else 0
    int coins = 0;  // 1..29 for a coins ball, else 0
};

// Draws a prize from `counts` (pieces held per companion); does not change them.
Prize draw(engine::Random& random, const std::array<int, kPets>& counts);

}  // namespace prizedraw
