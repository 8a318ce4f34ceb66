// The pet's name field in the intro, as a new player meets it: a caret and a focus ring while
// it has the keyboard, a counter of the letters against the limit, and a small shake instead
// of silently dropping a letter past the limit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/IntroManager.h"
#include "tests/support/TestGame.h"

namespace {

struct NamePanel : TestGame {
    NamePanel() : TestGame("IntroScene") {
        EXPECT_TRUE(host->launch());
        frames(2);
        field = engine().FindObject("IntroScene:Canvas/NamePanel/NameField")->GetComponent<engine::InputField>();
        label = engine().FindObject("IntroScene:Canvas/NamePanel/NameField/Text")->GetComponent<engine::Text>();
        counter = engine().FindObject("IntroScene:Canvas/NamePanel/Counter")->GetComponent<engine::Text>();
        focus = engine().FindObject("IntroScene:Canvas/NamePanel/Focus");
        placeholder = engine().FindObject("IntroScene:Canvas/NamePanel/NameField/Placeholder");
        IntroManager::instance->ShowNamePanel();
        frames(1);
    }
    void type(const std::string& s) {
        engine().input().queueText(s);
        frames(1);
    }
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Text* counter = nullptr;
    engine::GameObject* focus = nullptr;
    engine::GameObject* placeholder = nullptr;
};

TEST(NameField, ShowsCaretFocusAndCounterWhileEditing) {
    NamePanel p;
    ASSERT_TRUE(p.field && p.label && p.counter && p.focus && p.placeholder);
    EXPECT_FALSE(p.focus->activeInHierarchy());
    EXPECT_FALSE(p.counter->gameObject()->activeInHierarchy());
    EXPECT_TRUE(p.placeholder->activeInHierarchy());

    p.field->ActivateInputField();
    p.frames(1);
    EXPECT_TRUE(p.focus->activeInHierarchy());
    EXPECT_FALSE(p.placeholder->activeInHierarchy()) << "the placeholder sits where the caret is";
    EXPECT_EQ(p.label->text, "|");
    p.type("Mochi");
    EXPECT_EQ(p.label->text, "Mochi|");
    EXPECT_EQ(p.counter->text, "5/12");
    EXPECT_TRUE(p.counter->gameObject()->activeInHierarchy());
    // The caret blinks: off after half a second, on again after another.
    p.frames(31);
    EXPECT_EQ(p.label->text, "Mochi ");
    p.frames(30);
    EXPECT_EQ(p.label->text, "Mochi|");

    p.field->DeactivateInputField();
    p.frames(1);
    EXPECT_EQ(p.label->text, "Mochi");
    EXPECT_FALSE(p.focus->activeInHierarchy());
    EXPECT_FALSE(p.counter->gameObject()->activeInHierarchy());
}

TEST(NameField, RefusesLettersPastTheLimitWithAShake) {
    NamePanel p;
    p.field->ActivateInputField();
    float restX = p.field->gameObject()->transform.position.x;
    p.type("Bartholomew");  // 11 letters: under the limit, no shake
    EXPECT_FALSE(p.field->isShaking());
    p.type("ab");  // the 12th fits, the 13th is refused
    EXPECT_EQ(p.field->text, "Bartholomewa");
    EXPECT_EQ(p.counter->text, "12/12");
    EXPECT_TRUE(p.field->isShaking());
    float maxOffset = 0;
    for (int i = 0; i < 30; ++i) {
        p.frames(1);
        maxOffset = std::max(maxOffset, std::abs(p.field->gameObject()->transform.position.x - restX));
    }
    EXPECT_GT(maxOffset, 4) << "the refusal is not seen";
    EXPECT_FALSE(p.field->isShaking());
    EXPECT_FLOAT_EQ(p.field->gameObject()->transform.position.x, restX) << "the field did not come back";
}

}  // namespace
