#pragma once
// The two numbered tables of sounds every screen refers to by number: interface sounds
// (`soundUI`, numbers 0–24) and scene music (`SceneUI`: 0 bath, 3 the bedroom game,
// 4 birthday, 6 menus). Both are scene data naming recipes of content/audio/sounds.json.
// Before any of its sounds starts it stops a running listen, so the game's own sounds are
// never recorded and repeated by the pet. One instance (static `instance`); a later duplicate
// destroys its own object.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"
#include "game/services/GameSounds.h"

class UISounds : public engine::Component, public gamesounds::Player {
public:
    static inline UISounds* instance = nullptr;

    std::vector<engine::AssetRef<engine::AudioClip>> soundUI;  // interface sounds by number
    std::vector<engine::AssetRef<engine::AudioClip>> SceneUI;  // music by number

    // Plays interface sound `number` after `delay` seconds; the third argument is not read.
    void ClickPlay(int number, float delay, int ignored) override;
    // Starts (`play`) or fades out scene music `number`.
    void PlaySceneSound(int number, bool play) override;

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<UISounds>& b);

private:
    bool petListensOrSpeaks() const;
    bool onlyHomeScene() const;
    void stopListening(const char* petState, const char* caller);
};
