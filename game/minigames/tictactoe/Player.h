#pragma once
// The plain records of the tic-tac-toe screen, written in the scene as objects: a side's panel
// (its backdrop, its label and the button that picks it) and a pair of colours a panel takes
// when its side is to move or waits.
#include "engine/scene/FieldCodec.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

struct Player {
    engine::Image* panel = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;
};

struct PlayerColor {
    engine::Color panelColor{1, 1, 1, 1};
    engine::Color textColor{0, 0, 0, 1};
};

template <> struct engine::FieldCodec<Player> {
    static const char* typeName() { return "player"; }
    static bool read(const nlohmann::json& j, Player& out, FieldContext& ctx);
    static Value toValue(const Player& p) { return Value(p.panel != nullptr); }
};

template <> struct engine::FieldCodec<PlayerColor> {
    static const char* typeName() { return "playercolor"; }
    static bool read(const nlohmann::json& j, PlayerColor& out, FieldContext& ctx);
    static Value toValue(const PlayerColor& c) { return FieldCodec<Color>::toValue(c.panelColor); }
};
