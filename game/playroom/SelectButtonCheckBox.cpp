#include "game/playroom/SelectButtonCheckBox.h"

#include "engine/ui/Text.h"

void SelectButtonCheckBox::Register(engine::ClassBuilder<SelectButtonCheckBox>& b) {
    b.field("NAME", &SelectButtonCheckBox::NAME);
    b.field("PanelMakeAlive", &SelectButtonCheckBox::PanelMakeAlive);
    b.field("MakeAlive", &SelectButtonCheckBox::MakeAlive);
    b.field("petcounter", &SelectButtonCheckBox::petcounter);
    b.field("PetOne", &SelectButtonCheckBox::PetOne);
    b.field("SelectButton", &SelectButtonCheckBox::SelectButton);
    b.field("Select", &SelectButtonCheckBox::Select);
    b.field("Selected", &SelectButtonCheckBox::Selected);
}

ZUZU_REGISTER_COMPONENT(SelectButtonCheckBox)
