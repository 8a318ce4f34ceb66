// Every translated label fits its box in every language: the text of its key is laid out as
// the label draws it (face, size, wrapping at the box's width) with the real fonts, and the
// result must fit the label's rectangle. The catalogue's item names are measured against the
// case's name label. A label that grows past its box would be clipped or spill onto its
// neighbours on a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/decorating/InstatiateArrangItems.h"
#include "game/home/ArrangManager.h"
#include "game/text/TextManager.h"
#include "game/text/tx_LOC.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Canvas pixels a text may pass its box by (anti-aliasing, rounding of the font's metrics).
constexpr float kSlack = 2;

std::vector<std::string> shippedScenes() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(ZUZU_SOURCE_DIR) / "content" / "scenes")) {
        std::string name = e.path().filename().string();
        const std::string suffix = ".scene.json";
        if (!name.ends_with(suffix)) continue;
        name = name.substr(0, name.size() - suffix.size());
        if (!name.starts_with("Test")) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool overTheHouse(const std::string& scene) {
    std::ifstream in(fs::path(ZUZU_SOURCE_DIR) / "content" / "scenes" / (scene + ".scene.json"));
    std::stringstream text;
    text << in.rdbuf();
    return scene != "Main" && text.str().find("\"Main:") != std::string::npos;
}

struct Label {
    std::string where;  // scene path, for the message
    Text* text;
    Rect box;
};

// The style the label draws the text with: at the size it shrinks to, when it may shrink.
TextStyle styleOf(TextRenderer& r, Text& t, const std::string& text, const Rect& box) {
    t.text = text;
    TextStyle s;
    s.face = t.bold ? FontFace::Bold : FontFace::Regular;
    s.size = t.drawnFontSize(r, box);
    s.wrapWidth = t.wrap ? box.w : 0;
    s.richText = t.richText;
    return s;
}

// Checks one text in one label; returns the failure, or empty.
std::string misfit(TextRenderer& r, const Label& l, const std::string& lang, const std::string& key,
                   const std::string& s) {
    const TextStyle style = styleOf(r, *l.text, s, l.box);
    const Vec2 size = r.measure(s, style);
    if (size.x <= l.box.w + kSlack && size.y <= l.box.h + kSlack) return {};
    return lang + " \"" + key + "\" = \"" + s + "\" in " + l.where + ": " + std::to_string(int(size.x)) + "x" +
           std::to_string(int(size.y)) + " in a box of " + std::to_string(int(l.box.w)) + "x" +
           std::to_string(int(l.box.h)) + " (font " + std::to_string(int(style.size)) + ", smallest " +
           std::to_string(int(l.text->minFontSize)) + ")\n";
}

TEST(LabelFit, EveryLabelFitsItsBoxInEveryLanguage) {
    TestGame game("Splash");
    Engine& e = game.engine();
    auto* frames = e.services().get<FrameRenderer>();
    ASSERT_NE(frames, nullptr);
    TextRenderer& renderer = frames->text();
    ASSERT_TRUE(renderer.available()) << "the DejaVu fonts are missing (fonts-dejavu-core)";
    const std::vector<std::string> langs = TextManager::shippedLanguages();
    ASSERT_GE(langs.size(), 5u);

    std::string failures;
    int measured = 0;
    for (const std::string& scene : shippedScenes()) {
        SCOPED_TRACE(scene);
        // A screen that refers to the house's objects ("Main:...") opens over the house, as
        // in the game; only the screen's own labels are measured with it.
        if (overTheHouse(scene)) {
            ASSERT_NE(e.scenes().loadNow("Main", LoadMode::Single), nullptr);
            ASSERT_NE(e.scenes().loadNow(scene, LoadMode::Additive), nullptr);
        } else {
            ASSERT_NE(e.scenes().loadNow(scene, LoadMode::Single), nullptr);
        }
        std::vector<std::pair<Label, std::string>> labels;  // label, key
        for (Component* c : e.AllInstances("tx_LOC")) {
            if (!c->gameObject()->path().starts_with(scene + ":")) continue;
            auto* loc = static_cast<tx_LOC*>(c);
            auto* text = loc->GetComponent<Text>();
            if (!text) continue;
            labels.push_back({{c->gameObject()->path(), text, canvasRectOf(c->gameObject())}, loc->STRING});
        }
        // The catalogue's item names all show in the case's name label.
        std::vector<std::string> itemNames;
        if (scene == "Main" && ArrangManager::instance && ArrangManager::instance->NameOfAsset) {
            Text* name = ArrangManager::instance->NameOfAsset;
            for (Component* c : e.AllInstances("InstatiateArrangItems"))
                for (const Elements& item : static_cast<InstatiateArrangItems*>(c)->arrangmentObjects)
                    labels.push_back(
                        {{name->gameObject()->path(), name, canvasRectOf(name->gameObject())}, item.nameofElement});
        }
        for (const std::string& lang : langs) {
            ASSERT_TRUE(TextManager::LoadLanguage(lang)) << lang;
            for (auto& [label, key] : labels) {
                ++measured;
                failures += misfit(renderer, label, lang, key, TextManager::GetText(key));
            }
        }
    }
    EXPECT_GT(measured, 1000) << "the scenes held almost no translated labels: did they load?";
    EXPECT_TRUE(failures.empty()) << "labels that do not fit their box:\n" << failures;
}

}  // namespace
