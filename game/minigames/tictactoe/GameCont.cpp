#include "game/minigames/tictactoe/GameCont.h"

#include <algorithm>

#include "engine/components/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/tictactoe/GridSpace.h"
#include "game/minigames/tictactoe/TicTacToeKeys.h"
#include "game/services/ServicesKeys.h"

using namespace engine;

namespace {
constexpr const char* kHub = "MiniGames";
// Rows, columns, diagonals: the order decides which line is drawn when one mark makes two.
constexpr std::array<std::array<int, 3>, 8> kLines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

std::string counted(float n) { return std::to_string(static_cast<int>(n)); }

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

GridSpace* GameCont::cell(int i) const {
    return i >= 0 && i < static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(i)] : nullptr;
}

void GameCont::Start() {
    cells_.clear();
    for (Text* t : buttonList) {
        GridSpace* g = nullptr;
        for (GameObject* o = t ? t->gameObject() : nullptr; o && !g; o = o->parent()) g = o->GetComponent<GridSpace>();
        if (g) g->SetGameControllerReference(this);
        cells_.push_back(g);
    }
    show(gameOverPanel, false);
    showWinLine(-1);
    moveCount = 0;
    playerMove = true;
    playerOne = true;
    show(OnePlayer1, true);
    show(TwoPlayer1, false);
    Pare1 = 0;
    over_ = false;
    clearBoard();
    SetBoardInteractable(false);
    SetPlayerButtons(true);
    SetPlayerColorsInactive();
    showCounts();
    if (Muzika) Muzika->setVolume(isSoundOn ? kMusicVolume : 0);
}

void GameCont::Update() {
    if (engine().input().backPressed() && engine().scenes().topScene() == gameObject()->scene()) {
        GoTOLoading();
        return;
    }
    if (!playerOne || playerMove || over_) return;
    delay += delay * engine().time().deltaTime;
    if (delay < kDelayMove) return;
    // One draw a frame; a taken cell is drawn again on the next, so the last free one is found.
    value = engine().random().range(0, 9);
    GridSpace* g = cell(value);
    if (!g || !g->isFree()) return;
    g->place(computerSide);
    EndTurn();
}

void GameCont::SetStartingSide(std::string SetStartingSide) {
    if (SetStartingSide != "X" && SetStartingSide != "O") return;
    playerSide = SetStartingSide;
    if (playerOne) computerSide = playerSide == "X" ? "O" : "X";
    if (playerSide == "X") SetPlayerColors(playerX, playerO);
    else SetPlayerColors(playerO, playerX);
    StartGame();
}

void GameCont::StartGame() {
    over_ = false;
    loopMusic();
    clearBoard();
    SetBoardInteractable(true);
    SetPlayerButtons(false);
    show(startInfo, false);
}

void GameCont::EndTurn() {
    if (over_) return;
    ++moveCount;
    const std::string winner = winnerOnBoard();
    if (!winner.empty()) {
        GameOver(winner);
        delay = kDelayStart;
        return;
    }
    if (moveCount >= 9) {
        GameOver("draw");
        delay = kDelayStart;
        return;
    }
    ChangeSides();
    delay = kDelayStart;
}

int GameCont::lineOf(const std::string& mark) const {
    if (mark.empty()) return -1;
    for (size_t l = 0; l < kLines.size(); ++l) {
        bool whole = true;
        for (int i : kLines[l]) {
            const Text* t = i < static_cast<int>(buttonList.size()) ? buttonList[static_cast<size_t>(i)] : nullptr;
            whole = whole && t && t->text == mark;
        }
        if (whole) return static_cast<int>(l);
    }
    return -1;
}

std::string GameCont::winnerOnBoard() const {
    if (lineOf(playerSide) >= 0) return playerSide;
    if (lineOf(computerSide) >= 0) return computerSide;
    return "";
}

