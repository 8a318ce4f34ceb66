#include "game/core/CharacterManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Registry.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharControll.h"
#include "game/core/CoreKeys.h"
#include "game/core/HappinesManager.h"
#include "game/core/HouseState.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"

using namespace engine;

namespace {

// Idle mood codes by the state that was played.
struct MoodCode {
    std::string_view state;
    int code;
};
constexpr std::array kMoodCodes{
    MoodCode{"WcIddle", 0},       MoodCode{"WcIddle 1", 0},   MoodCode{"KithenIddle", 1},  MoodCode{"KithenIddle 1", 1},
    MoodCode{"KithenIddle 2", 1}, MoodCode{"Teeth_Iddle", 2}, MoodCode{"Teeth_Iddle1", 2}, MoodCode{"SleepIddle", 3},
    MoodCode{"SleepIddle1", 3},   MoodCode{"SadIddle", 4},    MoodCode{"NormalIddle", 5},  MoodCode{"NormalIddle1", 5},
    MoodCode{"SlideEnter", 5},    MoodCode{"SlideEnter1", 5}, MoodCode{"Hi_Iddle", 5},     MoodCode{"Look_Iddle", 5},
    MoodCode{"DirtyIddle", 6},    MoodCode{"DirtyIddle2", 6},
};

int moodCodeOf(std::string_view state) {
    for (auto& m : kMoodCodes)
        if (m.state == state) return m.code;
    // No row of kMoodTable has -1, so after any other state the next mood check plays its idle
    // afresh.
    return -1;
}

// States during which the pet listens through the microphone (on the base layer).
constexpr std::array<std::string_view, 7> kListeningStates{"NormalIddle",  "NormalIddle1", "KithenIddle", "SleepIddle",
                                                           "Teeth_Iddle1", "SadIddle",     "DirtyIddle"};

// The mood table: the first row whose condition holds is the pet's idle.
struct MoodRow {
    // Evaluated at each check, so a row sees the meters and preferences as they are at that
    // moment.
    bool (*applies)();
    const char* state;
    float fade;
    int code;
    bool replay;  // played again even when already showing
};
// The order is the priority: with both the toilet and the food meter at 10 the pet shows WcIddle.
// The last row must stay last and unconditional, since it catches the pet that lacks nothing.
const MoodRow kMoodTable[] = {
    {[] { return WcValueManager::value < 20; }, "WcIddle", 0.05f, 0, false},
    {[] { return KitchenHangryManager::value < 20; }, "KithenIddle", 0.1f, 1, true},
    {[] { return PlayerPrefs::GetInt(keys::kIsBrushTeeth, 0) == 0; }, "Teeth_Iddle", 0.05f, 2, false},
    {[] { return PlayerPrefs::GetInt(keys::kIsDirty, 0) == 1; }, "DirtyIddle2", 0.05f, 6, false},
    {[] { return BedroomSleepManager::value < 20; }, "SleepIddle", 0.1f, 3, false},
    {[] { return HappinesManager::value < 20; }, "SadIddle", 0.1f, 4, false},
    {[] { return true; }, "NormalIddle", 0.05f, 5, false},
};

bool recorderRunning() { return CharacterManager::recorderStarted; }

// The pet controller's names of CharacterManager::PetLayer, in its order.
constexpr const char* kPetLayerNames[] = {"Overlay1", "Overlay2 Bath", "Overlay3 Sink", "Makeup", "Feed",
                                          "Life",     "Head",          "Makeup2",       "Focus",  "Look"};
// This catches a layer added on one side only. It compares counts, not order, so a swapped pair of
// names would still compile.
static_assert(std::size(kPetLayerNames) == static_cast<size_t>(CharacterManager::PetLayer::Count));

bool sceneLoaded(const char* name) { return Engine::current().scenes().IsLoaded(name); }

}  // namespace

void CharacterManager::Awake() {
    if (!instance) instance = this;
    setSleeping(PlayerPrefs::GetInt(keys::kIsSleep, 0) != 0);
    BigChar = PlayerPrefs::GetInt(keys::kBigChar, 0) != 0;
}

