#include "game/minigames/tictactoe/Player.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Reads an object of named properties, each by its own reader; an unknown name is an error.
bool readRecord(const nlohmann::json& j, FieldContext& ctx, const char* what,
                const std::function<bool(const std::string&, const nlohmann::json&, bool&)>& property) {
    if (!j.is_object()) {
        ctx.error = std::string("expected ") + what;
        return false;
    }
    const std::string base = ctx.jsonPath;
    for (auto& [k, v] : j.items()) {
        ctx.jsonPath = base + "." + k;
        if (k == "//") continue;
        bool ok = true;
        if (!property(k, v, ok)) {
            ctx.error = "unknown property \"" + k + "\" of " + what;
            return false;
        }
        if (!ok) return false;
    }
    ctx.jsonPath = base;
    return true;
}
}  // namespace

bool FieldCodec<Player>::read(const nlohmann::json& j, Player& out, FieldContext& ctx) {
    Player p;
    if (!readRecord(j, ctx, "a player { panel, text, button }",
                    [&](const std::string& k, const nlohmann::json& v, bool& ok) {
                        if (k == "panel") ok = FieldCodec<Image*>::read(v, p.panel, ctx);
                        else if (k == "text") ok = FieldCodec<Text*>::read(v, p.text, ctx);
                        else if (k == "button") ok = FieldCodec<Button*>::read(v, p.button, ctx);
                        else return false;
                        return true;
                    }))
        return false;
    out = p;
    return true;
}

bool FieldCodec<PlayerColor>::read(const nlohmann::json& j, PlayerColor& out, FieldContext& ctx) {
    PlayerColor c;
    if (!readRecord(j, ctx, "a player colour { panelColor, textColor }",
                    [&](const std::string& k, const nlohmann::json& v, bool& ok) {
                        if (k == "panelColor") ok = FieldCodec<Color>::read(v, c.panelColor, ctx);
                        else if (k == "textColor") ok = FieldCodec<Color>::read(v, c.textColor, ctx);
                        else return false;
                        return true;
                    }))
        return false;
    out = c;
    return true;
}
