#include "game/bath/SinkManager.h"

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/bath/BrushDrag.h"
#include "game/bath/CareScreen.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/TutorialManager.h"
#include "game/home/ArrangManager.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"
#include "game/voice/CharacterControllSound.h"

using namespace engine;

namespace {
constexpr int kSinkPlacement = 9;  // the pet's placement at the mirror
constexpr UiSound kSoundEnter = UiSound::Confirm;
constexpr float kWhitenSeconds = 5;  // brushing moves the colour this fraction of the way per second
constexpr int kTutorialStepSinkClosed = 7;

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// 0 at even seconds, 1 at odd ones, in straight lines between.
float triangleWave(double t) {
    // The remainder folds time into 0 to 2, and its second half is mirrored: t = 3.5 leaves 1.5,
    // which gives 0.5.
    double f = std::fmod(t, 2.0);
    return static_cast<float>(f <= 1 ? f : 2 - f);
}
}  // namespace

void SinkManager::Awake() {
    if (!instance) instance = this;
}

void SinkManager::OnDestroy() {
    // Only the registered sink clears the pointer, so a duplicate that is destroyed does not
    // unregister the first one.
    if (instance == this) instance = nullptr;
}

void SinkManager::Start() {
    if (!ArrangManager::ISTUTORIAL) {
        Ads::ShowInterstitial();
        Ads::FlurryCall2("ShowInterstitial", "SinkRoom");
        Ads::ShowBanner("UP");
    }
    RefreshCoinDisplay();
    gamesounds::click(kSoundEnter);
    CharacterManager* pet = CharacterManager::instance;
    if (pet) {
        pet->GoToRoom(kSinkPlacement);
        pet->EnableDisableColliders("disable");
    }
    if (CharacterControllSound::instance) CharacterControllSound::instance->PlayEmpty();
    if (ArrangManager::instance) ArrangManager::instance->DisableAssetChar(true);
    if (maincam) maincam->setEnabled(false);
    if (pet) {
        pet->PlayAnim("NormalIddle", 0.1f, CharacterManager::PetLayer::Sink);
        pet->setLayerWeight(CharacterManager::PetLayer::Head, 0);
        pet->setLayerWeight(CharacterManager::PetLayer::Makeup2, 0);
    }
    IamCleaning = true;
    carescreen::setHomeInterface(HomeInterface, false);
    if (ArrangManager::ISTUTORIAL) {
        if (TutorialManager::instance) TutorialManager::instance->Step(0);
        TutorialStep(0);
    }
}

void SinkManager::TutorialStep(int i) {
    // An index outside the list matches no finger and so hides them all.
    for (size_t k = 0; k < TutotorialFingers.size(); ++k) show(TutotorialFingers[k], static_cast<int>(k) == i);
    // The counter runs one ahead of the index: TutorialStep(0) gives 1, and TutorialStep(2) gives
    // the 3 that Close waits for.
    counteroftutsteps = i + 1;
}

// Reads the small pet's material only. Without it the clean colour stands in, or white when the
// scene lists no colours.
Color SinkManager::teethColor() const {
    if (Material* m = MatForTeeth.get()) return m->color;
    return colorsx.empty() ? Color{1, 1, 1, 1} : colorsx[0];
}

// Both materials are written together because the fade reads its current colour from the small one
// alone.
void SinkManager::setTeeth(Color c) {
    if (Material* m = MatForTeeth.get()) m->color = c;
    if (Material* m = MatForTeethBig.get()) m->color = c;
}

void SinkManager::Update() {
    // The shop opened over this screen takes the back key first.
    if (engine().input().backPressed() && engine().scenes().topScene() == gameObject()->scene()) Close();
    // The fade needs both end colours. The test stands after the back key, so a scene without them
    // can still be left.
    if (colorsx.size() < 2) return;
    const Color clean = colorsx[0], dirty = colorsx[1];
    Color now = teethColor();
    if (BrushDrag::IsBrush == 1) {
        // The step is a share of the gap that remains, so it slows down near the clean colour: a
        // 0.1 s frame takes 2% of what is left. The clamp keeps a frame longer than 5 s from
        // overshooting.
        if (now != clean) setTeeth(lerp(now, clean, clamp01(engine().time().deltaTime / kWhitenSeconds)));
    } else if (BrushDrag::IsBrush == 0) {
        // Teeth that are exactly the dirty colour stay as they are until brushing moves them.
        if (now != dirty) {
            const Color& target = PlayerPrefs::GetInt(keys::kIsBrushTeeth, 0) == 1 ? clean : dirty;
            // The weight comes from the clock and applies to the current colour, not to a
            // remembered start. At 2.5 s it is 0.5, so that one frame closes half of the remaining
            // gap.
            setTeeth(lerp(now, target, triangleWave(engine().time().time)));
        }
    }
}

void SinkManager::showCoins() {
    if (coinstext) coinstext->text = std::to_string(coins);
}

void SinkManager::AddCoin(int i) {
    coins = saturatingAdd(coins, i);
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    showCoins();
}

// Needed whenever the stored coins change elsewhere, since the next AddCoin would otherwise write
// back a sum based on the old copy.
void SinkManager::RefreshCoinDisplay() {
    coins = carescreen::loadCoins();
    showCoins();
}

void SinkManager::GoToShop() { carescreen::openShop(*this, clickshop, "SinkRoom"); }

void SinkManager::Close() {
    if (ArrangManager::ISTUTORIAL && counteroftutsteps != 3) return;
    IamCleaning = false;
    BrushDrag::setIsBrush(0);
    carescreen::leave("SinkRoom", coins, maincam, HomeInterface, kTutorialStepSinkClosed);
}

void SinkManager::Register(ClassBuilder<SinkManager>& b) {
    b.staticField("IamCleaning", &SinkManager::IamCleaning);
    b.staticField("counteroftutsteps", &SinkManager::counteroftutsteps);
    b.staticField("cleanedteeth", &SinkManager::cleanedteeth);
    b.staticField("isleafremove", &SinkManager::isleafremove);
    b.field("coins", &SinkManager::coins);
    b.field("coinstext", &SinkManager::coinstext);
    b.field("CoinTemplate", &SinkManager::CoinTemplate);
    b.field("maincam", &SinkManager::maincam);
    b.field("MatForTeeth", &SinkManager::MatForTeeth);
    b.field("MatForTeethBig", &SinkManager::MatForTeethBig);
    b.field("colorsx", &SinkManager::colorsx);
    b.field("TutotorialFingers", &SinkManager::TutotorialFingers);
    b.field("HomeInterface", &SinkManager::HomeInterface);
    b.field("clickshop", &SinkManager::clickshop);
    b.op("AddCoin", &SinkManager::AddCoin);
    b.op("RefreshCoinDisplay", &SinkManager::RefreshCoinDisplay);
    b.op("Close", &SinkManager::Close);
    b.op("GoToShop", &SinkManager::GoToShop);
    b.op("TutorialStep", &SinkManager::TutorialStep);
    b.op("ClearClickShop", &SinkManager::ClearClickShop);
    // Statics belong to no instance, so they get their starting values back here; a new static
    // member needs its own line.
    b.reset([] {
        instance = nullptr;
        IamCleaning = false;
        counteroftutsteps = 0;
        cleanedteeth = false;
        isleafremove = false;
    });
}

ZUZU_REGISTER_COMPONENT(SinkManager)
