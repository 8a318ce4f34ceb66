#pragma once
// Tic-tac-toe (scene "TicTacToe"): noughts and crosses on a 3x3 board, one player against a
// computer that moves at random, or two players on one device. The player picks X or O to start
// a game. A visit keeps a running tally, `Pare1`: a win adds 2, a loss takes 1, and after every
// game with a winner the whole tally so far is added to "Coins" (so wins in a row pay 2, 4, 6...).
// The balance is held at 0 from below: a loss with an empty purse costs nothing.
//
// States: choosing (X/O buttons live) -> playing (turns alternate) -> game over (panel) ->
// RestartAndClose -> choosing. The tally and the win counts last for the visit.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"
#include "game/minigames/tictactoe/Player.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine
class GridSpace;

class GameCont : public engine::Component {
public:
    static constexpr float kDelayStart = 10;  // the computer moves once `delay` doubles to 20
    static constexpr float kDelayMove = 20;
    static constexpr float kMusicVolume = 0.3f;
    static constexpr int kWinPays = 2;
    static constexpr int kLossCosts = 1;

    std::vector<engine::Text*> buttonList;  // the nine cells' marks, row by row
    std::string playerSide = "X";
    std::string computerSide = "O";
    bool playerOne = true;
    bool playerMove = true;
    float delay = kDelayStart;
    int value = 0;
    int moveCount = 0;
    static inline int Pare1 = 0;
    engine::Text* Pare = nullptr;
    float WinX = 0, WinO = 0, Draw = 0;
    engine::Text* Winx = nullptr;
    engine::Text* Wino = nullptr;
    engine::Text* DrawT = nullptr;
    Player playerX, playerO;
    PlayerColor activePlayerColor, inactivePlayerColor;
    engine::Color X_color{0.35f, 0.55f, 0.95f, 1};
    engine::Color O_color{0.95f, 0.45f, 0.6f, 1};
    engine::GameObject* OnePlayer1 = nullptr;
    engine::GameObject* TwoPlayer1 = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    engine::Text* gameOverText = nullptr;
    engine::GameObject* novcic = nullptr;
    engine::GameObject* startInfo = nullptr;
    std::vector<engine::GameObject*> winLines;  // one stroke per line, in the order lines are tested
    engine::AudioSource* Muzika = nullptr;
    bool isSoundOn = true;
    engine::AssetRef<engine::AudioClip> Pozadina, Pobedio, BackSound;

    void SetStartingSide(std::string SetStartingSide);
    void PlayerOne();
    void PlayerTwo();
    void RestartAndClose();
    void ToogleSound();
    void GoTOLoading();
    void EndTurn();
    // The mark whose line is complete ("X" or "O"), tested for `playerSide` first; "" for none.
    std::string winnerOnBoard() const;
    int lineOf(const std::string& mark) const;  // the first complete line of `mark`, or -1
    bool over() const { return over_; }

    void Start() override;
    void Update() override;
    static void Register(engine::ClassBuilder<GameCont>& b);

private:
    void StartGame();
    void ChangeSides();
    void GameOver(const std::string& winner);
    void SetPlayerColors(const Player& newPlayer, const Player& oldPlayer);
    void SetPlayerColorsInactive();
    void SetPlayerButtons(bool toggle);
    void SetBoardInteractable(bool toggle);
    void clearBoard();
    void loopMusic();
    void playOnce(const engine::AssetRef<engine::AudioClip>& clip);
    void payTally(bool loss);    // "MoneyMiniGame" keeps the tally of a loss
    void showWinLine(int line);  // -1: none
    void showCounts();
    GridSpace* cell(int i) const;

    std::vector<GridSpace*> cells_;
    bool over_ = false;
};
