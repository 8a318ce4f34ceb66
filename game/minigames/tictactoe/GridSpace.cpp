#include "game/minigames/tictactoe/GridSpace.h"

#include "engine/components/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/minigames/tictactoe/GameCont.h"

using namespace engine;

bool GridSpace::isFree() const { return button && button->interactable; }

void GridSpace::SetSpace() {
    // A used cell is disabled, and so is every cell between games; the runner's call reaches
    // this past the button, so the cell asks itself as well.
    if (!isFree() || !Gamecontroller || !Gamecontroller->playerMove) return;
    if (zvukKlik && Muzika) {
        zvukKlik->setClip(Muzika.asset);
        zvukKlik->Play();
    }
    place(Gamecontroller->playerSide);
    Gamecontroller->EndTurn();
}

void GridSpace::place(const std::string& mark) {
    if (buttonText) {
        buttonText->text = mark;
        buttonText->color = mark == "X" ? X_color : O_color;
    }
    if (button) button->SetInteractable(false);
    if (markX) markX->SetActive(mark == "X");
    if (markO) markO->SetActive(mark == "O");
}

void GridSpace::clear() {
    if (buttonText) buttonText->text.clear();
    if (markX) markX->SetActive(false);
    if (markO) markO->SetActive(false);
}

void GridSpace::Register(ClassBuilder<GridSpace>& b) {
    b.field("button", &GridSpace::button);
    b.field("buttonText", &GridSpace::buttonText);
    b.field("X_color", &GridSpace::X_color);
    b.field("O_color", &GridSpace::O_color);
    b.field("zvukKlik", &GridSpace::zvukKlik);
    b.field("Muzika", &GridSpace::Muzika);
    b.field("Gamecontroller", &GridSpace::Gamecontroller);
    b.field("markX", &GridSpace::markX);
    b.field("markO", &GridSpace::markO);
    b.op("SetSpace", &GridSpace::SetSpace);
}

ZUZU_REGISTER_COMPONENT(GridSpace)
