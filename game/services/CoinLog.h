#pragma once
// One log line for every change of the balance ("Coins"), whoever writes it: the house's
// CoinManager, a mini game's run frame, the shop, the claw machine... each keeps its own copy
// and stores it itself, so the store is the one place every change passes. The line names the
// change and the balance before and after it, so a log read afterwards (the soak
// driver's, a player's report) accounts for every coin earned and spent.
namespace engine {
class Engine;
}

namespace zuzu {
void installCoinLog(engine::Engine& engine);
}  // namespace zuzu
