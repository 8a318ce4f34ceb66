#include "game/voice/PetCaption.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/CoreKeys.h"
#include "game/text/TextManager.h"

using namespace engine;

std::string PetCaption::wordsFor(const std::string& clip) {
    // The words name the pet by the name the player gave it.
    std::string words = TextManager::GetText("caption_" + clip);
    const std::string name = PlayerPrefs::GetString(keys::kName, "");
    for (size_t at; (at = words.find("{name}")) != std::string::npos;)
        words.replace(at, 6, name.empty() ? std::string("Zuzu") : name);
    return words;
}

void PetCaption::say(const std::string& clip) {
    if (!enabled || !instance || clip.empty()) return;
    if (instance->label) instance->label->text = wordsFor(clip);
    if (instance->plate) instance->plate->SetActive(true);
    instance->left_ = instance->seconds;
}

void PetCaption::hide() {
    if (!instance) return;
    instance->left_ = 0;
    if (instance->plate) instance->plate->SetActive(false);
}

std::string PetCaption::Shown() {
    return left_ > 0 && plate && plate->activeInHierarchy() && label ? label->text : std::string();
}

void PetCaption::Awake() {
    instance = this;
    if (plate) plate->SetActive(false);
}

void PetCaption::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PetCaption::Update() {
    if (left_ <= 0) return;
    // Real seconds: a caption stays as long when the game's time runs slow.
    left_ -= engine().time().unscaledDeltaTime;
    if (left_ <= 0 && plate) plate->SetActive(false);
}

void PetCaption::Register(ClassBuilder<PetCaption>& b) {
    b.field("plate", &PetCaption::plate);
    b.field("label", &PetCaption::label);
    b.field("seconds", &PetCaption::seconds);
    b.staticField("enabled", &PetCaption::enabled);
    b.op("Shown", &PetCaption::Shown);
    b.op("say", &PetCaption::say);
    b.op("hide", &PetCaption::hide);
    b.reset([] {
        instance = nullptr;
        enabled = false;
    });
}

ZUZU_REGISTER_COMPONENT(PetCaption)
