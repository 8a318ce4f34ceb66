#pragma once
// The balance as a mini game handles it: each change is written to "Coins" and flushed in the
// same step (one store commit), so a game never leaves the balance half paid.
namespace runcoins {

inline constexpr int kDefaultCoins = 50;   // a save without a balance starts with this
inline constexpr int kPointsPerCoin = 5;   // a run pays one coin for every five points
inline constexpr int kContinuePrice = 20;  // one continue after a game over

// The stored balance (the default when there is none), flushed so the store holds it.
int load();
// Writes `balance` as the new balance and flushes it.
void store(int balance);
// The coins a run of `points` pays: whole coins only, never negative.
int earned(int points);

}  // namespace runcoins
