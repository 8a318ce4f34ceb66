#include "game/care/Foods.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"

void Foods::Buythis() {
    if (count == std::numeric_limits<int>::max()) {
        // The pantry holds no more of it: nothing is paid for a food that could not be counted.
        engine::log::warn("Foods: ", name, " is at the most that can be counted (", count, "); not bought");
        return;
    }
    if (CoinManager::coins - price >= 0) {
        gamesounds::click(UiSound::Switch);
        count += 1;
    }
    // The balance decides for itself: it removes the price, or opens the shop when short.
    if (CoinManager::instance) CoinManager::instance->RemoveCoins(price);
}

bool engine::FieldCodec<Foods>::read(const nlohmann::json& j, Foods& out, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.error = "expected { SpiteOfFood, price, name }";
        return false;
    }
    Foods f;
    for (auto& [k, value] : j.items()) {
        bool ok = true;
        if (k == "SpiteOfFood") ok = engine::FieldCodec<std::string>::read(value, f.SpiteOfFood, ctx);
        else if (k == "price") ok = engine::FieldCodec<int>::read(value, f.price, ctx);
        else if (k == "count") ok = engine::FieldCodec<int>::read(value, f.count, ctx);
        else if (k == "name") ok = engine::FieldCodec<std::string>::read(value, f.name, ctx);
        else if (k != "//") {
            ctx.error = "unknown food property \"" + k + "\"";
            ok = false;
        }
        if (!ok) return false;
    }
    out = f;
    return true;
}
