#pragma once
// The stick bridge game's controller, on the camera. The figure stands at the far edge of a
// platform; holding a finger on the play area grows a stick up from that edge, letting go drops
// it across the gap. A tip on the next platform is a point (two on its centre mark) and the
// figure walks over; a tip in the gap, or past the platform, and the figure walks to the tip and
// falls. On the way over the figure may hang beneath the stick for the diamonds there, but meets
// the platform upright or dies.
//
// Lengths: the stick's y scale is its length in hundredths of a unit (its art is one canvas pixel
// tall), a platform's x scale its width in hundredths of a unit. A platform's children: 0 its far
// end ("PlatformEnd"), 1 its centre mark ("Bonus"), 2 its top ("Platform"), 3 the diamond in the
// gap before it ("Diamond"); the end, the mark and the diamond undo their platform's x scale so
// they keep their size.
//
// Coins: every point adds one coin to "Coins" as it is scored (a centre mark's two in one
// commit), so the balance always holds what the game-over panel shows. The video doubling
// (WatchVideo) is paid by the video's reward message, once per game over: the score shown
// doubles and its second half is added to "Coins" with "MoneyMiniGame" in one commit.
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
class Rigidbody2D;
class Text;
}  // namespace engine

class StickHeroScript : public engine::Component {
public:
    static inline StickHeroScript* Instance = nullptr;
    static inline engine::Rigidbody2D* playerRB = nullptr;
    static inline engine::AnimatorComponent* playerAnimator = nullptr;
    static inline int score = 0;
    static inline float stickSize = 0;       // the stick's y scale now
    static inline float startStickSize = 0;  // its rest length, taken at the scene's start
    static inline bool rotateStick = false;  // the stick is falling into place
    static inline bool movePlayer = false;   // the figure walks
    static inline bool isSurvival = false;   // the tip landed on the next platform
    static inline bool isDead = false;
    static inline bool moveCam = false;  // the camera follows the figure
    static inline engine::GameObject* s_stick = nullptr;
    static inline engine::GameObject* s_player = nullptr;

    // Scene-bound.
    engine::GameObject* ColliderEnter = nullptr;  // the play area a press must start on
    std::vector<engine::GameObject*> platforms;   // the ring of platforms reused in turn
    engine::GameObject* stick = nullptr;
    engine::GameObject* player = nullptr;
    float speedOfchar = 1;
    engine::Vec3 camStartPos{0, 0, 0};
    engine::Vec3 playerStartPos{0, 0, 0};
    float playerCamXoffset = 0;
    bool gameOn = false;
    float minXplatformDistance = 2.4f;
    float maxXplatformDistance = 4.6f;
    float platformYpos = -1.5f;
    float minPlatformScale = 40;
    float maxPlatformScale = 140;
    engine::GameObject* startMenu = nullptr;
    engine::GameObject* gameMenu = nullptr;
    engine::GameObject* exitMenu = nullptr;
    engine::GameObject* gameOverMenu = nullptr;
    engine::AnimatorComponent* exMenu = nullptr;
    engine::Text* scoreDisplay = nullptr;
    engine::Text* gameOverCoindDispay = nullptr;
    engine::GameObject* bonus = nullptr;
    int platformCtrl = 0;
    int activePlatformId = 0;
    float rotCtrl = 0;
    bool stickInDeadPos = false;
    bool playerRotated = false;
    bool incStick = false;
    engine::GameObject* _prevPlatform = nullptr;
    engine::GameObject* _nextPlatform = nullptr;
    engine::AudioSource* musicAsrc = nullptr;
    engine::AudioSource* effectsAsrc = nullptr;
    engine::AssetRef<engine::AudioClip> clickSound, stickFalling, stickFallen, diamondWon, bonusPoint, gameOver;

    // Where things lie along the stick line, in world units (kept as the platforms are placed,
    // for the runner's scripts and the frame benchmark): the stick's foot, and the platform
    // ahead's edges and centre where it comes to rest.
    float stickBaseX = 0, nextLeftX = 0, nextRightX = 0, nextMarkX = 0;

    // The doubling of this game over: asked for (a video is on its way) and paid.
    bool videoAsked = false;
    bool videoDoubled = false;

    // Buttons.
    void StartGame();
    void Replay() { StartGame(); }
    void ResumeGame();
    void ExitMenu();
    void WatchVideo();
    void GoHome();
    // Timers.
    void StartGameDelayed();
    void GameOverDelayed();
    void GenerateNextPlatform();
    void DelayAddForWatchVideo();
    void CameraFollowDelayed();
    void StickFallingSound();
    // Points, deaths and the doubling's payment (the video's reward message).
    void AddOneScore();
    void AddScore(int points);
    void Death();
    void VideoWatched();
    void SetStickBack();
    // The tip landed on the platform ahead; the figure reached that platform's end.
    void SetSurvival() { isSurvival = true; }
    void ReachedPlatformEnd();
    void SetPlayerUpright();
    void FlipPlayer();
    void ShowBonusAt(float x, float y);
    void PlayEffect(const engine::AssetRef<engine::AudioClip>& clip);
    // The platform the figure stands on, or walks to once a stick is down.
    engine::GameObject* crossingTo() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<StickHeroScript>& b);

private:
    void showOnly(engine::GameObject* menu);
    void showScore();
    void noteAhead(float centre, float scale);
    void placePlatform(engine::GameObject* p, float x, float scale);
    float platformLeft(const engine::GameObject* p) const;
    float platformRight(const engine::GameObject* p) const;
    bool overlapsPlatform(const engine::GameObject* p) const;
    bool pressOnPlayArea() const;
    engine::GameObject* sliding_ = nullptr;  // the platform ahead while it slides in
    float slideTo_ = 0;
    bool bonusRising_ = false;
    engine::Vec2 bonusFrom_{0, 0};
};
