#pragma once
// A translated label: whenever its object becomes visible it puts the text for its key
// (TextManager::GetText of STRING) into the object's text element. A new language refreshes
// every tx_LOC at once (TextManager::LoadLanguage). A label whose scene sets no minFontSize
// may shrink to 60 % of its size, so a longer translation still fits its box.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class tx_LOC : public engine::Component {
public:
    static constexpr float kMinScale = 0.6f;  // the smallest a label shrinks to, by default

    std::string STRING;         // the key
    bool textMeshbool = false;  // the label is a text in the world rather than in the interface

    // Looks the key up again and shows it.
    void Refresh();

    void OnEnable() override;
    static void Register(engine::ClassBuilder<tx_LOC>& b);
};
