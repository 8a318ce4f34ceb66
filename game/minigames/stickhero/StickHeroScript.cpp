#include "game/minigames/stickhero/StickHeroScript.h"

#include <algorithm>
#include <cmath>

#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/minigames/stickhero/StickHeroKeys.h"
#include "game/services/Ads.h"
#include "game/services/ServicesKeys.h"

using namespace engine;

namespace {

constexpr float kGrowthPerSecond = 400;  // stick y scale per second held
constexpr float kFallDegreesPerSecond = 125;
constexpr float kUnitsPerScale = 0.01f;  // world units of stick length or platform width per scale unit
constexpr float kFirstPlatformX = -3, kFirstPlatformScale = 200;
constexpr float kNewPlatformDistance = 7;  // a new platform comes in this far right of the one behind
constexpr float kSlideSpeed = 5;
constexpr float kStickOffsetX = 0.25f;  // the stick grows from just ahead of the figure
constexpr float kFigureHalfWidth =
    0.05f;  // the core of the figure's body: its collider reaches a platform a few frames earlier
constexpr float kDeathGravityScale = 2;
constexpr float kDiamondDepth = 0.6f;  // how far below the stick line the diamonds hang

enum Child { kEnd = 0, kMark = 1, kTop = 2, kDiamond = 3 };

GameObject* childOf(const GameObject* p, int index) { return p ? p->child(index) : nullptr; }

// A child that keeps its own size under its platform's x scale.
void keepSize(GameObject* child, float platformScale) {
    if (child && platformScale != 0) child->transform.scale.x = 1.f / platformScale;
}

}  // namespace

// --- scene start ------------------------------------------------------------------------------

void StickHeroScript::Awake() { Instance = this; }

void StickHeroScript::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        playerRB = nullptr;
        playerAnimator = nullptr;
        s_stick = nullptr;
        s_player = nullptr;
    }
}

void StickHeroScript::Start() {
    Instance = this;
    s_stick = stick;
    s_player = player;
    if (platforms.size() >= 2) {
        _prevPlatform = platforms[0];
        _nextPlatform = platforms[1];
    }
    if (musicAsrc && PlayerPrefs::GetInt(keys::stickhero::kMusicOn, 0) == 0) musicAsrc->Play();
    if (effectsAsrc) {
        if (PlayerPrefs::GetInt(keys::stickhero::kEffectsOn, 0) != 0) effectsAsrc->setMute(true);
        else Invoke("StickFallingSound", 0.2f);
    }
    if (player) {
        playerRB = player->GetComponent<Rigidbody2D>();
        playerAnimator = player->GetComponent<AnimatorComponent>();
        playerStartPos = player->transform.position;
    }
    if (playerRB) playerRB->gravityScale = 0;
    camStartPos = gameObject()->transform.position;
    if (stick) startStickSize = stick->transform.scale.y;
    stickSize = startStickSize;
    playerCamXoffset = camStartPos.x - playerStartPos.x;
    rotateStick = movePlayer = isSurvival = isDead = false;
    moveCam = false;
    if (playerAnimator) playerAnimator->CrossFadeInFixedTime("StickmanIddle", 0.52f, AnimatorComponent::kBaseLayer, 0);
    showOnly(startMenu);
    score = 0;
    showScore();
}

void StickHeroScript::StickFallingSound() { PlayEffect(stickFalling); }

void StickHeroScript::PlayEffect(const AssetRef<AudioClip>& clip) {
    if (!effectsAsrc || !clip.asset) return;
    effectsAsrc->setClip(clip.asset);
    effectsAsrc->Play();
}

void StickHeroScript::showOnly(GameObject* menu) {
    for (GameObject* m : {startMenu, gameMenu, exitMenu, gameOverMenu})
        if (m) m->SetActive(m == menu);
}

void StickHeroScript::showScore() {
    if (scoreDisplay) scoreDisplay->text = std::to_string(score);
}

// --- starting ---------------------------------------------------------------------------------

