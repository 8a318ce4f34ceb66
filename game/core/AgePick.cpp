#include "game/core/AgePick.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/CoreKeys.h"
#include "game/core/SplashLoading.h"
#include "game/services/GameSounds.h"

using namespace engine;

void AgePick::Awake() {
    if (!instance) instance = this;
}

void AgePick::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Overwrites whatever the scene gave the registered year fields.
void AgePick::Start() {
    age1 = 1999;
    age2 = 2000;
    age3 = 2001;
    showYears();
}

void AgePick::showYears() {
    if (age1Text) age1Text->text = std::to_string(age1);
    if (age2Text) age2Text->text = std::to_string(age2);
    if (age3text) age3text->text = std::to_string(age3);
}

void AgePick::UpGo() {
    gamesounds::click(UiSound::Confirm);
    ++age1;
    ++age2;
    ++age3;
    if (age3 > kLastYear) {
        age1 = kLastYear - 2;
        age2 = kLastYear - 1;
        age3 = kLastYear;
    }
    showYears();
}

void AgePick::DownGo() {
    gamesounds::click(UiSound::Confirm);
    --age1;
    --age2;
    --age3;
    if (age1 < kFirstYear) {
        age1 = kFirstYear;
        age2 = kFirstYear + 1;
        age3 = kFirstYear + 2;
    }
    showYears();
}

void AgePick::ClickGender(int i) {
    gamesounds::click(UiSound::Click);
    if (M) M->transform.scale = i != 0 ? Vec3{1, 1, 1} : Vec3{0, 0, 0};
    if (G) G->transform.scale = i != 0 ? Vec3{0, 0, 0} : Vec3{1, 1, 1};
    PlayerPrefs::SetInt(keys::kGender, i);
}

void AgePick::Select() {
    gamesounds::click(UiSound::Click);
    PlayerPrefs::SetInt(keys::kAgeYears, age2);
    PlayerPrefs::Save();
    if (SplashLoading::instance) SplashLoading::instance->GoToIntro();
}

void AgePick::Skip() {
    gamesounds::click(UiSound::Click);
    if (SplashLoading::instance) SplashLoading::instance->GoToIntro();
}

void AgePick::Register(ClassBuilder<AgePick>& b) {
    b.field("age1", &AgePick::age1);
    b.field("age2", &AgePick::age2);
    b.field("age3", &AgePick::age3);
    b.field("age1Text", &AgePick::age1Text);
    b.field("age2Text", &AgePick::age2Text);
    b.field("age3text", &AgePick::age3text);
    b.field("M", &AgePick::M);
    b.field("G", &AgePick::G);
    b.op("UpGo", &AgePick::UpGo);
    b.op("DownGo", &AgePick::DownGo);
    b.op("ClickGender", &AgePick::ClickGender);
    b.op("Select", &AgePick::Select);
    b.op("Skip", &AgePick::Skip);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(AgePick)