// One line, as the shared flags' test wants their setters: the flag, then the news of a change.
void CharacterManager::setSleeping(bool asleep) {
    if (Issleeping == asleep) return;
    Issleeping = asleep;
    SleepChanged.Invoke(asleep);
}

void CharacterManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CharacterManager::OnEnable() { ResetFrozen(); }

void CharacterManager::Start() {
    alreadyselected = -1;
    Started.Invoke(Issleeping);
    if (!Issleeping) CheckIddleState();
    if (Character) startScale = Character->transform.scale;
}

float CharacterManager::layerWeight(int layer) const { return CharAnim ? CharAnim->GetLayerWeight(layer) : 0.f; }
void CharacterManager::setLayerWeight(int layer, float w) {
    if (CharAnim) CharAnim->SetLayerWeight(layer, w);
}

void CharacterManager::PlayAnim(std::string state, float fade, PetLayer layer) {
    const int index = layerIndex(layer);
    if (index >= 0) PlayAnim(std::move(state), fade, index);
}

int CharacterManager::layerIndex(PetLayer layer) {
    if (!CharAnim || CharAnim->controllerName().empty()) return -1;
    if (layersOf_ != CharAnim->controllerName()) {
        // Read once per controller; a name it lacks is logged here, not at every use.
        layersOf_ = CharAnim->controllerName();
        for (int i = 0; i < static_cast<int>(PetLayer::Count); ++i) {
            layerIndices_[i] = CharAnim->GetLayerIndex(kPetLayerNames[i]);
            if (layerIndices_[i] < 0)
                log::error("CharacterManager: the pet's controller \"", layersOf_, "\" has no layer \"",
                           kPetLayerNames[i], "\"; what plays on it is skipped");
        }
    }
    return layerIndices_[static_cast<int>(layer)];
}

const char* CharacterManager::layerName(PetLayer layer) { return kPetLayerNames[static_cast<int>(layer)]; }

// A layer that is absent reads as weight 0, and the setter below ignores it, so callers need no
// check of their own.
float CharacterManager::layerWeight(PetLayer layer) {
    int i = layerIndex(layer);
    return i >= 0 ? layerWeight(i) : 0.f;
}

void CharacterManager::setLayerWeight(PetLayer layer, float w) {
    if (int i = layerIndex(layer); i >= 0) setLayerWeight(i, w);
}

// While one of these four layers has weight, CheckIddleState keeps the base layer on JustState
// instead of choosing a mood.
bool CharacterManager::overlayShown() {
    for (PetLayer l : {PetLayer::Overlay1, PetLayer::Bath, PetLayer::Sink, PetLayer::Makeup})
        if (layerWeight(l) > 0) return true;
    return false;
}
std::string CharacterManager::baseState() const { return CharAnim ? CharAnim->GetCurrentStateName(0) : std::string(); }

void CharacterManager::PlayAnim(std::string state, float fade, int layer) {
    CheckSize();
    if (!CharAnim) return;
    if (layer != 0 || overlayShown()) CharAnim->Play("JustState", AnimatorComponent::kBaseLayer, 0);

    bool listening = std::find(kListeningStates.begin(), kListeningStates.end(), state) != kListeningStates.end();
    if (listening) {
        if (layer == 0) {
            if (!recorderRunning()) canLookat = true;
            Listen.Invoke(true);
        }
    } else if (state == "Listen_Start" || state == "Speak_Start") {
        canLookat = false;
    } else {
        canLookat = false;
        Listen.Invoke(false);
    }

    if (layerWeight(layer) != 1) {
        for (int l = 1; l < CharAnim->layerCount(); ++l) setLayerWeight(l, 0);
        setLayerWeight(layer, 1);
    }
    CharAnim->CrossFade(state, fade, layer, 0);
    setLayerWeight(PetLayer::Life, 1);
    alreadyselected = moodCodeOf(state);
    if (sceneLoaded("SinkRoom")) {
        setLayerWeight(PetLayer::Head, 0);
    } else {
        setLayerWeight(PetLayer::Head, 1);
        const int head = layerIndex(PetLayer::Head);
        if (head >= 0 && CharAnim->GetCurrentStateName(head) == "BigHeadFall")
            CharAnim->CrossFade("BIGHEAD", 0.1f, head, 0);
    }
}