void StickHeroScript::StartGame() {
    showOnly(gameMenu);
    if (playerRB) {
        playerRB->gravityScale = 0;
        playerRB->setVelocity({0, 0});
    }
    gameObject()->transform.position = camStartPos;
    if (player) player->transform.position = playerStartPos;
    stickSize = 0;
    rotateStick = movePlayer = isSurvival = isDead = false;
    activePlatformId = 0;
    SetPlayerUpright();
    moveCam = false;
    incStick = false;
    stickInDeadPos = false;
    videoAsked = videoDoubled = false;
    sliding_ = nullptr;
    bonusRising_ = false;
    if (bonus) bonus->SetActive(false);
    CancelInvoke("GenerateNextPlatform");
    CancelInvoke("GameOverDelayed");
    CancelInvoke("CameraFollowDelayed");
    score = 0;
    showScore();
    Invoke("StartGameDelayed", 0.2f);
    if (playerAnimator) playerAnimator->CrossFadeInFixedTime("StickmanIddle", 0.12f, AnimatorComponent::kBaseLayer, 0);

    for (GameObject* p : platforms)
        if (p) p->SetActive(false);
    if (platforms.size() >= 2) {
        Random& rnd = engine().random();
        GameObject* first = platforms[0];
        placePlatform(first, kFirstPlatformX, kFirstPlatformScale);
        if (GameObject* mark = childOf(first, kMark)) mark->SetActive(false);
        if (GameObject* gem = childOf(first, kDiamond)) gem->SetActive(false);
        first->SetActive(true);
        _prevPlatform = first;

        GameObject* second = platforms[1];
        const float scale = rnd.range(minPlatformScale, maxPlatformScale);
        const float x = first->transform.position.x + rnd.range(minXplatformDistance, maxXplatformDistance);
        placePlatform(second, x, scale);
        // The mark wakes with its platform, so it is first among the platform's colliders.
        if (GameObject* mark = childOf(second, kMark)) mark->SetActive(true);
        if (GameObject* gem = childOf(second, kDiamond)) {
            const float gap = platformLeft(second) - platformRight(first);
            gem->transform.position = {(-scale * kUnitsPerScale / 2 - gap / 2) / scale, -kDiamondDepth, 0};
            gem->SetActive(true);
        }
        second->SetActive(true);
        _nextPlatform = second;
        noteAhead(x, scale);
        platformCtrl = 1;
    }
    SetStickBack();
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "Stickhero_Start");
}

void StickHeroScript::StartGameDelayed() { gameOn = true; }

void StickHeroScript::placePlatform(GameObject* p, float x, float scale) {
    const Vec3 ref = platforms.size() >= 2 && platforms[1] ? platforms[1]->transform.scale : Vec3{1, 1, 1};
    p->transform.position = {x, platformYpos, 0};
    p->transform.scale = {scale, ref.y, ref.z};
    keepSize(childOf(p, kEnd), scale);
    keepSize(childOf(p, kMark), scale);
    keepSize(childOf(p, kDiamond), scale);
}

GameObject* StickHeroScript::crossingTo() const {
    if (activePlatformId < 0 || activePlatformId >= static_cast<int>(platforms.size())) return nullptr;
    return platforms[activePlatformId];
}

void StickHeroScript::noteAhead(float centre, float scale) {
    nextMarkX = centre;
    nextLeftX = centre - scale * kUnitsPerScale / 2;
    nextRightX = centre + scale * kUnitsPerScale / 2;
}

float StickHeroScript::platformLeft(const GameObject* p) const {
    return p->transform.position.x - p->transform.scale.x * kUnitsPerScale / 2;
}
float StickHeroScript::platformRight(const GameObject* p) const {
    return p->transform.position.x + p->transform.scale.x * kUnitsPerScale / 2;
}

void StickHeroScript::SetStickBack() {
    if (!stick) return;
    const Vec3 at = player ? player->transform.position : Vec3{};
    stick->transform.position = {at.x + kStickOffsetX, at.y, 0};
    stickBaseX = at.x + kStickOffsetX;
    stick->transform.scale.y = startStickSize;
    stick->transform.rotation = {0, 0, 0};
    rotCtrl = 0;
    if (GameObject* tip = stick->child(0)) tip->SetActive(false);
}

// --- every frame ------------------------------------------------------------------------------

bool StickHeroScript::pressOnPlayArea() const {
    const Input& in = engine().input();
    bool began = false;
    for (const Touch& t : in.touches())
        if (t.phase == TouchPhase::Began) began = true;
    if (!began || !ColliderEnter) return false;
    for (GameObject* o = in.pressedObject(); o; o = o->parent())
        if (o == ColliderEnter) return true;
    return false;
}

