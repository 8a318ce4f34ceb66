#include "game/pets/PetManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"

using namespace engine;

namespace {

constexpr int kBedCloseUp = 7;  // the placement that takes BedroomScale
constexpr float kLow = 20;      // a need below this shows

// What the main pet's situation says about the companion's mood.
struct MoodContext {
    int placement;
    bool asleep;
    bool quiet;  // the bed close-up, another scene over the house or the first setting of the pet
    int draw;    // 0–5, drawn once per choice
};

// The companion's idle by the main pet's placement, sleep and needs: the first row that applies
// decides; its state is played unless the companion already shows one of `unless`.
struct CompanionMoodRow {
    bool kitchenOrToilet;  // placements 1 and 6; false: any other
    bool asleep;
    bool (*applies)(const MoodContext&);
    const char* state;
    float fade;  // fraction of the state's length; 0 at once
    std::array<const char*, 4> unless;
};
bool toiletLow(const MoodContext&) { return WcValueManager::value < kLow; }
bool always(const MoodContext&) { return true; }
const CompanionMoodRow kCompanionMoods[] = {
    {true, true, toiletLow, "SadIddle", 0.1f, {}},
    {true, true, always, "Sleep_Iddle", 0, {"Sleep_Iddle", "Sleep_Funny"}},
    {true,
     false,
     [](const MoodContext&) { return WcValueManager::value < kLow || KitchenHangryManager::value < kLow; },
     "SadIddle",
     0.05f,
     {"SadIddle", "HungryIddle", "DirtyIddle"}},
    {true, false, [](const MoodContext&) { return BedroomSleepManager::value < kLow; }, "SleepIddle", 0.05f, {}},
    {true, false, always, "NormalIddle", 0.05f, {}},
    {false, true, toiletLow, "SadIddle", 0.1f, {}},
    {false, true, always, "Sleep_Iddle", 0, {}},
    {false, false, [](const MoodContext& c) { return c.quiet; }, "NormalIddle", 0.05f, {}},
    {false, false, [](const MoodContext& c) { return c.draw == 0; }, "NormalIddle", 0.05f, {}},
    {false, false, [](const MoodContext& c) { return c.draw == 1 || c.draw == 2; }, "Enter_Anim", 0, {}},
    {false, false, [](const MoodContext& c) { return c.draw == 3 || c.draw == 4; }, "Enter_Anim2", 0, {}},
    {false, false, [](const MoodContext& c) { return c.draw == 5; }, "Iddle_MiniGame", 0, {}},
};

// The companion's sad idle shows which need it echoes: its controller turns "SadIddle" into
// the hungry or the dirty look by this parameter (0 plain sad, 1 hungry, 2 dirty).
constexpr const char* kNeedParameter = "Need";
int needShown() {
    if (KitchenHangryManager::value < kLow) return 1;
    if (WcValueManager::value < kLow) return 2;
    return 0;
}

bool bedCloseUpShown() {
    ArrangManager* a = ArrangManager::instance;
    return a && a->BedRoomSwitch.size() > 1 && a->BedRoomSwitch[1] && a->BedRoomSwitch[1]->activeInHierarchy();
}

void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

int PetManager::selected() { return PlayerPrefs::GetInt(keys::kSelectedPet, 0); }

std::string PetManager::baseState() const { return AnimPet ? AnimPet->GetCurrentStateName(0) : std::string(); }

void PetManager::Awake() {
    if (!instance) instance = this;
}

void PetManager::OnEnable() {
    placedListener_ = CharacterManager::Placed.AddListener([this](int placement) {
        placement_ = placement;
        GoToRoom(placement);
    });
    sleepListener_ = CharacterManager::SleepChanged.AddListener([this](bool) {
        if (placement_ >= 0) CheckAnimState(placement_);
    });
    // The companion hides with the main pet (the arrangement mode), its wish with it.
    shownListener_ = CharacterManager::Shown.AddListener([this](bool shown) {
        EnableDisablePet(shown);
        if (!shown) EDMiniCharThink(false);
    });
}

void PetManager::OnDisable() {
    CharacterManager::Placed.RemoveListener(placedListener_);
    CharacterManager::SleepChanged.RemoveListener(sleepListener_);
    CharacterManager::Shown.RemoveListener(shownListener_);
    placedListener_ = sleepListener_ = shownListener_ = 0;
}

void PetManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PetManager::Start() {
    EDMiniCharThink(false);
    CheckMiniChar(false);
}

void PetManager::clearCase() {
    if (CaseForPet)
        for (auto& child : CaseForPet->children()) Destroy(child.get());
    PetCurrect = nullptr;
    AnimPet = nullptr;
}

void PetManager::CheckMiniChar(bool rebuild) {
    const int n = selected();
    if (n == 0) {
        clearCase();
        EDMiniCharThink(false);
        return;
    }
    if (rebuild) clearCase();
    else if (PetCurrect) return;
    if (n < 1 || n > static_cast<int>(YourPets.size()) || !YourPets[n - 1]) {
        log::error("PetManager.CheckMiniChar: no companion ", n, " in the roster");
        return;
    }
    PetCurrect = engine().Instantiate(YourPets[n - 1], CaseForPet);
    AnimPet = PetCurrect ? PetCurrect->GetComponent<AnimatorComponent>() : nullptr;
    // A companion that appears while the house is shown stands where the main pet is.
    int at = placement_ >= 0 ? placement_ : RoomManager::RoomCount;
    if (PetCurrect) GoToRoom(at);
}

void PetManager::AddPet(int n) {
    PlayerPrefs::SetInt(keys::kSelectedPet, n);
    PlayerPrefs::Save();
    CheckMiniChar(false);
}

void PetManager::RemoveTempChar() {
    PlayerPrefs::SetInt(keys::kSelectedPet, 0);
    PlayerPrefs::Save();
    CheckMiniChar(false);
}

void PetManager::GoToRoom(int placement) {
    if (!PetCurrect) return;
    if (placement < 0 || placement >= static_cast<int>(PrefsForPet.size())) {
        log::error("PetManager.GoToRoom: no placement ", placement, " in the scene");
        return;
    }
    const ValueSets& v = PrefsForPet[placement];
    PetCurrect->transform.position = v.PositionPet;
    PetCurrect->transform.rotation = v.RotationPet;
    PetCurrect->transform.scale = placement == kBedCloseUp ? BedroomScale : NormalScale;
    if (ThinkMiniGame) ThinkMiniGame->transform.position = v.PositionPet + ThinkOffset;
    const std::string state = baseState();
    if (AnimPet && (state == "Enter_Anim" || state == "Enter_Anim2")) AnimPet->Rebind();
    CheckAnimState(placement);
}

void PetManager::CheckAnimState(int placement) {
    if (!AnimPet || selected() == 0) return;
    MoodContext c{placement, CharacterManager::Issleeping, false, -1};
    c.quiet = bedCloseUpShown() || engine().scenes().sceneCount() > 1 ||
              PlayerPrefs::GetInt(keys::kFirstTimeToSetPet, 0) != 0;
    const bool kitchenOrToilet = placement == 1 || placement == 6;
    // The draw comes only when the choice reaches the rows that need it, so a quiet room or a
    // sleeping pet leaves the random sequence as it was.
    if (!kitchenOrToilet && !c.asleep && !c.quiet) c.draw = engine().random().range(0, 6);
    AnimPet->SetInteger(kNeedParameter, needShown());
    const std::string current = baseState();
    for (const CompanionMoodRow& row : kCompanionMoods) {
        if (row.kitchenOrToilet != kitchenOrToilet || row.asleep != c.asleep || !row.applies(c)) continue;
        for (const char* already : row.unless)
            if (already && current == already) return;
        PlayAnim(row.state, row.fade);
        return;
    }
}

void PetManager::PlayAnim(std::string state, float fade) {
    if (!AnimPet || selected() == 0) return;
    // The wish lasts as long as the state that shows it.
    if (state != "Iddle_MiniGame" && ThinkMiniGame && ThinkMiniGame->activeSelf()) EDMiniCharThink(false);
    if (fade != 0) AnimPet->CrossFade(state, fade, AnimatorComponent::kBaseLayer, 0);
    else AnimPet->Play(state, AnimatorComponent::kBaseLayer, 0);
}

void PetManager::EnableDisablePet(bool show) { ::show(CaseForPet, show); }

void PetManager::CalculatePunchs(bool poke) {
    if (!poke) {
        TimetoEndPunch = 0;
        return;
    }
    if (!PetCurrect || !AnimPet) return;
    if (counterforpunch > kPokesBeforeSulk) {
        if (baseState() == "Sad_Reaction" || AnimPet->GetNextStateName(0) == "Sad_Reaction") {
            counterforpunch = 0;
            TimetoEndPunch = 0;
        } else {
            PlayAnim("Sad_Reaction", 0.01f);
        }
    } else {
        ++counterforpunch;
    }
}

void PetManager::Update() {
    if (counterforpunch <= 0) return;
    TimetoEndPunch += engine().time().deltaTime;
    if (TimetoEndPunch < kPokeWindow) return;
    TimetoEndPunch = 0;
    if (counterforpunch <= kPokesBeforeSulk) counterforpunch = 0;
}

void PetManager::EDMiniCharThink(bool showIt) {
    for (GameObject* wish : ThinkChooice) show(wish, false);
    if (!showIt) {
        show(ThinkMiniGame, false);
        return;
    }
    show(ThinkMiniGame, true);
    const int n = selected();
    if (n >= 1 && n <= static_cast<int>(ThinkChooice.size())) show(ThinkChooice[n - 1], true);
}

void PetManager::Register(ClassBuilder<PetManager>& b) {
    b.field("YourPets", &PetManager::YourPets);
    b.field("CaseForPet", &PetManager::CaseForPet);
    b.field("PetCurrect", &PetManager::PetCurrect);
    b.field("AnimPet", &PetManager::AnimPet);
    b.field("PrefsForPet", &PetManager::PrefsForPet);
    b.field("NormalScale", &PetManager::NormalScale);
    b.field("BedroomScale", &PetManager::BedroomScale);
    b.field("ThinkMiniGame", &PetManager::ThinkMiniGame);
    b.field("ThinkChooice", &PetManager::ThinkChooice);
    b.field("ThinkOffset", &PetManager::ThinkOffset);
    b.staticField("counterforpunch", &PetManager::counterforpunch);
    b.staticField("TimetoEndPunch", &PetManager::TimetoEndPunch);
    b.op("CheckMiniChar", &PetManager::CheckMiniChar);
    b.op("GoToRoom", &PetManager::GoToRoom);
    b.op("CheckAnimState", &PetManager::CheckAnimState);
    b.op("PlayAnim", &PetManager::PlayAnim);
    b.op("AddPet", &PetManager::AddPet);
    b.op("RemoveTempChar", &PetManager::RemoveTempChar);
    b.op("EnableDisablePet", &PetManager::EnableDisablePet);
    b.op("CalculatePunchs", &PetManager::CalculatePunchs);
    b.op("EDMiniCharThink", &PetManager::EDMiniCharThink);
    b.op("CheckBoxInKitchen", &PetManager::CheckBoxInKitchen);
    b.reset([] {
        instance = nullptr;
        counterforpunch = 0;
        TimetoEndPunch = 0;
    });
}

ZUZU_REGISTER_COMPONENT(PetManager)
