#pragma once
// Captions of the pet's sounds, for a player who plays without sound or cannot hear it: while
// switched on (the comfort page's "Captions"), each sound the pet makes shows a line of words
// for it ("Kiki giggles", by the pet's own name) for a few seconds at the foot of the screen.
// The words are language keys "caption_" + the sound's name, in every language file, with
// "{name}" where the pet's name goes.
//
// Lives on the caption's object in the house; the plate (with the label in it) is shown only
// while a caption is up. Invariant: `instance` is the live carrier or null.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

class PetCaption : public engine::Component {
public:
    static inline PetCaption* instance = nullptr;
    static inline bool enabled = false;  // the player's setting, applied from the store
    static void setEnabled(bool on) { enabled = on; }

    engine::GameObject* plate = nullptr;  // shown while a caption is up
    engine::Text* label = nullptr;        // its words
    float seconds = 2.5f;                 // how long a caption stays

    // The pet made the sound `clip` (its name in the sound recipes).
    static void say(const std::string& clip);
    static void hide();
    // The words for a sound: the language's text for "caption_" + clip, the pet's name in it.
    static std::string wordsFor(const std::string& clip);
    // The caption shown now ("" when none), for scripts.
    std::string Shown();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    static void Register(engine::ClassBuilder<PetCaption>& b);

private:
    float left_ = 0;
};