void StickHeroScript::Update() {
    Input& in = engine().input();
    const float dt = engine().time().deltaTime;
    if (in.backPressed()) {
        PlayEffect(clickSound);
        if (startMenu && startMenu->activeSelf()) {
            GoHome();
            return;
        }
        if (exitMenu && exitMenu->activeSelf()) {
            ResumeGame();
        } else {
            if (gameOverMenu && !gameOverMenu->activeSelf()) engine().time().timeScale = 0;
            if (exitMenu) exitMenu->SetActive(true);
            if (exMenu) exMenu->Play("ExitPanel", AnimatorComponent::kBaseLayer, 0);
        }
    }

    // The stick falls into place.
    if (rotateStick && !movePlayer && !isDead && stick) {
        rotCtrl -= kFallDegreesPerSecond * dt;
        stick->transform.rotation.z = rotCtrl;
        if (rotCtrl <= -90) {
            stick->transform.rotation.z = -90;
            rotateStick = false;
            movePlayer = true;
            if (playerAnimator)
                playerAnimator->CrossFadeInFixedTime("StickmanWalk", 0.1f, AnimatorComponent::kBaseLayer, 0);
            CancelInvoke("GenerateNextPlatform");
            Invoke("GenerateNextPlatform", 1);
            Invoke("CameraFollowDelayed", 0.02f);
        }
    }
    // Fallen into the gap with its figure, the stick swings on down.
    if (isDead && stick && !stickInDeadPos && stick->transform.rotation.z > -180 && !rotateStick) {
        float z = stick->transform.rotation.z - kFallDegreesPerSecond * dt;
        if (z <= -180) {
            z = -180;
            stickInDeadPos = true;
        }
        stick->transform.rotation.z = z;
    }
    if (isDead && playerRB && playerRB->gravityScale != 0) {
        // The body keeps the gravity it was made with (none), so the fall is integrated here.
        Vec2 g = PhysicsWorld::of(engine()).gravity();
        Vec2 v = playerRB->velocity();
        playerRB->setVelocity({v.x + g.x * playerRB->gravityScale * dt, v.y + g.y * playerRB->gravityScale * dt});
    }

    // Walking.
    if (gameOn && movePlayer && !isDead && player) {
        if (pressOnPlayArea()) FlipPlayer();
        Vec3& p = player->transform.position;
        p.x += std::min(1.f, speedOfchar * dt);  // toward x + 1 by the fraction speed × dt
        if (playerAnimator) playerAnimator->SetSpeed(speedOfchar);
        if (moveCam) gameObject()->transform.position.x = p.x + playerCamXoffset;
        stickSize = startStickSize;
    }

    // The platform ahead slides in.
    if (sliding_) {
        float& x = sliding_->transform.position.x;
        x -= kSlideSpeed * dt;
        if (x <= slideTo_) {
            x = slideTo_;
            sliding_ = nullptr;
        }
    }

    // The double-point effect rises and grows, then goes.
    if (bonusRising_ && bonus) {
        Vec3& s = bonus->transform.scale;
        Vec3& p = bonus->transform.position;
        const float grown = std::min(0.5f, s.x + 0.5f * dt);
        s = {grown, grown, 1};
        p.y = std::min(bonusFrom_.y + 1, p.y + dt);
        if (grown >= 0.5f) {
            bonusRising_ = false;
            bonus->SetActive(false);
        }
    }
}

void StickHeroScript::LateUpdate() {
    Input& in = engine().input();
    const float dt = engine().time().deltaTime;
    if (gameOn && !rotateStick && !movePlayer && !isDead && stick) {
        if (pressOnPlayArea()) {
            isSurvival = false;
            stickSize = startStickSize;
            incStick = true;
        }
        if (incStick && in.pointerHeld()) {
            stickSize += kGrowthPerSecond * dt;
            stick->transform.scale.y = stickSize;
        } else if (incStick) {
            incStick = false;
            if (stick->transform.scale.y > startStickSize) {
                rotateStick = true;
                rotCtrl = 0;
                if (activePlatformId >= 0 && activePlatformId < static_cast<int>(platforms.size()))
                    if (GameObject* mark = childOf(platforms[activePlatformId], kMark)) mark->SetActive(false);
                activePlatformId = platforms.empty() ? 0 : (activePlatformId + 1) % static_cast<int>(platforms.size());
                if (GameObject* tip = stick->child(0)) {
                    // The tip sits at the stick's end at its own size, whatever the stick's length.
                    tip->transform.position = {0, kUnitsPerScale, 0};
                    tip->transform.scale = {1, 1.f / stick->transform.scale.y, 1};
                    tip->SetActive(true);
                }
                PlayEffect(stickFalling);
            }
        }
    }
    // Over a platform the figure always stands.
    if (playerRotated && player && (overlapsPlatform(_prevPlatform) || overlapsPlatform(_nextPlatform)))
        SetPlayerUpright();
    // The collider follows the figure's side of the stick.
    if (player)
        if (auto* c = player->GetComponent<Collider2D>()) {
            const float want = playerRotated ? -std::fabs(c->offset.y) : std::fabs(c->offset.y);
            if (c->offset.y != want) {
                c->offset.y = want;
                c->setEnabled(false);
                c->setEnabled(true);
            }
        }
}

