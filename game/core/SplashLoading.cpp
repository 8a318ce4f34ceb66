#include "game/core/SplashLoading.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/core/CoreKeys.h"
#include "game/services/Ads.h"

using namespace engine;

void SplashLoading::Awake() {
    if (!instance) instance = this;
}

void SplashLoading::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SplashLoading::Start() {
    Ads::HideBanner();
    firstlaunch = PlayerPrefs::GetInt(keys::kFirstLaunch, 0);
    if (Years) Years->SetActive(firstlaunch == 0);
    if (item) item->SetActive(firstlaunch != 0);
    if (firstlaunch != 0) {
        Invoke("LoadMain", mainDelay);
        return;
    }
    asyncx = engine().scenes().LoadSceneAsync("IntroScene", LoadMode::Additive);
    asyncx->allowSceneActivation = false;
    Invoke("GoToIntro", introDelay);
}

void SplashLoading::PickerTouched() {
    // The 3 s are for a player who does nothing; one still choosing a year must not have the
    // picker taken away mid-scroll, so each touch of the picker starts the wait again.
    if (!asyncx || hiding_ || !IsInvoking("GoToIntro")) return;
    CancelInvoke("GoToIntro");
    Invoke("GoToIntro", introDelay);
}

void SplashLoading::LoadMain() { engine().scenes().LoadScene("Main", LoadMode::Single); }

void SplashLoading::GoToIntro() {
    if (!asyncx) return;
    asyncx->allowSceneActivation = true;
    // The picker must neither show through the introduction nor take its touches.
    if (!hiding_) {
        hiding_ = true;
        StartSequence(hideWhenIntroIsUp());
    }
}

Sequence SplashLoading::hideWhenIntroIsUp() {
    auto op = asyncx;
    // The predicate holds a raw pointer; `op` keeps the load alive for as long as it waits.
    AsyncOperation* load = op.get();
    co_await WaitUntil([load] { return load->isDone; });
    if (op->failed) {
        log::error("SplashLoading: \"IntroScene\" could not be loaded; the splash stays up");
        co_return;
    }
    if (Canvas) Canvas->SetActive(false);
}

void SplashLoading::Register(ClassBuilder<SplashLoading>& b) {
    b.field("Canvas", &SplashLoading::Canvas);
    b.field("Years", &SplashLoading::Years);
    b.field("item", &SplashLoading::item);
    b.field("firstlaunch", &SplashLoading::firstlaunch);
    b.field("mainDelay", &SplashLoading::mainDelay);
    b.field("introDelay", &SplashLoading::introDelay);
    b.op("GoToIntro", &SplashLoading::GoToIntro);
    b.op("LoadMain", &SplashLoading::LoadMain);
    b.op("PickerTouched", &SplashLoading::PickerTouched);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(SplashLoading)
