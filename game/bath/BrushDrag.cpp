#include "game/bath/BrushDrag.h"

#include <algorithm>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/bath/SinkManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/Motion.h"
#include "game/core/WcValueManager.h"
#include "game/home/ArrangManager.h"
#include "game/services/GameSounds.h"
#include "game/voice/SoundManager.h"

using namespace engine;

namespace {
constexpr UiSound kSoundPress = UiSound::Toothbrush, kSoundCoin = UiSound::Coins;
constexpr int kPay = 5;                // coins for each finished step
constexpr float kPayEverySeconds = 5;  // brushing time a further payout asks for
constexpr float kFoamAfter = 0.5f;     // seconds from the press to the foam
constexpr float kCoinShownSeconds = 3;
constexpr float kReturnSpeed = 12;  // world units per second back to the rest
constexpr int kFullFoam = 6;        // the brushing sound waits for this much foam

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

CharacterManager* pet() { return CharacterManager::instance; }
}  // namespace

void BrushDrag::Awake() { audio_ = gameObject()->GetComponent<AudioSource>(); }

void BrushDrag::Start() {
    StartPos = gameObject()->transform.position;
    // An animator assigned in the scene wins; the pet's own is a fallback for an empty field.
    if (!animChar && pet()) animChar = pet()->CharAnim;
    DisableEnablePart(false);
}

// During the tutorial the cloth answers at step 1 and the brush at step 2; outside it both always
// answer.
bool BrushDrag::answersInTutorial() const {
    if (!ArrangManager::ISTUTORIAL) return true;
    return isCleaner() ? SinkManager::counteroftutsteps == 1 : SinkManager::counteroftutsteps == 2;
}

int BrushDrag::foamParticles() const {
    // The children keep their own active flags while the foam group is hidden, so without this
    // check hidden foam would be counted.
    if (Particlex.empty() || !Particlex[0] || !Particlex[0]->activeInHierarchy()) return 0;
    int n = 0;
    for (auto& c : Particlex[0]->children())
        if (c->activeSelf()) ++n;
    return n;
}

void BrushDrag::OnTouchDown(const Touch& t) {
    gamesounds::click(kSoundPress);
    if (!answersInTutorial()) return;
    // Stops a return still under way, or Update would pull the tool back to its rest while the
    // finger holds it.
    returning_ = false;
    // The cloth's tutorial step wipes the face without starting the whitening.
    if (!(ArrangManager::ISTUTORIAL && isCleaner())) IsBrush = 1;
    startUsing();
}

void BrushDrag::startUsing() {
    click = true;
    if (pet()) {
        pet()->PlayAnim("Blend_Tree", 0.03f, CharacterManager::PetLayer::Sink);
        pet()->setLayerWeight(CharacterManager::PetLayer::Focus, 1);
    }
    if (animChar) animChar->SetFloat("BlinkEffect", 1);
    if (Brush) Brush->CrossFadeInFixedTime("EnterAnim", 0.03f, AnimatorComponent::kBaseLayer, 0);
    Invoke("StartPart", kFoamAfter);
    if (audio_ && !SoundManager::SoundBool) {
        audio_->setLoop(true);
        audio_->setVolume(0);
        audio_->Play();
    }
}

void BrushDrag::OnTouchDrag(const Touch& t) {
    if (!click) return;
    // Turns the 1080 by 1920 canvas, whose y runs downwards, into 0 to 1 from the bottom left:
    // canvas (540, 480) becomes (0.5, 0.75).
    viewport_ = {t.canvasPosition.x / 1080.f, 1 - t.canvasPosition.y / 1920.f};
    // The tool's working end (its pivot: the cloth's middle, the brush's head) goes where the
    // finger takes it over the face.
    gameObject()->setWorldPosition(t.worldPosition);
}

void BrushDrag::Update() {
    float dt = engine().time().deltaTime;
    if (returning_) {
        Transform& tr = gameObject()->transform;
        tr.position = motion::moveTowards(tr.position, StartPos, kReturnSpeed * dt);
        if (tr.position == StartPos) returning_ = false;
    }
    bool sound = audio_ && !SoundManager::SoundBool;
    if (!click) {
        if (sound && audio_->isPlaying()) {
            float v = audio_->volume - 5 * dt;
            audio_->setVolume(std::max(0.f, v));
            if (v <= 0) audio_->Stop();
        }
        return;
    }
    for (AnimatorComponent* a : {animChar, Brush}) {
        if (!a) continue;
        a->SetFloat("VelXx", viewport_.x);
        a->SetFloat("VelYy", 2.1f * viewport_.y);
    }
    if (isCleaner()) {
        if (sound && audio_->volume < 1) audio_->setVolume(std::min(1.f, audio_->volume + 0.5f * dt));
        return;
    }
    if (SinkManager::isleafremove) {
        if (timerforaddcoins > 0) timerforaddcoins -= dt;
        if (timerforaddcoins <= 0) {
            SinkManager::setCleanedteeth(true);
            timerforaddcoins = kPayEverySeconds;
        }
    }
    if (sound) {
        if (foamParticles() < kFullFoam) audio_->setVolume(std::max(0.f, audio_->volume - 10 * dt));
        else if (audio_->volume < 1) audio_->setVolume(std::min(1.f, audio_->volume + 0.5f * dt));
    }
}