bool StickHeroScript::overlapsPlatform(const GameObject* p) const {
    if (!p || !p->activeInHierarchy() || !player) return false;
    const float x = player->transform.position.x;
    return x + kFigureHalfWidth > platformLeft(p) && x - kFigureHalfWidth < platformRight(p);
}

void StickHeroScript::FlipPlayer() {
    if (!player) return;
    playerRotated = !playerRotated;
    player->transform.rotation.x = playerRotated ? 180.f : 0.f;
    // The world is drawn in the plane: the half turn about x shows as the figure mirrored top to
    // bottom about the stick line.
    if (GameObject* look = player->child(0)) {
        float& sy = look->transform.scale.y;
        sy = playerRotated ? -std::fabs(sy) : std::fabs(sy);
    }
}

void StickHeroScript::SetPlayerUpright() {
    if (playerRotated) FlipPlayer();
    playerRotated = false;
    if (player) player->transform.rotation.x = 0;
}

void StickHeroScript::ReachedPlatformEnd() {
    movePlayer = false;
    moveCam = false;
    if (playerAnimator) playerAnimator->CrossFadeInFixedTime("StickmanIddle", 0.12f, AnimatorComponent::kBaseLayer, 0);
    SetStickBack();
}

void StickHeroScript::CameraFollowDelayed() {
    if (!isSurvival) return;
    moveCam = true;
    PlayEffect(stickFallen);
}

// --- the next platform ------------------------------------------------------------------------

void StickHeroScript::GenerateNextPlatform() {
    if (!isSurvival || platforms.size() < 2) return;
    Random& rnd = engine().random();
    const int n = static_cast<int>(platforms.size());
    _prevPlatform = platforms[platformCtrl];
    platformCtrl = (platformCtrl + 1) % n;
    GameObject* next = platforms[platformCtrl];
    next->SetActive(false);
    const float scale = rnd.range(minPlatformScale, maxPlatformScale);
    const float behind = _prevPlatform->transform.position.x;
    placePlatform(next, behind + kNewPlatformDistance, scale);
    slideTo_ = behind + rnd.range(minXplatformDistance, maxXplatformDistance);
    if (GameObject* mark = childOf(next, kMark)) mark->SetActive(true);
    if (GameObject* gem = childOf(next, kDiamond)) {
        const float gap = (slideTo_ - scale * kUnitsPerScale / 2) - platformRight(_prevPlatform);
        gem->transform.position = {(-scale * kUnitsPerScale / 2 - gap / 2) / scale, -kDiamondDepth, 0};
        gem->SetActive(true);
    }
    next->SetActive(true);
    _nextPlatform = next;
    sliding_ = next;
    noteAhead(slideTo_, scale);
}

// --- points, death and the doubling -----------------------------------------------------------

void StickHeroScript::AddOneScore() { AddScore(1); }

void StickHeroScript::AddScore(int points) {
    if (points <= 0) return;
    score += points;
    showScore();
    // One coin a point, as the panel counts them, in one commit.
    auto commit = PlayerPrefs::Batch();
    PlayerPrefs::SetInt(keys::kCoins, PlayerPrefs::GetInt(keys::kCoins, 0) + points);
    PlayerPrefs::Save();
}

void StickHeroScript::ShowBonusAt(float x, float y) {
    if (!bonus) return;
    bonus->transform.position = {x, y, 0};
    bonus->transform.scale = {0.2f, 0.2f, 1};
    bonusFrom_ = {x, y};
    bonusRising_ = true;
    bonus->SetActive(true);
}

