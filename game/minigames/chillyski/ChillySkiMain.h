#pragma once
// The ski slope: a skier drifting down a slope of pine trees, thrown to the other side by each
// tap, ending on a trunk or a screen edge. Sits on the camera; the skier's contacts come in
// through ChillySkiPlayer.
//
// One run: the start menu, then Running (the score ticks every second and a close pass scores
// one), then on a contact the once-per-run second-chance offer (3 s, only with a video ready),
// then Running again from the top or Game over, which pays the score into "Coins" in one store
// commit. The exit menu overlays Running (paused) and Game over; while any menu covers the run
// the score does not tick.
//
// The trees are made once, at scene start, and moved to new places at each later start: no
// object is made or freed while the skier is on the slope except the short bonus effects.
#include <string>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class Image;
class Rigidbody2D;
class SpriteRenderer;
class Text;
}  // namespace engine
class ChillySkiTrail;

class ChillySkiMain : public engine::Component {
public:
    static inline bool gameOn = false;  // the skier is live and taps steer

    engine::Rigidbody2D* playerRB = nullptr;
    engine::SpriteRenderer* playerRend = nullptr;
    engine::GameObject* leftWall = nullptr;
    engine::GameObject* rightWall = nullptr;
    float leftX = 0, rightX = 0;       // world x of the screen's left and right edges
    engine::GameObject* bg = nullptr;  // parent of the trees
    engine::ObjectTemplate obstacleTemplate;
    std::vector<std::string> pineSprites;
    engine::GameObject* bonusPrefGO = nullptr;  // parent of the bonus effects
    float yOffset = 0;                          // camera height minus skier height at start
    engine::Vec3 camStartPos, playerStartPos;
    bool inited = false;  // the trees were placed by the scene start
    int score = 0;
    int closePasses = 0;  // the trees passed close by this run (part of the score)
    engine::Text* scoreDisplay = nullptr;
    bool addedRight = false;  // the last push went right
    bool usedSecondChance = false;
    bool clickedContinue = false;
    engine::Vec2 playerVelocityOnDeath;
    engine::GameObject* mainMenu = nullptr;
    engine::GameObject* gameMenu = nullptr;
    engine::GameObject* exitMenu = nullptr;
    engine::GameObject* secondChanceMenu = nullptr;
    engine::GameObject* gameOverMenu = nullptr;
    engine::Image* secondChanceFill = nullptr;  // the offer's ring, fill 0..1
    engine::Text* gameOverCoindDispay = nullptr;
    engine::AudioSource* musicAsrc = nullptr;
    engine::AudioSource* effectsAsrc = nullptr;
    engine::AssetRef<engine::AudioClip> clickSound, menuInSound, gameOverSound, bonusPoint, collisionSound;
    ChillySkiTrail* trail = nullptr;  // the skier's trail

    // Tuning (scene content).
    int treeCount = 300;
    float treeMargin = 0.7f;  // world units kept free beside each edge
    float slopeLength = 500;  // trees lie from this far below the top up to the top
    float pushImpulse = 2;    // each tap's sideways impulse
    float runGravityScale = 0.075f;
    float trailSeconds = 2.5f;
    float offerSeconds = 3;  // how long the second-chance offer waits
    float offerLeft = 0;     // seconds the open offer has left (0: none open)

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Buttons.
    void StartGame();
    void Replay();
    void ResumeGame();
    void ExitMenu();
    void Continue();
    void GoHome();
    // Timers.
    void AddOneScore();
    void trailInvoke();
    void FinishWatching();
    void PlayMenuIn();
    // The skier's contacts.
    void GameOver();
    void PlayEffect(const engine::AssetRef<engine::AudioClip>& clip);
    // For scripts: the skier's sideways push as a tap gives it, and state reads.
    void Push();
    bool OfferOpen() { return offerLeft > 0; }
    bool IsMirrored();
    int BonusCount();
    int TreeCount();

    static void Register(engine::ClassBuilder<ChillySkiMain>& b);

private:
    void placeTrees();
    void showOnly(engine::GameObject* menu);
    void stopSkier();
    void setMirrored(bool mirrored);
    void startTicking();
    void secondChance();
    void endRun();
    void backKey();
    std::vector<engine::GameObject*> trees_;         // the trees, made once
    std::vector<engine::SpriteRenderer*> treePics_;  // their pictures, drawn only near the screen
    bool awaitingVideo_ = false;                     // Continue asked for the video; its answer is not read yet
    bool videoCovering_ = false;                     // the video was seen covering the game
};
