#include "game/levels/LevelSceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/CoreKeys.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"
#include "game/services/StoredRange.h"

using namespace engine;

int LevelSceneManager::markerIndex(int level, int count) {
    if (count <= 0) return -1;
    return std::clamp(level, 1, count) - 1;
}

void LevelSceneManager::Start() {
    Ads::HideBanner();
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "LevelSceneManager");
    if (Loading) Loading->SetActive(false);
    Levelcurrect = stored::GetInt(keys::kLevel, 1, 1);

    const int count = static_cast<int>(levels.size());
    const int current = markerIndex(Levelcurrect, count);
    if (current < 0) {
        log::warn("LevelSceneManager: the map has no markers");
        return;
    }
    if (Levelcurrect > count || Levelcurrect < 1)
        log::warn("LevelSceneManager: level ", Levelcurrect, " is outside the map's ", count,
                  " markers; showing marker ", current + 1);
    auto picture = [&](int i, size_t which) {
        if (which >= ImageForLevel.size() || !levels[i]) return;
        if (Image* img = levels[i]->GetComponent<Image>()) img->sprite = ImageForLevel[which];
    };
    for (int i = 0; i < current; ++i) picture(i, 1);
    picture(current, 0);
    if (Character && levels[current]) {
        // The pet's marker keeps its own depth; only its place on the map follows the level.
        Character->transform.position.x = levels[current]->transform.position.x;
        Character->transform.position.y = levels[current]->transform.position.y;
    }
}

void LevelSceneManager::Update() {
    if (engine().input().backPressed()) Close();
}

void LevelSceneManager::Close() {
    // The unload happens at the end of the frame; a second tap or the back key in the same
    // frame must not unload twice or replay the sound.
    if (closing_) return;
    closing_ = true;
    engine().scenes().UnloadScene("Level");
    gamesounds::click(UiSound::Click);
    if (Loading) Loading->SetActive(true);
    gamesounds::scene(SceneMusic::Menus, false);
}

void LevelSceneManager::Register(ClassBuilder<LevelSceneManager>& b) {
    b.field("levels", &LevelSceneManager::levels);
    b.field("Character", &LevelSceneManager::Character);
    b.field("ImageForLevel", &LevelSceneManager::ImageForLevel);
    b.field("Loading", &LevelSceneManager::Loading);
    b.staticField("Levelcurrect", &LevelSceneManager::Levelcurrect);
    b.op("Close", &LevelSceneManager::Close);
    b.reset([] { Levelcurrect = 1; });
}

ZUZU_REGISTER_COMPONENT(LevelSceneManager)