void StickHeroScript::Death() {
    if (isDead) return;
    movePlayer = false;
    moveCam = false;
    isDead = true;
    if (playerRB) playerRB->gravityScale = kDeathGravityScale;
    PlayEffect(gameOver);
    Invoke("GameOverDelayed", 1.5f);
}

void StickHeroScript::GameOverDelayed() {
    if (playerRB) {
        playerRB->gravityScale = 0;
        playerRB->setVelocity({0, 0});
    }
    gameOn = false;
    showOnly(gameOverMenu);
    if (gameOverCoindDispay) gameOverCoindDispay->text = std::to_string(score);
    Invoke("StickFallingSound", 0.2f);
}

void StickHeroScript::WatchVideo() {
    if (videoAsked || videoDoubled) return;
    videoAsked = true;
    // Should the game be gone when the reward comes, the bridge pays the doubling itself.
    Ads::VideoWorth worth;
    worth.add = {{std::string(keys::kCoins), score}};
    worth.set = {{std::string(keys::stickhero::kMoneyMiniGame), score * 2}};
    Ads::ShowVideo("Stickman", worth);
    Invoke("DelayAddForWatchVideo", 0.5f);
}

void StickHeroScript::DelayAddForWatchVideo() {
    if (Ads::didFinishWatchingVideo) VideoWatched();
}

void StickHeroScript::VideoWatched() {
    if (!videoAsked || videoDoubled) return;
    videoDoubled = true;
    videoAsked = false;
    const int extra = score;
    score *= 2;
    if (gameOverCoindDispay) gameOverCoindDispay->text = std::to_string(score);
    auto commit = PlayerPrefs::Batch();
    PlayerPrefs::SetInt(keys::kCoins, PlayerPrefs::GetInt(keys::kCoins, 0) + extra);
    PlayerPrefs::SetInt(keys::stickhero::kMoneyMiniGame, score);
    PlayerPrefs::Save();
}

// --- menus ------------------------------------------------------------------------------------

void StickHeroScript::ExitMenu() {
    PlayEffect(clickSound);
    if (exitMenu) exitMenu->SetActive(true);
    if (exMenu) exMenu->Play("ExitPanel", AnimatorComponent::kBaseLayer, 0);
    gameOn = false;
}

void StickHeroScript::ResumeGame() {
    PlayEffect(clickSound);
    if (exitMenu) exitMenu->SetActive(false);
    engine().time().timeScale = 1;
    // Over the game-over panel there is no run to go back to.
    if (!gameOverMenu || !gameOverMenu->activeSelf()) gameOn = true;
}

void StickHeroScript::GoHome() {
    PlayEffect(clickSound);
    engine().time().timeScale = 1;
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "Stickhero_GoHome");
    engine().scenes().LoadScene("MiniGames", LoadMode::Single);
}

