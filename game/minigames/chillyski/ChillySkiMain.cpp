#include "game/minigames/chillyski/ChillySkiMain.h"

#include <cmath>
#include <string>

#include "engine/components/AudioSource.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/chillyski/ChillySkiTrail.h"
#include "game/services/Ads.h"

using namespace engine;

namespace {
// The trees and the walls never need to meet each other, only the skier: keeping them apart
// spares the physics 300 always-overlapping pairs (a trunk inside its own scoring zone).
constexpr int kTreeLayer = 8;
constexpr int kWallLayer = 9;
}  // namespace

void ChillySkiMain::Awake() {
    auto& physics = PhysicsWorld::of(engine());
    physics.setLayerCollision(kTreeLayer, kTreeLayer, false);
    physics.setLayerCollision(kTreeLayer, kWallLayer, false);
    physics.setLayerCollision(kWallLayer, kWallLayer, false);
}

void ChillySkiMain::Start() {
    // The screen's edges, where the walls stand (their heights kept).
    if (auto* cam = GetComponent<Camera>()) {
        leftX = cam->canvasToWorld({0, Camera::kCanvasHeight / 2}).x;
        rightX = cam->canvasToWorld({Camera::kCanvasWidth, Camera::kCanvasHeight / 2}).x;
    }
    for (auto [wall, x] : {std::pair{leftWall, leftX}, std::pair{rightWall, rightX}}) {
        if (!wall) continue;
        wall->layer = kWallLayer;
        Vec2 p = wall->worldPosition();
        wall->setWorldPosition({x, p.y});
    }
    gameOn = false;
    showOnly(mainMenu);
    GameObject* player = playerRB ? playerRB->gameObject() : nullptr;
    Vec3 camPos = gameObject()->transform.position;
    yOffset = player ? camPos.y - player->transform.position.y : 0;

    trees_.clear();
    treePics_.clear();
    trees_.reserve(static_cast<size_t>(treeCount));
    treePics_.reserve(static_cast<size_t>(treeCount));
    for (int i = 0; i < treeCount; ++i) {
        GameObject* tree = engine().Instantiate(obstacleTemplate, bg);
        if (!tree) break;
        tree->name = "Border";
        tree->layer = kTreeLayer;
        for (auto& child : tree->children()) child->layer = kTreeLayer;
        trees_.push_back(tree);
        treePics_.push_back(tree->childCount() > 0 ? tree->child(0)->GetComponent<SpriteRenderer>() : nullptr);
    }
    placeTrees();
    inited = true;

    if (playerRB) playerRB->SetGravityScale(0);
    camStartPos = camPos;
    if (player) playerStartPos = player->transform.position;

    if (musicAsrc && PlayerPrefs::GetInt("musicOn", 0) == 0) musicAsrc->Play();
    if (effectsAsrc) {
        if (PlayerPrefs::GetInt("effectsOn", 0) != 0) effectsAsrc->setMute(true);
        else Invoke("PlayMenuIn", 0.2f);
    }
}

void ChillySkiMain::OnDestroy() { gameOn = false; }

void ChillySkiMain::placeTrees() {
    auto& rng = engine().random();
    for (GameObject* tree : trees_) {
        float x = rng.range(leftX + treeMargin, rightX - treeMargin);
        float y = rng.range(-slopeLength, 0.f);
        tree->transform.position = {x, y, 0};
        if (tree->childCount() > 0 && !pineSprites.empty()) {
            if (auto* pic = tree->child(0)->GetComponent<SpriteRenderer>())
                pic->sprite = pineSprites[static_cast<size_t>(rng.range(0, static_cast<int>(pineSprites.size())))];
        }
    }
}

void ChillySkiMain::showOnly(GameObject* menu) {
    for (GameObject* m : {mainMenu, gameMenu, exitMenu, secondChanceMenu, gameOverMenu})
        if (m) m->SetActive(m == menu);
}

void ChillySkiMain::stopSkier() {
    if (!playerRB) return;
    playerRB->setVelocity({0, 0});
    playerRB->SetGravityScale(0);
}

void ChillySkiMain::setMirrored(bool mirrored) {
    if (playerRend) playerRend->flipX = mirrored;
}

bool ChillySkiMain::IsMirrored() { return playerRend && playerRend->flipX; }

int ChillySkiMain::BonusCount() {
    int n = 0;
    if (bonusPrefGO)
        for (auto& c : bonusPrefGO->children())
            if (!c->pendingDestroy()) ++n;
    return n;
}