void GameCont::ChangeSides() {
    if (playerOne) {
        playerMove = !playerMove;
        if (playerMove) SetPlayerColors(playerX, playerO);
        else SetPlayerColors(playerO, playerX);
        return;
    }
    playerSide = playerSide == "X" ? "O" : "X";
    if (playerSide == "X") SetPlayerColors(playerX, playerO);
    else SetPlayerColors(playerO, playerX);
}

void GameCont::GameOver(const std::string& winner) {
    over_ = true;
    SetBoardInteractable(false);
    if (winner == "draw") {
        Draw += 1;
        if (gameOverText) gameOverText->text = "draw";
        SetPlayerColorsInactive();
        show(novcic, false);
    } else {
        std::string suffix;
        if (winner == playerSide) {
            Pare1 = saturatingAdd(Pare1, kWinPays);
            suffix = " Wins! + 2";
            payTally(false);
            playOnce(Pobedio);
        } else {
            playOnce(BackSound);
            Pare1 = saturatingAdd(Pare1, -kLossCosts);
            suffix = " Wins! - 1";
            payTally(true);
        }
        if (gameOverText) gameOverText->text = winner + (playerOne ? suffix : std::string(" Wins!"));
        show(novcic, playerOne);
        if (winner == "X") WinX += 1;
        else WinO += 1;
        showWinLine(lineOf(winner));
    }
    showCounts();
    SetPlayerButtons(true);
    // The panel's interstitial counter (brojiReklame) counts each showing.
    show(gameOverPanel, true);
}

void GameCont::payTally(bool loss) {
    // The tally and the balance go to the disk in one commit. A tally below zero never takes
    // the balance under 0: what is not there cannot be lost.
    auto commit = PlayerPrefs::Batch();
    const int coins = PlayerPrefs::GetInt(keys::kCoins, 0);
    PlayerPrefs::SetInt(keys::kCoins, std::max(0, saturatingAdd(coins, Pare1)));
    if (loss) PlayerPrefs::SetInt(keys::kMoneyMiniGame, Pare1);
    PlayerPrefs::Save();
}

void GameCont::RestartAndClose() {
    over_ = false;
    loopMusic();
    moveCount = 0;
    show(gameOverPanel, false);
    showWinLine(-1);
    SetPlayerColorsInactive();
    playerMove = true;
    delay = kDelayStart;
    clearBoard();
    SetBoardInteractable(true);
    SetPlayerButtons(true);
}

void GameCont::PlayerOne() {
    playerOne = true;
    show(OnePlayer1, true);
    show(TwoPlayer1, false);
    RestartAndClose();
}

void GameCont::PlayerTwo() {
    playerOne = false;
    show(OnePlayer1, false);
    show(TwoPlayer1, true);
    RestartAndClose();
}

void GameCont::ToogleSound() {
    isSoundOn = !isSoundOn;
    if (Muzika) Muzika->setVolume(isSoundOn ? kMusicVolume : 0);
}

void GameCont::GoTOLoading() { engine().scenes().LoadSceneAsync(kHub, LoadMode::Single); }

void GameCont::SetPlayerColors(const Player& newPlayer, const Player& oldPlayer) {
    if (newPlayer.panel) newPlayer.panel->color = activePlayerColor.panelColor;
    if (newPlayer.text) newPlayer.text->color = activePlayerColor.textColor;
    if (oldPlayer.panel) oldPlayer.panel->color = inactivePlayerColor.panelColor;
    if (oldPlayer.text) oldPlayer.text->color = inactivePlayerColor.textColor;
}

void GameCont::SetPlayerColorsInactive() {
    for (const Player* p : {&playerX, &playerO}) {
        if (p->panel) p->panel->color = inactivePlayerColor.panelColor;
        if (p->text) p->text->color = inactivePlayerColor.textColor;
    }
}

void GameCont::SetPlayerButtons(bool toggle) {
    if (playerX.button) playerX.button->SetInteractable(toggle);
    if (playerO.button) playerO.button->SetInteractable(toggle);
}

