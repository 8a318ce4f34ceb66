#pragma once
// The music room ("SoundRoom"): a toy piano whose keys play their notes and set the pet dancing,
// a row of backing loops switched on and off (each joins the others in step), and playing time
// that pays 2 coins for every 10 s, counted down on a balloon. A first visit shows the loops,
// then the piano, then the balloon.
//
// Playing time accrues only within 2 s of the last key. Coins: `coins` is the room's copy of
// "Coins"; each payout is written and flushed at once.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
class AudioSource;
class Text;
}  // namespace engine

class SoundRoomManager : public engine::Component {
public:
    static inline SoundRoomManager* instance = nullptr;
    static inline int countoftut = 0;
    static inline bool click = false;       // a key was played within the last 2 s
    static inline float time = 0;           // seconds since the last key
    static inline std::string CurrectAnim;  // the dance of this visit

    static constexpr float kPlayingWindow = 2;  // seconds a key keeps the room playing
    static constexpr float kPayEvery = 10;      // seconds of playing time per payout
    static constexpr int kPayout = 2;

    engine::Text* coinstext = nullptr;
    engine::Text* Counterrr = nullptr;
    engine::GameObject* SoundPanel = nullptr;
    std::vector<engine::GameObject*> TutFingers;  // [0] loops, [1] piano, [2] balloon
    int coins = 0;
    float timetogetcoins = 0;
    engine::AnimatorComponent* character = nullptr;
    engine::AnimatorComponent* MainBallon = nullptr;
    std::vector<engine::GameObject*> ballons;
    std::vector<std::string> Anims;
    std::vector<engine::GameObject*> Checkbox;
    std::vector<engine::AudioSource*> AudioMix;
    std::vector<engine::AudioSource*> PiaonoTiles;
    bool clickshop = false;

    void ClickPianoTile(int i);
    void SetAudioSample(int i);
    void TurnOnSound();
    void GoToShop();
    void Close();
    void RefreshCoinDisplay();
    void Tutorial(int n);
    void ClearClickShop() { clickshop = false; }
    // How many loops play now (for the runner).
    int LoopsPlaying();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<SoundRoomManager>& b);

private:
    static bool firstVisit();
    void showCoins();
    bool leaving_ = false;
    int shownCountdown_ = -1;
};
