#pragma once
// The lane car game (scene "Kolca"), on the object "MainManager": the player's car drives up a
// three-lane road and changes lane with the left and right buttons; enemy cars, coins and
// speed markers come down the lanes (Kretnja), one after another (Udarac orders the next one).
// A crash ends the drive with the wreck and an explosion, then the game-over panel; the car's
// contacts (dodaj) decide between the crash and the continue offer. The coins of the drive are
// added to "Coins" when it ends and whenever the scene is left, in one store commit each, and
// never twice.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
class AnimatorComponent;
class AudioSource;
}  // namespace engine

class CarControl : public engine::Component {
public:
    static inline CarControl* instance = nullptr;
    static inline int plusjedan = 0;   // speed markers passed
    static inline float SpeedPr = 3;   // falling speed, units per second
    static inline int CoinBroji = 0;   // coins this drive
    static inline int dodajNovac = 0;  // the "MoneyMiniGame" tally
    // What the car's contacts (dodaj) change, written here so the statics have one owner.
    static void setSpeedPr(float v) { SpeedPr = v; }
    static void setPlusjedan(int v) { plusjedan = v; }
    static void setCoinBroji(int v) { CoinBroji = v; }
    static void setDodajNovac(int v) { dodajNovac = v; }

    static constexpr float kStartSpeed = 3;
    static constexpr float kMarkerStep = 0.2f;
    static constexpr float kSmokeY = -2.08f;
    static constexpr float kSmokeDx = 0.1f;
    static constexpr float kMasterDb = -3.9f;
    static constexpr float kExplodeAfter = 1;  // s after the crash
    static constexpr float kPanelAfter = 2;    // s after the explosion

    engine::GameObject* MainCar = nullptr;
    engine::AnimatorComponent* kola = nullptr;
    float Speed = 12;                    // sideways, units per second
    std::vector<engine::Vec2> Pozicija;  // the car's three lane positions
    int PozMain = 1;
    std::vector<engine::ObjectTemplate> Protivnici;  // enemies, coins, the marker gate
    std::vector<engine::Vec3> ProtivniciPozicija;    // spawn points at the top of the lanes
    int PozProtivnik = 0;
    int Protivnik = 0;
    engine::GameObject* Objects = nullptr;  // parent of the falling objects
    engine::Text* Coin = nullptr;
    engine::GameObject* Dim = nullptr;  // the exhaust smoke (shown while it emits)
    std::string Trans;                  // the wreck sprite
    engine::GameObject* Eksplodiren = nullptr;
    std::vector<engine::ObjectTemplate> Eskplozija;
    int Ekslplozijabroj = 0;
    engine::GameObject* Crveno = nullptr;
    engine::GameObject* Plavo = nullptr;
    engine::GameObject* GameOverPanel = nullptr;
    engine::Text* GameOverCoins = nullptr;     // the drive's coins on the panel
    engine::AudioSource* skretanje = nullptr;  // the lane-change clip's source

    void Levo();
    void Desno();
    void Create();
    void GameOver();
    void Restart();
    void BackToMeni();
    void Exit();
    void ZoviReklamu();
    // The two later steps of the crash.
    void ShowExplosion();
    void ShowGameOverPanel();
    // Adds the coins not yet paid to "Coins" and flushes: one commit, never a coin twice.
    void PayOut();
    bool crashed() const { return crashed_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    static void Register(engine::ClassBuilder<CarControl>& b);

private:
    void changeLane(int step, float pitchLow, float pitchHigh);
    void leave(const char* scene);
    bool crashed_ = false;
    int paid_ = 0;  // coins of this drive already in "Coins"
    int shownCoins_ = -1;
    engine::GameObject* explosion_ = nullptr;
};