void CharacterManager::CheckIddleState() {
    if (HouseState::tutorial) {
        CheckTutorialAnims();
        return;
    }
    CheckSize();
    if (HouseState::panelsOpen()) return;
    if (Issleeping && BedroomSleepManager::value < 99) {
        std::string s = baseState();
        if (s != "HeadPunch_Sleep" && s != "Scary_Effect_Game" && s != "Sleep_Start") PlayAnim("Sleep_Iddle", 0.01f, 0);
        return;
    }
    if (baseState() == "CheckIddleState") alreadyselected = -1;
    if (overlayShown()) {
        if (CharAnim) CharAnim->Play("JustState", AnimatorComponent::kBaseLayer, 0);
        return;
    }
    for (const MoodRow& row : kMoodTable) {
        if (!row.applies()) continue;
        if (alreadyselected != row.code || row.replay) PlayAnim(row.state, row.fade, 0);
        alreadyselected = row.code;
        return;
    }
}

void CharacterManager::CheckTutorialAnims() {
    switch (HouseState::room) {
        case 0: PlayAnim(HappinesManager::value > 99 ? "KithenIddle 1" : "SadIddle", 0.1f, 0); break;
        case 1: PlayAnim(KitchenHangryManager::value > 20 ? "WcIddle" : "KithenIddle 2", 0.1f, 0); break;
        case 2: {
            bool brushed = PlayerPrefs::GetInt(keys::kIsBrushTeeth, 0) != 0;
            if (WcValueManager::value >= 20 && !brushed)
                PlayAnim(PlayerPrefs::GetInt(keys::kIsDirty, 0) != 0 ? "DirtyIddle2" : "Teeth_Iddle", 0.01f, 0);
            else PlayAnim(WcValueManager::value > 50 && brushed ? "SleepIddle" : "SadIddle", 0.1f, 0);
            break;
        }
        case 3:
            if (!Issleeping) PlayAnim("SleepIddle", 0.1f, 0);
            break;
        default: break;
    }
}

void CharacterManager::EnterAnims() {
    CheckSize();
    if (engine().scenes().sceneCount() > 1 || HouseState::inToilet || Issleeping) return;
    if (WcValueManager::value <= 20 || KitchenHangryManager::value <= 20 || BedroomSleepManager::value <= 20 ||
        HappinesManager::value <= 20 || PlayerPrefs::GetInt(keys::kIsDirty, 0) != 0) {
        CheckIddleState();
        return;
    }
    if (HouseState::room == 0 || HouseState::room == 2) {
        if (PlayerPrefs::GetInt(keys::kFirstTimeToSetPet, 0) == 1) {
            PlayAnim("Pet_Buy", 0, 0);
        } else {
            randomx = engine().random().range(0, 10);
            PlayAnim(randomx < 5 ? "SlideEnter" : "SlideEnter1", 0, 0);
        }
        return;
    }
    PlayAnim("NormalIddle", 0.05f, 0);
}

void CharacterManager::sleepingIdle() {
    if (HouseState::room != 3) return;
    if (BedroomSleepManager::value < 99) PlayAnim("Sleep_Iddle", 0.01f, 0);
    else PlayAnim("CheckIddleState", 0.02f, 0);
}

void CharacterManager::GoToRoom(int placement) {
    CheckSize();
    if (placement == 4) {
        setLayerWeight(PetLayer::Makeup, 1);
        if (!Issleeping) PlayAnim("CheckIddleState", 0, 0);
        else sleepingIdle();
    } else {
        setLayerWeight(PetLayer::Makeup, 0);
        bool birthday = HouseState::birthdaySetShown();
        if (!HouseState::panelsOpen() && !birthday) {
            if (!Issleeping) EnterAnims();
            else sleepingIdle();
        }
    }
    if (!Character) return;
    if (placement < 0 || placement >= static_cast<int>(PrefsForChar.size())) {
        log::error("CharacterManager.GoToRoom: no placement ", placement, " in the scene");
        return;
    }
    const ValueSet& v = PrefsForChar[placement];
    Character->transform.position = v.PositionChar;
    Character->transform.rotation = v.RotationChar;
    Character->transform.scale = v.ScaleChar;
    Placed.Invoke(placement);
}