void BrushDrag::OnTouchUp(const Touch&) {
    if (!click) return;
    click = false;
    if (!answersInTutorial()) return;
    CancelInvoke("StartPart");
    DisableEnablePart(false);
    if (pet()) pet()->setLayerWeight(CharacterManager::PetLayer::Focus, 0);
    if (animChar) animChar->SetFloat("BlinkEffect", 0);
    if (Brush) Brush->CrossFadeInFixedTime("BackAnim", 0.3f, AnimatorComponent::kBaseLayer, 0);
    returning_ = true;
    SinkManager* sink = SinkManager::instance;
    if (isCleaner()) {
        if (pet()) pet()->PlayAnim("NormalIddle", 0.1f, CharacterManager::PetLayer::Sink);
        if (pet() && pet()->FoodLeftCheck()) return;
        if (PlayerPrefs::GetInt(keys::kIsBrushTeeth, 0) == 0) {
            SinkManager::setIsleafremove(true);
            if (sink) sink->AddCoin(kPay);
            EnableAddCoin();
        }
        if (WcValueManager::instance) WcValueManager::instance->BrushTeethBool(true);
        if (ArrangManager::ISTUTORIAL && sink) sink->TutorialStep(1);
        return;
    }
    IsBrush = 2;
    if (ArrangManager::ISTUTORIAL && sink) sink->TutorialStep(2);
    if (SinkManager::cleanedteeth) {
        if (sink) sink->AddCoin(kPay);
        EnableAddCoin();
        SinkManager::setCleanedteeth(false);
        SinkManager::setIsleafremove(false);
        if (pet()) {
            pet()->PlayAnim("Teeth_Reaction", 0.02f, CharacterManager::PetLayer::Sink);
            pet()->StartShineTeeths();
        }
    } else if (pet()) {
        pet()->PlayAnim("NormalIddle", 0.1f, CharacterManager::PetLayer::Sink);
    }
}

void BrushDrag::EnableAddCoin() {
    GameObject* coin = SinkManager::instance ? SinkManager::instance->CoinTemplate : nullptr;
    if (!coin) return;
    show(coin, true);
    gamesounds::click(kSoundCoin);
    // A second payout within the 3 s shows the coin for 3 s from then.
    StopSequence(coin_);
    // The coin is passed as a parameter, not captured: a coroutine copies its parameters into its
    // frame, while captures live in the temporary lambda, which is gone before the 3 s are over.
    coin_ = StartSequence([](GameObject* c) -> Sequence {
        co_await WaitForSeconds(kCoinShownSeconds);
        c->SetActive(false);
    }(coin));
}

// Touches the foam alone; further entries in the list are left as they are.
void BrushDrag::DisableEnablePart(bool i) {
    if (!Particlex.empty()) show(Particlex[0], i);
}

void BrushDrag::StartPart() {
    DisableEnablePart(true);
    // The foam builds up from its first bubble on every use.
    if (!Particlex.empty() && Particlex[0])
        if (auto* a = Particlex[0]->GetComponent<AnimatorComponent>()) a->Rebind();
}

void BrushDrag::Register(ClassBuilder<BrushDrag>& b) {
    b.staticField("IsBrush", &BrushDrag::IsBrush);
    b.field("cam", &BrushDrag::cam);
    b.field("animChar", &BrushDrag::animChar);
    b.field("Particlex", &BrushDrag::Particlex);
    b.field("Brush", &BrushDrag::Brush);
    b.field("click", &BrushDrag::click);
    b.field("timerforaddcoins", &BrushDrag::timerforaddcoins);
    b.field("StartPos", &BrushDrag::StartPos);
    b.op("EnableAddCoin", &BrushDrag::EnableAddCoin);
    b.op("DisableEnablePart", &BrushDrag::DisableEnablePart);
    b.op("StartPart", &BrushDrag::StartPart);
    b.reset([] { IsBrush = 0; });
}

ZUZU_REGISTER_COMPONENT(BrushDrag)