int ChillySkiMain::TreeCount() { return static_cast<int>(trees_.size()); }

void ChillySkiMain::PlayEffect(const AssetRef<AudioClip>& clip) {
    if (!effectsAsrc || !clip) return;
    effectsAsrc->setClip(clip.asset);
    effectsAsrc->Play();
}

void ChillySkiMain::PlayMenuIn() { PlayEffect(menuInSound); }

void ChillySkiMain::startTicking() {
    CancelInvoke("AddOneScore");
    InvokeRepeating("AddOneScore", 1, 1);
}

void ChillySkiMain::Replay() {
    if (trail) trail->Clear();
    StartGame();
}

void ChillySkiMain::StartGame() {
    if (bonusPrefGO)
        for (auto& c : bonusPrefGO->children()) Destroy(c.get());
    if (trail) {
        trail->Clear();
        trail->gameObject()->SetActive(true);
    }
    gameObject()->transform.position = camStartPos;
    GameObject* player = playerRB ? playerRB->gameObject() : nullptr;
    if (player) player->transform.position = playerStartPos;
    CancelInvoke("FinishWatching");
    awaitingVideo_ = false;
    offerLeft = 0;
    engine().time().timeScale = 1;

    gameOn = true;
    score = 0;
    closePasses = 0;
    if (scoreDisplay) scoreDisplay->text = "0";
    if (playerRB) {
        playerRB->SetGravityScale(runGravityScale);
        playerRB->setVelocity({0, 0});
        addedRight = engine().random().range(0, 2) == 1;
        playerRB->AddImpulse({addedRight ? pushImpulse : -pushImpulse, 0});
        setMirrored(addedRight);
    }
    if (!inited) placeTrees();
    inited = false;
    showOnly(gameMenu);
    usedSecondChance = false;
    Invoke("trailInvoke", 0.1f);
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "ChillySki_Start");
    startTicking();
}

void ChillySkiMain::trailInvoke() {
    if (trail) trail->time = trailSeconds;
}

void ChillySkiMain::AddOneScore() {
    // Only a run the player sees and steers scores by the second: a menu over it (the exit
    // menu, the offer, the game over) stops the count.
    if (!gameOn) return;
    ++score;
    if (scoreDisplay) scoreDisplay->text = std::to_string(score);
}

void ChillySkiMain::Push() {
    if (!gameOn || !playerRB) return;
    Vec2 v = playerRB->velocity();
    playerRB->setVelocity({0, v.y});
    addedRight = !addedRight;
    playerRB->AddImpulse({addedRight ? pushImpulse : -pushImpulse, 0});
    setMirrored(addedRight);
}

void ChillySkiMain::Update() {
    if (engine().input().backPressed()) backKey();
    if (offerLeft > 0) {
        // The ring counts real seconds: the offer is the same 3 s whatever the game clock does.
        offerLeft = std::max(0.f, offerLeft - engine().time().unscaledDeltaTime);
        if (secondChanceFill) secondChanceFill->fillAmount = offerLeft / offerSeconds;
        if (offerLeft <= 0 && !clickedContinue) {
            usedSecondChance = true;
            endRun();
        }
    }
    if (awaitingVideo_) {
        // A video that covers the game (the desktop's stand-in) is read a second after it ends,
        // as the phone's is, which holds the game while it plays.
        bool covering = engine().input().modal != nullptr;
        if (covering) videoCovering_ = true;
        else if (videoCovering_) {
            videoCovering_ = false;
            CancelInvoke("FinishWatching");
            Invoke("FinishWatching", 1);
        }
    }
    if (!gameOn) return;
    for (const Touch& t : engine().input().touches()) {
        // A press on the slope steers; one on a button of the in-game menu is the button's.
        if (t.phase == TouchPhase::Began && t.object == nullptr) Push();
    }
    if (GameObject* player = playerRB ? playerRB->gameObject() : nullptr) {
        Vec3& cam = gameObject()->transform.position;
        cam.y = player->transform.position.y + yOffset;
    }
}

void ChillySkiMain::LateUpdate() {
    // Of the 300 trees only the dozen near the screen are drawn: a walk over the list is far
    // cheaper than drawing the rest, and a tree's picture is switched only as it comes in or
    // goes out of view.
    auto* cam = GetComponent<Camera>();
    float half = (cam ? cam->orthographicSize : 9.6f) + 2.5f;
    float camY = gameObject()->transform.position.y;
    for (size_t i = 0; i < trees_.size(); ++i) {
        SpriteRenderer* pic = treePics_[i];
        if (!pic) continue;
        bool near = std::fabs(trees_[i]->transform.position.y - camY) < half;
        if (pic->enabled() != near) pic->setEnabled(near);
    }
}

