#include "game/text/tx_LOC.h"

#include "engine/ui/Text.h"
#include "game/text/TextManager.h"

using namespace engine;

void tx_LOC::OnEnable() { Refresh(); }

void tx_LOC::Refresh() {
    // World texts and interface texts are the same label component here, so textMeshbool
    // chooses nothing; it stays a field because scenes set it.
    auto* label = GetComponent<Text>();
    if (!label) return;
    label->text = TextManager::GetText(STRING);
    // A translation may be longer than the text the box was drawn for: unless the scene set a
    // floor of its own, the label may shrink to kMinScale of its size to hold it.
    if (label->minFontSize <= 0) label->minFontSize = label->fontSize * kMinScale;
}

void tx_LOC::Register(ClassBuilder<tx_LOC>& b) {
    b.field("STRING", &tx_LOC::STRING);
    b.field("textMeshbool", &tx_LOC::textMeshbool);
    b.op("Refresh", &tx_LOC::Refresh);
}

ZUZU_REGISTER_COMPONENT(tx_LOC)