void CharacterManager::CheckIsSleeping() {
    if (HouseState::room == 3) {
        NightZz.Invoke(false);
        BedroomCloseUp.Invoke(Issleeping);
        return;
    }
    if (Issleeping) {
        NightZz.Invoke(true);
        GoToRoom(8);
    } else {
        NightZz.Invoke(false);
    }
    BedroomCloseUp.Invoke(false);
}

void CharacterManager::EnableDisableColliders(std::string mode) {
    auto setAll = [&](bool on) {
        for (GameObject* z : colliderschar)
            if (z) z->SetActive(on);
    };
    // Everything goes off first, so an index that is missing or null leaves no collider on. The
    // modes head and stomach rely on entries 0 and 3 of the list; an unknown mode changes nothing.
    auto only = [&](size_t index) {
        setAll(false);
        if (index < colliderschar.size() && colliderschar[index]) colliderschar[index]->SetActive(true);
    };
    if (mode == "head") only(0);
    else if (mode == "all") setAll(true);
    else if (mode == "stomach") only(3);
    else if (mode == "disable") setAll(false);
}

void CharacterManager::EnableDisableCharacter(bool visible) {
    if (Character) Character->transform.scale = visible ? startScale : Vec3{0, 0, 0};
    Shown.Invoke(visible);
}

// BigChar has to be set before CheckSize, which reads it to pick the model and the animator.
void CharacterManager::SetCharacterTo(int big) {
    BigChar = big != 0;
    PlayerPrefs::SetInt(keys::kBigChar, BigChar ? 1 : 0);
    CheckSize();
    PlayerPrefs::Save();
}

// Brings models and animator into line with BigChar. Each part acts only on a difference, so the
// many callers can repeat it without disturbing a running animation.
void CharacterManager::CheckSize() {
    // The grown-up set comes with the grown-up model: the animator drives whichever is shown.
    if (Models.size() >= 2) {
        // Equality means wrong here: entry 0 is the normal form and must be active exactly when
        // BigChar is false. Entry 1 is the reverse.
        if (Models[0] && Models[0]->activeSelf() == BigChar) Models[0]->SetActive(!BigChar);
        if (Models[1] && Models[1]->activeSelf() != BigChar) Models[1]->SetActive(BigChar);
    }
    if (!CharAnim) return;
    const std::string& want = BigChar ? BigAnimator : NormalAnimator;
    if (CharAnim->controller != want) CharAnim->SetController(want);
}

void CharacterManager::FoodLeftED(bool show) {
    for (GameObject* o : foodleftovers)
        if (o) o->SetActive(show);
}

bool CharacterManager::FoodLeftCheck() {
    // Shown on the pet: the bits of the form that is hidden do not count.
    for (GameObject* o : foodleftovers)
        if (o && o->activeInHierarchy()) return true;
    return false;
}

void CharacterManager::StartShineTeeths() {
    GameObject* teeth = BigChar && ShineTeethsBig ? ShineTeethsBig : ShineTeeths;
    if (!teeth) return;
    for (GameObject* t : {ShineTeeths, ShineTeethsBig})
        if (t) t->SetActive(false);
    StopSequence(shine_);
    shine_ = StartSequence([](GameObject* shine) -> Sequence {
        shine->SetActive(true);
        co_await WaitForSeconds(1.2);
        shine->SetActive(false);
    }(teeth));
}

// Sets one material slot on all body meshes at once. Without a CharControll instance nothing
// happens.
void CharacterManager::setMaterialAlpha(const char* slot, float alpha) {
    if (!CharControll::instance) return;
    for (SpriteRenderer* r : CharControll::instance->MeshForCloth)
        if (r) r->material(slot)->color.a = std::clamp(alpha, 0.f, 1.f);
}

void CharacterManager::SetDirtAlpha(float alpha) { setMaterialAlpha("dirt", alpha); }

void CharacterManager::ResetFrozen() {
    FREEZE = false;
    valuealpha = 0;
    setMaterialAlpha("frost", 0);
}