void GameCont::SetBoardInteractable(bool toggle) {
    for (GridSpace* g : cells_)
        if (g && g->button) g->button->SetInteractable(toggle);
}

void GameCont::clearBoard() {
    for (Text* t : buttonList)
        if (t) t->text.clear();
    for (GridSpace* g : cells_)
        if (g) g->clear();
}

void GameCont::loopMusic() {
    if (!Muzika || !Pozadina) return;
    Muzika->setClip(Pozadina.asset);
    Muzika->setLoop(true);
    Muzika->setVolume(isSoundOn ? kMusicVolume : 0);
    Muzika->Play();
}

void GameCont::playOnce(const AssetRef<AudioClip>& clip) {
    if (!Muzika || !clip) return;
    Muzika->setClip(clip.asset);
    Muzika->setLoop(false);
    Muzika->Play();
}

void GameCont::showWinLine(int line) {
    for (size_t i = 0; i < winLines.size(); ++i) show(winLines[i], static_cast<int>(i) == line);
}

void GameCont::showCounts() {
    if (Pare) Pare->text = std::to_string(Pare1);
    if (Winx) Winx->text = counted(WinX);
    if (Wino) Wino->text = counted(WinO);
    if (DrawT) DrawT->text = counted(Draw);
}

void GameCont::Register(ClassBuilder<GameCont>& b) {
    b.field("buttonList", &GameCont::buttonList);
    b.field("playerSide", &GameCont::playerSide);
    b.field("computerSide", &GameCont::computerSide);
    b.field("playerOne", &GameCont::playerOne);
    b.field("playerMove", &GameCont::playerMove);
    b.field("delay", &GameCont::delay);
    b.field("value", &GameCont::value);
    b.field("moveCount", &GameCont::moveCount);
    b.staticField("Pare1", &GameCont::Pare1);
    b.field("Pare", &GameCont::Pare);
    b.field("WinX", &GameCont::WinX);
    b.field("WinO", &GameCont::WinO);
    b.field("Draw", &GameCont::Draw);
    b.field("Winx", &GameCont::Winx);
    b.field("Wino", &GameCont::Wino);
    b.field("DrawT", &GameCont::DrawT);
    b.field("playerX", &GameCont::playerX);
    b.field("playerO", &GameCont::playerO);
    b.field("activePlayerColor", &GameCont::activePlayerColor);
    b.field("inactivePlayerColor", &GameCont::inactivePlayerColor);
    b.field("X_color", &GameCont::X_color);
    b.field("O_color", &GameCont::O_color);
    b.field("OnePlayer1", &GameCont::OnePlayer1);
    b.field("TwoPlayer1", &GameCont::TwoPlayer1);
    b.field("gameOverPanel", &GameCont::gameOverPanel);
    b.field("gameOverText", &GameCont::gameOverText);
    b.field("novcic", &GameCont::novcic);
    b.field("startInfo", &GameCont::startInfo);
    b.field("winLines", &GameCont::winLines);
    b.field("Muzika", &GameCont::Muzika);
    b.field("isSoundOn", &GameCont::isSoundOn);
    b.field("Pozadina", &GameCont::Pozadina);
    b.field("Pobedio", &GameCont::Pobedio);
    b.field("BackSound", &GameCont::BackSound);
    b.op("SetStartingSide", &GameCont::SetStartingSide);
    b.op("PlayerOne", &GameCont::PlayerOne);
    b.op("PlayerTwo", &GameCont::PlayerTwo);
    b.op("RestartAndClose", &GameCont::RestartAndClose);
    b.op("ToogleSound", &GameCont::ToogleSound);
    b.op("GoTOLoading", &GameCont::GoTOLoading);
    b.op("EndTurn", &GameCont::EndTurn);
    b.reset([] { Pare1 = 0; });
}

ZUZU_REGISTER_COMPONENT(GameCont)
