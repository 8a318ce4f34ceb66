#pragma once
// A translated label: whenever its object becomes visible it puts the text for its key
// (TextManager::GetText of STRING) into the object's text element. A new language refreshes
// every tx_LOC at once (TextManager::LoadLanguage).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class tx_LOC : public engine::Component {
public:
    std::string STRING;        // the key
    bool textMeshbool = false; // the label is a text in the world rather than in the interface

    // Looks the key up again and shows it.
    void Refresh();

    void OnEnable() override;
    static void Register(engine::ClassBuilder<tx_LOC>& b);
};
