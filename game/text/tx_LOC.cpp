#include "game/text/tx_LOC.h"

#include "engine/ui/Text.h"
#include "game/text/TextManager.h"

using namespace engine;

void tx_LOC::OnEnable() { Refresh(); }

void tx_LOC::Refresh() {
    // World texts and interface texts are the same label component here, so textMeshbool
    // chooses nothing; it stays a field because scenes set it.
    if (auto* label = GetComponent<Text>()) label->text = TextManager::GetText(STRING);
}

void tx_LOC::Register(ClassBuilder<tx_LOC>& b) {
    b.field("STRING", &tx_LOC::STRING);
    b.field("textMeshbool", &tx_LOC::textMeshbool);
    b.op("Refresh", &tx_LOC::Refresh);
}

ZUZU_REGISTER_COMPONENT(tx_LOC)