void ChillySkiMain::backKey() {
    if (mainMenu && mainMenu->activeSelf()) {
        PlayEffect(clickSound);
        GoHome();
    } else if (exitMenu && exitMenu->activeSelf()) {
        PlayEffect(clickSound);
        ResumeGame();
    } else if (gameOverMenu && gameOverMenu->activeSelf()) {
        PlayEffect(clickSound);
        if (exitMenu) exitMenu->SetActive(true);
    } else if (gameOn) {
        PlayEffect(clickSound);
        engine().time().timeScale = 0;
        gameOn = false;
        CancelInvoke("AddOneScore");
        if (exitMenu) exitMenu->SetActive(true);
    }
}

void ChillySkiMain::ExitMenu() {
    gameOn = false;
    CancelInvoke("AddOneScore");
    if (exitMenu) exitMenu->SetActive(true);
    if (secondChanceFill) secondChanceFill->fillAmount = 1;
    stopSkier();
}

void ChillySkiMain::ResumeGame() {
    if (exitMenu) exitMenu->SetActive(false);
    if (gameOverMenu && gameOverMenu->activeSelf()) return;
    gameOn = true;
    engine().time().timeScale = 1;
    if (playerRB) playerRB->SetGravityScale(runGravityScale);
    if (trail) trail->time = trailSeconds;
    startTicking();
}

void ChillySkiMain::GameOver() {
    if (trail) {
        trail->Clear();
        trail->gameObject()->SetActive(false);
    }
    PlayEffect(gameOverSound);
    CancelInvoke("AddOneScore");
    if (!usedSecondChance) secondChance();
    else endRun();
}

void ChillySkiMain::secondChance() {
    if (!Ads::IHaveWW) {
        usedSecondChance = true;
        endRun();
        return;
    }
    if (exitMenu) exitMenu->SetActive(false);
    if (secondChanceMenu) secondChanceMenu->SetActive(true);
    clickedContinue = false;
    gameOn = false;
    if (playerRB) playerVelocityOnDeath = playerRB->velocity();
    stopSkier();
    offerLeft = offerSeconds;
    if (secondChanceFill) secondChanceFill->fillAmount = 1;
}

void ChillySkiMain::endRun() {
    offerLeft = 0;
    Invoke("PlayMenuIn", 0.2f);
    if (secondChanceMenu) secondChanceMenu->SetActive(false);
    stopSkier();
    showOnly(gameOverMenu);
    if (gameOverCoindDispay) gameOverCoindDispay->text = std::to_string(score);
    {
        auto payout = PlayerPrefs::Batch();  // one commit
        PlayerPrefs::SetInt("Coins", PlayerPrefs::GetInt("Coins", 0) + score);
    }
    gameOn = false;
}

void ChillySkiMain::Continue() {
    if (offerLeft <= 0) return;  // the offer has gone: nothing to accept
    clickedContinue = true;
    offerLeft = 0;
    if (secondChanceMenu) secondChanceMenu->SetActive(false);
    awaitingVideo_ = true;
    videoCovering_ = false;
    Ads::ShowVideo("ChiliSki");
    Invoke("FinishWatching", 1);
}

void ChillySkiMain::FinishWatching() {
    // Still playing: Update reads the answer a second after the video's end.
    if (engine().input().modal) return;
    awaitingVideo_ = false;
    videoCovering_ = false;
    usedSecondChance = true;
    if (!Ads::didFinishWatchingVideo) {
        endRun();
        return;
    }
    gameObject()->transform.position = camStartPos;
    if (playerRB) {
        playerRB->gameObject()->transform.position = playerStartPos;
        playerRB->SetGravityScale(runGravityScale);
        playerRB->setVelocity(playerVelocityOnDeath);
    }
    gameOn = true;
    showOnly(gameMenu);
    if (trail) {
        trail->Clear();
        trail->gameObject()->SetActive(true);
        trail->time = trailSeconds;
    }
    startTicking();
}

void ChillySkiMain::GoHome() {
    gameOn = false;
    engine().time().timeScale = 1;
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "ChillySki_GoHome");
    engine().scenes().LoadScene("MiniGames");
}

