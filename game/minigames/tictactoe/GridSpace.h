#pragma once
// One cell of the tic-tac-toe board: its button, the mark it shows and the click it makes.
// A tap places the mover's mark (only on the mover's turn, only on a free cell) and ends the turn.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine
class GameCont;

class GridSpace : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Color X_color{0.35f, 0.55f, 0.95f, 1};
    engine::Color O_color{0.95f, 0.45f, 0.6f, 1};
    engine::AudioSource* zvukKlik = nullptr;
    engine::AssetRef<engine::AudioClip> Muzika;  // the click
    GameCont* Gamecontroller = nullptr;          // the board's controller, in the same scene: both go together
    // The round marks drawn in the cell (may be null); the text keeps the mark the lines read.
    engine::GameObject* markX = nullptr;
    engine::GameObject* markO = nullptr;

    void SetSpace();
    void SetGameControllerReference(GameCont* controller) { Gamecontroller = controller; }
    // Shows `mark` in its side's colour and takes the cell out of play.
    void place(const std::string& mark);
    bool isFree() const;
    void clear();

    static void Register(engine::ClassBuilder<GridSpace>& b);
};