void StickHeroScript::Register(ClassBuilder<StickHeroScript>& b) {
    b.staticField("Instance", &StickHeroScript::Instance);
    b.staticField("playerRB", &StickHeroScript::playerRB);
    b.staticField("playerAnimator", &StickHeroScript::playerAnimator);
    b.staticField("score", &StickHeroScript::score);
    b.staticField("stickSize", &StickHeroScript::stickSize);
    b.staticField("startStickSize", &StickHeroScript::startStickSize);
    b.staticField("rotateStick", &StickHeroScript::rotateStick);
    b.staticField("movePlayer", &StickHeroScript::movePlayer);
    b.staticField("isSurvival", &StickHeroScript::isSurvival);
    b.staticField("isDead", &StickHeroScript::isDead);
    b.staticField("moveCam", &StickHeroScript::moveCam);
    b.staticField("s_stick", &StickHeroScript::s_stick);
    b.staticField("s_player", &StickHeroScript::s_player);
    b.field("ColliderEnter", &StickHeroScript::ColliderEnter);
    b.field("platforms", &StickHeroScript::platforms);
    b.field("stick", &StickHeroScript::stick);
    b.field("player", &StickHeroScript::player);
    b.field("speedOfchar", &StickHeroScript::speedOfchar);
    b.field("camStartPos", &StickHeroScript::camStartPos);
    b.field("playerStartPos", &StickHeroScript::playerStartPos);
    b.field("playerCamXoffset", &StickHeroScript::playerCamXoffset);
    b.field("gameOn", &StickHeroScript::gameOn);
    b.field("minXplatformDistance", &StickHeroScript::minXplatformDistance);
    b.field("maxXplatformDistance", &StickHeroScript::maxXplatformDistance);
    b.field("platformYpos", &StickHeroScript::platformYpos);
    b.field("minPlatformScale", &StickHeroScript::minPlatformScale);
    b.field("maxPlatformScale", &StickHeroScript::maxPlatformScale);
    b.field("startMenu", &StickHeroScript::startMenu);
    b.field("gameMenu", &StickHeroScript::gameMenu);
    b.field("exitMenu", &StickHeroScript::exitMenu);
    b.field("gameOverMenu", &StickHeroScript::gameOverMenu);
    b.field("exMenu", &StickHeroScript::exMenu);
    b.field("scoreDisplay", &StickHeroScript::scoreDisplay);
    b.field("gameOverCoindDispay", &StickHeroScript::gameOverCoindDispay);
    b.field("bonus", &StickHeroScript::bonus);
    b.field("platformCtrl", &StickHeroScript::platformCtrl);
    b.field("activePlatformId", &StickHeroScript::activePlatformId);
    b.field("rotCtrl", &StickHeroScript::rotCtrl);
    b.field("stickInDeadPos", &StickHeroScript::stickInDeadPos);
    b.field("playerRotated", &StickHeroScript::playerRotated);
    b.field("incStick", &StickHeroScript::incStick);
    b.field("_prevPlatform", &StickHeroScript::_prevPlatform);
    b.field("_nextPlatform", &StickHeroScript::_nextPlatform);
    b.field("musicAsrc", &StickHeroScript::musicAsrc);
    b.field("effectsAsrc", &StickHeroScript::effectsAsrc);
    b.field("clickSound", &StickHeroScript::clickSound);
    b.field("stickFalling", &StickHeroScript::stickFalling);
    b.field("stickFallen", &StickHeroScript::stickFallen);
    b.field("diamondWon", &StickHeroScript::diamondWon);
    b.field("bonusPoint", &StickHeroScript::bonusPoint);
    b.field("gameOver", &StickHeroScript::gameOver);
    b.field("stickBaseX", &StickHeroScript::stickBaseX);
    b.field("nextLeftX", &StickHeroScript::nextLeftX);
    b.field("nextRightX", &StickHeroScript::nextRightX);
    b.field("nextMarkX", &StickHeroScript::nextMarkX);
    b.field("videoAsked", &StickHeroScript::videoAsked);
    b.field("videoDoubled", &StickHeroScript::videoDoubled);
    b.op("StartGame", &StickHeroScript::StartGame);
    b.op("Replay", &StickHeroScript::Replay);
    b.op("ResumeGame", &StickHeroScript::ResumeGame);
    b.op("ExitMenu", &StickHeroScript::ExitMenu);
    b.op("WatchVideo", &StickHeroScript::WatchVideo);
    b.op("GoHome", &StickHeroScript::GoHome);
    b.op("StartGameDelayed", &StickHeroScript::StartGameDelayed);
    b.op("GameOverDelayed", &StickHeroScript::GameOverDelayed);
    b.op("GenerateNextPlatform", &StickHeroScript::GenerateNextPlatform);
    b.op("DelayAddForWatchVideo", &StickHeroScript::DelayAddForWatchVideo);
    b.op("CameraFollowDelayed", &StickHeroScript::CameraFollowDelayed);
    b.op("StickFallingSound", &StickHeroScript::StickFallingSound);
    b.op("AddOneScore", &StickHeroScript::AddOneScore);
    b.op("AddScore", &StickHeroScript::AddScore);
    b.op("Death", &StickHeroScript::Death);
    b.op("VideoWatched", &StickHeroScript::VideoWatched);
    b.op("SetStickBack", &StickHeroScript::SetStickBack);
    b.op("SetSurvival", &StickHeroScript::SetSurvival);
    b.op("ReachedPlatformEnd", &StickHeroScript::ReachedPlatformEnd);
    b.op("SetPlayerUpright", &StickHeroScript::SetPlayerUpright);
    b.op("FlipPlayer", &StickHeroScript::FlipPlayer);
    b.reset([] {
        Instance = nullptr;
        playerRB = nullptr;
        playerAnimator = nullptr;
        score = 0;
        stickSize = startStickSize = 0;
        rotateStick = movePlayer = isSurvival = isDead = moveCam = false;
        s_stick = s_player = nullptr;
    });
}

ZUZU_REGISTER_COMPONENT(StickHeroScript)
