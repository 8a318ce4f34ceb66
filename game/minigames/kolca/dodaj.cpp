#include "game/minigames/kolca/dodaj.h"

#include "engine/components/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/minigames/kolca/CarControl.h"
#include "game/minigames/kolca/KolcaKeys.h"
#include "game/minigames/kolca/PutSkripta.h"
#include "game/services/Ads.h"

using namespace engine;

void dodaj::OnTriggerEnter(GameObject* other) {
    if (!other || other->pendingDestroy()) return;
    CarControl* game = CarControl::instance;
    if (!game || game->crashed() || offerOpen()) return;
    if (other->tag == kolca::kTagMarker) {
        CarControl::setSpeedPr(CarControl::SpeedPr + CarControl::kMarkerStep);
        CarControl::setPlusjedan(CarControl::plusjedan + 1);
        if (CarControl::plusjedan > kMarkersFor15) PutSkripta::setSpeed(1.5f);
        else if (CarControl::plusjedan > kMarkersFor10) PutSkripta::setSpeed(1.0f);
        else if (CarControl::plusjedan > kMarkersFor07) PutSkripta::setSpeed(0.7f);
    } else if (other->tag == kolca::kTagCoin) {
        if (Novcic) Novcic->Play();
        CarControl::setCoinBroji(CarControl::CoinBroji + 1);
        engine().Destroy(other);
        CarControl::setDodajNovac(CarControl::dodajNovac + 1);
        PlayerPrefs::SetInt(kolca::kMoneyMiniGame, CarControl::dodajNovac);
        PlayerPrefs::Save();
    } else if (other->tag == kolca::kTagEnemy) {
        engine().Destroy(other);
        if (Ads::IHaveWW) {
            engine().time().timeScale = 0;
            if (VideoReward) VideoReward->SetActive(true);
        } else {
            game->GameOver();
        }
    }
}

bool dodaj::offerOpen() const {
    return (VideoReward && VideoReward->activeSelf()) || (ContinueVideo && ContinueVideo->activeSelf());
}

void dodaj::PrikaziVideo() { Ads::ShowVideo(kolca::kVideoId); }

void dodaj::Odgledano() {
    if (!VideoReward || !VideoReward->activeSelf()) return;  // a reward with no offer open pays nothing
    if (ContinueVideo) ContinueVideo->SetActive(true);
    VideoReward->SetActive(false);
    Ads::FlurryCall("ContinueReward_Cars");
}

void dodaj::Continue() {
    engine().time().timeScale = 1;
    if (ContinueVideo) ContinueVideo->SetActive(false);
}

void dodaj::CloseWatch() {
    if (VideoReward) VideoReward->SetActive(false);
    // A refused offer ends the drive: the crash runs and the coins collected are paid.
    if (CarControl::instance) CarControl::instance->GameOver();
}

void dodaj::Register(ClassBuilder<dodaj>& b) {
    b.field("VideoReward", &dodaj::VideoReward);
    b.field("ContinueVideo", &dodaj::ContinueVideo);
    b.field("Novcic", &dodaj::Novcic);
    b.op("PrikaziVideo", &dodaj::PrikaziVideo);
    b.op("Odgledano", &dodaj::Odgledano);
    b.op("Continue", &dodaj::Continue);
    b.op("CloseWatch", &dodaj::CloseWatch);
}

ZUZU_REGISTER_COMPONENT(dodaj)