// Frost builds up at 1 per second and thaws at 10 per second, so a full coat takes a second to
// form and a tenth of one to go. Outside the bath room the opacity stands still; OnEnable clears
// it through ResetFrozen.
void CharacterManager::Update() {
    if (!sceneLoaded("BathRoom")) return;
    float dt = engine().time().deltaTime;
    if (FREEZE) {
        // Opacity is full at 1: counting on toward 255 would only keep the pet frosted for
        // minutes after the bath warms it.
        valuealpha = std::min(1.f, valuealpha + dt);
    } else if (valuealpha > 0) {
        valuealpha -= 10 * dt;
        // The last step usually overshoots: 0.05 less 10 × 0.016 is below zero and is set to 0,
        // which also ends the thaw.
        if (valuealpha <= 0) valuealpha = 0;
    }
    setMaterialAlpha("frost", valuealpha);
}

void CharacterManager::Register(ClassBuilder<CharacterManager>& b) {
    b.field("Character", &CharacterManager::Character);
    b.field("CharAnim", &CharacterManager::CharAnim);
    b.field("NormalAnimator", &CharacterManager::NormalAnimator);
    b.field("BigAnimator", &CharacterManager::BigAnimator);
    b.field("Models", &CharacterManager::Models);
    b.field("PrefsForChar", &CharacterManager::PrefsForChar);
    b.field("colliderschar", &CharacterManager::colliderschar);
    b.field("foodleftovers", &CharacterManager::foodleftovers);
    b.field("ShineTeeths", &CharacterManager::ShineTeeths);
    b.field("ShineTeethsBig", &CharacterManager::ShineTeethsBig);
    b.field("CuddleEffect", &CharacterManager::CuddleEffect);
    b.field("PotionEffect", &CharacterManager::PotionEffect);
    b.field("BuyEffect", &CharacterManager::BuyEffect);
    b.field("AfterGrowEffect", &CharacterManager::AfterGrowEffect);
    b.field("MakeupEffect", &CharacterManager::MakeupEffect);
    b.field("valuealpha", &CharacterManager::valuealpha);
    b.field("randomx", &CharacterManager::randomx);
    b.staticField("Issleeping", &CharacterManager::Issleeping);
    b.staticField("BigChar", &CharacterManager::BigChar);
    b.staticField("FREEZE", &CharacterManager::FREEZE);
    b.staticField("IsFalled", &CharacterManager::IsFalled);
    b.staticField("canLookat", &CharacterManager::canLookat);
    b.staticField("alreadyselected", &CharacterManager::alreadyselected);
    b.op("PlayAnim", static_cast<void (CharacterManager::*)(std::string, float, int)>(&CharacterManager::PlayAnim));
    b.op("CheckIddleState", &CharacterManager::CheckIddleState);
    b.op("CheckTutorialAnims", &CharacterManager::CheckTutorialAnims);
    b.op("EnterAnims", &CharacterManager::EnterAnims);
    b.op("GoToRoom", &CharacterManager::GoToRoom);
    b.op("CheckIsSleeping", &CharacterManager::CheckIsSleeping);
    b.op("EnableDisableColliders", &CharacterManager::EnableDisableColliders);
    b.op("EnableDisableCharacter", &CharacterManager::EnableDisableCharacter);
    b.op("SetCharacterTo", &CharacterManager::SetCharacterTo);
    b.op("CheckSize", &CharacterManager::CheckSize);
    b.op("FoodLeftED", &CharacterManager::FoodLeftED);
    b.op("FoodLeftCheck", &CharacterManager::FoodLeftCheck);
    b.op("StartShineTeeths", &CharacterManager::StartShineTeeths);
    b.op("ResetFrozen", &CharacterManager::ResetFrozen);
    b.op("ResizeChar", &CharacterManager::ResizeChar);
    b.reset([] {
        instance = nullptr;
        Issleeping = false;
        BigChar = false;
        FREEZE = false;
        IsFalled = false;
        canLookat = false;
        alreadyselected = -1;
        // A fresh process has no listeners yet: the old ones belonged to the objects that went.
        Placed.RemoveAllListeners();
        SleepChanged.RemoveAllListeners();
        Started.RemoveAllListeners();
        NightZz.RemoveAllListeners();
        Shown.RemoveAllListeners();
        BedroomCloseUp.RemoveAllListeners();
    });
}

ZUZU_REGISTER_COMPONENT(CharacterManager)