void ChillySkiMain::Register(ClassBuilder<ChillySkiMain>& b) {
    b.staticField("gameOn", &ChillySkiMain::gameOn);
    b.field("playerRB", &ChillySkiMain::playerRB);
    b.field("playerRend", &ChillySkiMain::playerRend);
    b.field("leftWall", &ChillySkiMain::leftWall);
    b.field("rightWall", &ChillySkiMain::rightWall);
    b.field("leftX", &ChillySkiMain::leftX);
    b.field("rightX", &ChillySkiMain::rightX);
    b.field("bg", &ChillySkiMain::bg);
    b.field("obstacleTemplate", &ChillySkiMain::obstacleTemplate);
    b.field("pineSprites", &ChillySkiMain::pineSprites);
    b.field("bonusPrefGO", &ChillySkiMain::bonusPrefGO);
    b.field("yOffset", &ChillySkiMain::yOffset);
    b.field("camStartPos", &ChillySkiMain::camStartPos);
    b.field("playerStartPos", &ChillySkiMain::playerStartPos);
    b.field("inited", &ChillySkiMain::inited);
    b.field("score", &ChillySkiMain::score);
    b.field("closePasses", &ChillySkiMain::closePasses);
    b.field("scoreDisplay", &ChillySkiMain::scoreDisplay);
    b.field("addedRight", &ChillySkiMain::addedRight);
    b.field("usedSecondChance", &ChillySkiMain::usedSecondChance);
    b.field("clickedContinue", &ChillySkiMain::clickedContinue);
    b.field("playerVelocityOnDeath", &ChillySkiMain::playerVelocityOnDeath);
    b.field("mainMenu", &ChillySkiMain::mainMenu);
    b.field("gameMenu", &ChillySkiMain::gameMenu);
    b.field("exitMenu", &ChillySkiMain::exitMenu);
    b.field("secondChanceMenu", &ChillySkiMain::secondChanceMenu);
    b.field("gameOverMenu", &ChillySkiMain::gameOverMenu);
    b.field("secondChanceFill", &ChillySkiMain::secondChanceFill);
    b.field("gameOverCoindDispay", &ChillySkiMain::gameOverCoindDispay);
    b.field("musicAsrc", &ChillySkiMain::musicAsrc);
    b.field("effectsAsrc", &ChillySkiMain::effectsAsrc);
    b.field("clickSound", &ChillySkiMain::clickSound);
    b.field("menuInSound", &ChillySkiMain::menuInSound);
    b.field("gameOverSound", &ChillySkiMain::gameOverSound);
    b.field("bonusPoint", &ChillySkiMain::bonusPoint);
    b.field("collisionSound", &ChillySkiMain::collisionSound);
    b.field("trail", &ChillySkiMain::trail);
    b.field("treeCount", &ChillySkiMain::treeCount);
    b.field("treeMargin", &ChillySkiMain::treeMargin);
    b.field("slopeLength", &ChillySkiMain::slopeLength);
    b.field("pushImpulse", &ChillySkiMain::pushImpulse);
    b.field("runGravityScale", &ChillySkiMain::runGravityScale);
    b.field("trailSeconds", &ChillySkiMain::trailSeconds);
    b.field("offerSeconds", &ChillySkiMain::offerSeconds);
    b.field("offerLeft", &ChillySkiMain::offerLeft);
    b.op("StartGame", &ChillySkiMain::StartGame);
    b.op("Replay", &ChillySkiMain::Replay);
    b.op("ResumeGame", &ChillySkiMain::ResumeGame);
    b.op("ExitMenu", &ChillySkiMain::ExitMenu);
    b.op("Continue", &ChillySkiMain::Continue);
    b.op("GoHome", &ChillySkiMain::GoHome);
    b.op("AddOneScore", &ChillySkiMain::AddOneScore);
    b.op("trailInvoke", &ChillySkiMain::trailInvoke);
    b.op("FinishWatching", &ChillySkiMain::FinishWatching);
    b.op("PlayMenuIn", &ChillySkiMain::PlayMenuIn);
    b.op("GameOver", &ChillySkiMain::GameOver);
    b.op("Push", &ChillySkiMain::Push);
    b.op("OfferOpen", &ChillySkiMain::OfferOpen);
    b.op("IsMirrored", &ChillySkiMain::IsMirrored);
    b.op("BonusCount", &ChillySkiMain::BonusCount);
    b.op("TreeCount", &ChillySkiMain::TreeCount);
    b.reset([] { ChillySkiMain::gameOn = false; });
}

ZUZU_REGISTER_COMPONENT(ChillySkiMain)
