// ArrangManager, continued: the arrangement mode. Decorating a room and dressing the pet in the
// wardrobe share one catalogue case; its four buttons (previous, next, buy, select) carry the
// listeners of exactly one category at a time, set by the category button tapped last.
#include <algorithm>

#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/Experience.h"
#include "game/home/ArrangCategory.h"
#include "game/home/ArrangManager.h"
#include "game/home/HomeKeys.h"
#include "game/home/RoomManager.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"
#include "game/services/StoredRange.h"
#include "game/text/TextManager.h"
#include "game/voice/CharacterControllSound.h"

using namespace engine;

namespace {
// The video that grants a catalogue item offered for a video (routed back by Ads).
constexpr std::string_view kCatalogueVideo = "ArrangWatchVideo";

// How the hue slider is set when a room's category is opened.
enum class SliderRule {
    HueIfAny,  // shown at the category's hue when it can be tinted, else hidden at 0
    Hidden,    // hidden; its value follows the category's hue (0 without one)
};

// A row's index in its room's arrays isn't stored: AddButtonFuncAsset counts the rows of the same
// room before it. "console" has three room 0 rows ahead of it, so it is LivingAssets[3] and
// LivingButtons[3]; moving or inserting a row shifts the ones behind it.
struct CategoryRow {
    int room;
    const char* name;
    SliderRule slider;
};

// The rooms' categories in the order of their category arrays (walls, wall decorations and
// the bedroom floor never show the slider).
const CategoryRow kRoomCategories[] = {
    {0, "wall", SliderRule::Hidden},      {0, "flor", SliderRule::HueIfAny},   {0, "chair", SliderRule::HueIfAny},
    {0, "console", SliderRule::HueIfAny}, {0, "carpet", SliderRule::HueIfAny}, {0, "wallasset", SliderRule::Hidden},
    {1, "wall", SliderRule::Hidden},      {1, "table", SliderRule::HueIfAny},  {1, "fridge", SliderRule::HueIfAny},
    {1, "window", SliderRule::HueIfAny},  {2, "wall", SliderRule::Hidden},     {2, "flor", SliderRule::HueIfAny},
    {2, "sink", SliderRule::HueIfAny},    {2, "tube", SliderRule::HueIfAny},   {2, "carpet", SliderRule::HueIfAny},
    {2, "wallasset", SliderRule::Hidden}, {3, "wall", SliderRule::Hidden},     {3, "flor", SliderRule::Hidden},
    {3, "closet", SliderRule::HueIfAny},  {3, "bed", SliderRule::HueIfAny},    {3, "carpet", SliderRule::HueIfAny},
};

// The wardrobe's categories by position.
enum Wardrobe { kHats, kGlasses, kEyes, kFur, kFaceMakeUp, kCloth, kSpecial };
// Must keep the order of Wardrobe: wireWardrobe uses the position of the matching name as the
// index into both ClothRoomAssets and ClothButtons.
const char* const kWardrobeNames[] = {"hats", "glasses", "eyes", "fur", "facemakeup", "cloth", "special"};

const std::vector<ArrangCategory*> kNoCategories;
const std::vector<Button*> kNoButtons;

void show(GameObject* o, bool v) {
    if (o) o->SetActive(v);
}

// An index outside the list gives null, just like an empty slot, so callers need one test for
// both; hideTutorialCategory relies on this when it passes -1.
template <typename T> T* element(const std::vector<T*>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : nullptr;
}
}  // namespace

ArrangCategory* ArrangManager::findCategory(int room, const std::string& name) const {
    for (ArrangCategory* c : categoriesOf(room))
        if (c && c->category() == name) return c;
    return nullptr;
}

const std::vector<ArrangCategory*>& ArrangManager::categoriesOf(int room) const {
    switch (room) {
        case 0: return LivingAssets;
        case 1: return KitchenAssets;
        case 2: return WcAssets;
        case 3: return BedroomAssets;
        case 5: return ClothRoomAssets;
        default: return kNoCategories;
    }
}

const std::vector<Button*>& ArrangManager::buttonsOf(int room) const {
    switch (room) {
        case 0: return LivingButtons;
        case 1: return KitchenButtons;
        case 2: return WcButtons;
        case 3: return BedroomButtons;
        case 5: return ClothButtons;
        default: return kNoButtons;
    }
}

// --- entering and leaving ------------------------------------------------------------------

void ArrangManager::EnterArrang() {
    if (CheckPanels()) return;
    SleepAnimationZz(false);
    gamesounds::click(UiSound::Click);
    ButtonsDE(false);
    TurnClothButton(false);
    RoomManager::setRoomCount(stored::GetIndex(keys::kRoomCount, 0, RoomManager::kRoomTotal, 0));
    for (GameObject* c : ArrangCanvas) show(c, false);
    show(element(ArrangCanvas, RoomManager::RoomCount), true);
    SwitchBedroom(false);
    show(HUD, false);
    show(NightMode, false);
    if (RoomManager* r = RoomManager::instance) {
        show(r->GiftBedroom, false);
        show(r->Gift, false);
    }
    show(FoodCanvas, false);
    CharacterManager* pet = CharacterManager::instance;
    if (pet && Experience::levelToGrow && PlayerPrefs::GetInt(keys::kLevel, 0) != *Experience::levelToGrow) {
        if (pet->Character) pet->Character->transform.scale = {0, 0, 0};
        pet->EnableDisableCharacter(false);
    }
    if (CharacterControllSound::instance) CharacterControllSound::instance->FoodThinkDE(-1);
}

void ArrangManager::ExitArrang() {
    gamesounds::click(UiSound::Click);
    CaseCanvasTurn(false);
    ButtonsDE(true);
    TurnClothButton(true);
    HueSet();
    for (GameObject* c : ArrangCanvas) show(c, false);
    CharacterManager* pet = CharacterManager::instance;
    if (pet) {
        if (pet->Character) pet->Character->transform.scale = pet->startScale;
        pet->EnableDisableCharacter(true);
    }
    CheckDefaultAsset();
    ResetArrangmentButtons();
    show(HUD, true);
    if (pet) pet->CheckIsSleeping();
    show(NightMode, CharacterManager::Issleeping);
    const bool offerGifts = Ads::IHaveWW && !ISTUTORIAL;
    RoomManager* r = RoomManager::instance;
    if (CharacterManager::Issleeping) {
        if (r) show(r->GiftBedroom, offerGifts);
        SwitchBedroom(true);
    }
    if (RoomManager::RoomCount == 1) RoomManager::PantryCheck.Invoke();
    // The food overlay is the kitchen's own interface here, so it comes back only there.
    show(FoodCanvas, RoomManager::RoomCount == 1);
    if (offerGifts && r) {
        show(r->Gift, true);
        show(r->GiftWC, true);
    }
}

void ArrangManager::EnterClothRoom() {
    gamesounds::click(UiSound::Click);
    ButtonsDE(false);
    TurnClothButton(false);
    show(HUD, false);
}

void ArrangManager::ExitClothRoom() {
    gamesounds::click(UiSound::Click);
    CaseCanvasTurn(false);
    ButtonsDE(true);
    TurnClothButton(true);
    show(HUD, true);
    CheckDefaultAsset();
    if (CharacterManager* pet = CharacterManager::instance)
        pet->setLayerWeight(CharacterManager::PetLayer::Overlay1, 0);
    HueSet();
    ResetArrangmentButtons();
}

// --- the category buttons ------------------------------------------------------------------

void ArrangManager::WatchVideo() {
    gamesounds::click(UiSound::Click);
    if (!wired_ || !wired_->shownVideoOnly()) return;
    if (!Ads::IHaveWW) {
        if (NoVideoPanel) NoVideoPanel->SetActive(true);
        return;
    }
    videoRoom_ = wired_->room();
    videoCategory_ = wired_->category();
    videoItem_ = wired_->shownItem();
    // Paid into the store as the item owned and chosen should the house be gone when the video
    // ends; with the house there, the reward also wears or places it.
    Ads::ShowVideo(std::string(kCatalogueVideo),
                   {.set = {{wired_->ownKey(videoItem_), 1}, {wired_->key(), videoItem_}}});
}

void ArrangManager::GetRewardWatchVideo() {
    ArrangCategory* c = videoItem_ >= 0 ? findCategory(videoRoom_, videoCategory_) : nullptr;
    if (!c) {
        log::warn("ArrangManager.GetRewardWatchVideo: no catalogue item was asked for; nothing granted");
        return;
    }
    c->GetOnLevelAsset(videoItem_);
    videoItem_ = -1;
}

void ArrangManager::wire(ArrangCategory* c, Button* categoryButton) {
    if (!c) return;
    wired_ = c;
    if (NextClick) NextClick->addOnClick([c] { c->NextItem(); });
    if (BuyClick) BuyClick->addOnClick([c] { c->BuyObject(); });
    if (SelectClick) SelectClick->addOnClick([c] { c->SelectObject(); });
    if (PreviousClick) PreviousClick->addOnClick([c] { c->PreviousItem(); });
    if (categoryButton) categoryButton->SetInteractable(false);
    c->CheckName();
}

void ArrangManager::showItemZeroOf(const char* name) {
    if (ArrangCategory* c = findCategory(5, name)) {
        c->SelectObjectDirectFromCode(0, false);
        c->SetDefaultDirect(0);
    }
}

void ArrangManager::AddButtonFuncAsset(std::string choice) {
    // 1. A fresh case with no listeners; only the chosen category follows the slider.
    gamesounds::click(UiSound::Click);
    CaseCanvasTurn(false);
    CaseCanvasTurn(true);
    for (Button* b : {NextClick, PreviousClick, BuyClick, SelectClick})
        if (b) b->removeAllOnClick();
    wired_ = nullptr;
    ArrangCategory::setSelectedClas(choice);
    // 2. Keep the hue of what was shown and put every stored selection back on.
    if (auto* c = element(ClothRoomAssets, choice == "fur" ? kEyes : kFaceMakeUp)) c->HueSet();
    CheckDefaultAsset();
    // 3. Wire the chosen category of the room on screen.
    const int room = RoomManager::RoomCount;
    if (room < 0 || room > 5 || room == 4) return;
    for (Button* b : buttonsOf(room))
        if (b) b->SetInteractable(true);
    if (room == 5) {
        wireWardrobe(choice);
        return;
    }
    int index = 0;
    for (const CategoryRow& row : kRoomCategories) {
        if (row.room != room) continue;
        if (choice == row.name) {
            ArrangCategory* c = element(categoriesOf(room), index);
            if (!c) {
                log::error("ArrangManager: room ", room, " has no category ", index, " (\"", choice,
                           "\") in the scene");
                return;
            }
            wire(c, element(buttonsOf(room), index));
            if (row.slider == SliderRule::HueIfAny) {
                HueChange(c->hasHue());
                if (SliderHue) SliderHue->SetValueWithoutNotify(c->hasHue() ? c->hue() : 0);
            } else {
                HueChange(false);
                if (SliderHue) SliderHue->SetValueWithoutNotify(c->hasHue() ? c->hue() : 0);
            }
            return;
        }
        ++index;
    }
}

void ArrangManager::wireWardrobe(const std::string& choice) {
    HueChange(false);
    ArrangCategory* face = element(ClothRoomAssets, kFaceMakeUp);
    bool catalogueFace = (face && face->shownItem() != 0) || PlayerPrefs::GetInt(keys::kWardrobeFaceMakeup, 0) >= 1;
    RoomManager::FaceMakeUp.Invoke(catalogueFace ? 2 : 0);

    int k = -1;
    for (int i = 0; i <= kSpecial; ++i)
        if (choice == kWardrobeNames[i]) k = i;
    if (k < 0) return;
    ArrangCategory* c = element(ClothRoomAssets, k);
    if (!c) {
        log::error("ArrangManager: the wardrobe has no category ", k, " (\"", choice, "\") in the scene");
        return;
    }
    Button* categoryButton = element(ClothButtons, k);
    auto arrows = [this] {
        if (NextClick) NextClick->addOnClick([this] { PlayArrowIddle(); });
        if (PreviousClick) PreviousClick->addOnClick([this] { PlayArrowIddle(); });
    };
    auto buyAnimation = [this] {
        if (BuyClick) BuyClick->addOnClick([this] { PlayBuyIddle(); });
    };
    const bool special = ArrangCategory::ISSPECIAL;
    switch (k) {
        case kHats:
        case kGlasses:
            wire(c, categoryButton);
            c->SetDefault();
            c->CheckName();
            showItemZeroOf("special");
            if (k == kHats) Selectbutton(special ? "select" : "selected");
            break;
        case kEyes:
            wire(c, categoryButton);
            c->SetDefault();
            c->CheckName();
            HueChange(c->hasHue());
            if (SliderHue) SliderHue->SetValueWithoutNotify(c->hasHue() ? c->hue() : 0);
            break;
        case kFur:
            wire(c, categoryButton);
            buyAnimation();
            c->SetDefault();
            c->CheckName();
            break;
        case kFaceMakeUp: {
            RoomManager::FaceMakeUp.Invoke(1);
            wire(c, categoryButton);
            c->SetDefault();
            c->CheckName();
            bool tint = c->hasHue() && c->shownItem() != 0;
            HueChange(tint);
            if (SliderHue) SliderHue->SetValueWithoutNotify(tint ? c->hue() : 0);
            break;
        }
        case kCloth:
            arrows();
            buyAnimation();
            wire(c, categoryButton);
            showItemZeroOf("special");
            Selectbutton(special ? "select" : "selected");
            break;
        case kSpecial:
            arrows();
            buyAnimation();
            wire(c, categoryButton);
            showItemZeroOf("cloth");
            showItemZeroOf("hats");
            showItemZeroOf("glasses");
            Selectbutton(special ? "selected" : "select");
            break;
    }
}

// --- what the categories ask for -----------------------------------------------------------

void ArrangManager::Selectbutton(std::string a) {
    // The two arrays run in step: names[i] is the state that lights faces[i]. Exactly one face is
    // left on, and an unknown name changes nothing.
    GameObject* faces[] = {locked, buy, select, selected, Watchvideo};
    const char* names[] = {"locked", "buy", "select", "selected", "watchvideo"};
    int chosen = -1;
    for (int i = 0; i < 5; ++i)
        if (a == names[i]) chosen = i;
    if (chosen < 0) return;
    for (int i = 0; i < 5; ++i) show(faces[i], i == chosen);
}

// With t false the text is emptied and value doesn't matter, which is why callers pass 0 with it.
void ArrangManager::DisplayPrice(int value, bool t) {
    if (PriceDisplay) PriceDisplay->text = t ? std::to_string(value) : std::string();
}

void ArrangManager::DisplayNameOfAssets(std::string nameof) {
    // The catalogue names its items by text key.
    if (NameOfAsset) NameOfAsset->text = TextManager::GetText(nameof);
}

// Also stops the tinting: Update ignores the slider while its object is inactive. The slider's
// value is left as it is.
void ArrangManager::HueChange(bool hueYN) {
    if (SliderHue) show(SliderHue->gameObject(), hueYN);
}

void ArrangManager::SetIsSpecial(bool i) {
    PlayerPrefs::SetInt(keys::kIsSpecial, i ? 1 : 0);
    ArrangCategory::setISSPECIAL(i);
    PlayerPrefs::Save();
}

void ArrangManager::GoToShopFromArrangment() {
    // Written before the load so that the shop can find it; the additive load keeps the house in
    // place underneath.
    PlayerPrefs::SetString(keys::kScene, "main");
    engine().scenes().LoadScene("Shop", LoadMode::Additive);
}

void ArrangManager::CheckDefaultAsset() {
    for (int room : {0, 1, 2, 3, 5})
        for (ArrangCategory* c : categoriesOf(room))
            if (c) c->SetDefault();
}

void ArrangManager::HueSet() {
    for (int room : {0, 1, 2, 3, 5})
        for (ArrangCategory* c : categoriesOf(room))
            if (c) c->HueSet();
}

// Undoes the lock that wire puts on the open category's button.
void ArrangManager::ResetArrangmentButtons() {
    for (int room : {0, 1, 2, 3, 5})
        for (Button* b : buttonsOf(room))
            if (b) b->SetInteractable(true);
}

void ArrangManager::DisableAssetChar(bool i) {
    for (int k : {kHats, kGlasses, kFaceMakeUp, kCloth, kSpecial}) {
        ArrangCategory* c = element(ClothRoomAssets, k);
        if (!c) continue;
        if (i) {
            c->SelectObjectDirectFromCode(0, false);
            c->SetDefaultDirect(0);
        } else {
            c->SetDefault();
        }
    }
}

// BuyObject calls this after a tutorial purchase. A name other than "eyes" or "fur" gives -1, for
// which no button is hidden and only the case closes.
void ArrangManager::hideTutorialCategory(const std::string& name) {
    int k = name == "eyes" ? kEyes : name == "fur" ? kFur : -1;
    if (Button* b = element(ClothButtons, k)) show(b->gameObject(), false);
    CaseCanvasTurn(false);
}

void ArrangManager::PlayBuyIddle() {
    CharacterManager* pet = CharacterManager::instance;
    if (!pet) return;
    pet->PlayAnim("Buy_Iddle", 0.1f, CharacterManager::PetLayer::Overlay1);
    show(pet->BuyEffect, true);
}

void ArrangManager::PlayArrowIddle() {
    CharacterManager* pet = CharacterManager::instance;
    if (!pet || !pet->CharAnim) return;
    const int overlay = pet->layerIndex(CharacterManager::PetLayer::Overlay1);
    if (overlay >= 0 && pet->CharAnim->GetCurrentStateName(overlay) != "ArrowIddle")
        pet->PlayAnim("ArrowIddle", 0.01f, CharacterManager::PetLayer::Overlay1);
}

// The names are separate strings, so renaming a member doesn't rename its field or operation here.
void ArrangManager::registerArrangement(ClassBuilder<ArrangManager>& b) {
    b.field("NextClick", &ArrangManager::NextClick);
    b.field("PreviousClick", &ArrangManager::PreviousClick);
    b.field("BuyClick", &ArrangManager::BuyClick);
    b.field("SelectClick", &ArrangManager::SelectClick);
    b.field("SliderHue", &ArrangManager::SliderHue);
    b.field("PriceDisplay", &ArrangManager::PriceDisplay);
    b.field("NameOfAsset", &ArrangManager::NameOfAsset);
    b.field("locked", &ArrangManager::locked);
    b.field("buy", &ArrangManager::buy);
    b.field("select", &ArrangManager::select);
    b.field("selected", &ArrangManager::selected);
    b.field("Watchvideo", &ArrangManager::Watchvideo);
    b.field("LivingAssets", &ArrangManager::LivingAssets);
    b.field("KitchenAssets", &ArrangManager::KitchenAssets);
    b.field("WcAssets", &ArrangManager::WcAssets);
    b.field("BedroomAssets", &ArrangManager::BedroomAssets);
    b.field("ClothRoomAssets", &ArrangManager::ClothRoomAssets);
    b.field("LivingButtons", &ArrangManager::LivingButtons);
    b.field("KitchenButtons", &ArrangManager::KitchenButtons);
    b.field("WcButtons", &ArrangManager::WcButtons);
    b.field("BedroomButtons", &ArrangManager::BedroomButtons);
    b.field("ClothButtons", &ArrangManager::ClothButtons);
    b.field("FoodCanvas", &ArrangManager::FoodCanvas);
    b.op("EnterArrang", &ArrangManager::EnterArrang);
    b.op("ExitArrang", &ArrangManager::ExitArrang);
    b.op("AddButtonFuncAsset", &ArrangManager::AddButtonFuncAsset);
    b.op("Selectbutton", &ArrangManager::Selectbutton);
    b.op("DisplayPrice", &ArrangManager::DisplayPrice);
    b.op("DisplayNameOfAssets", &ArrangManager::DisplayNameOfAssets);
    b.op("HueChange", &ArrangManager::HueChange);
    b.op("SetIsSpecial", &ArrangManager::SetIsSpecial);
    b.op("GoToShopFromArrangment", &ArrangManager::GoToShopFromArrangment);
    b.op("CheckDefaultAsset", &ArrangManager::CheckDefaultAsset);
    b.op("HueSet", &ArrangManager::HueSet);
    b.op("ResetArrangmentButtons", &ArrangManager::ResetArrangmentButtons);
    b.op("EnterClothRoom", &ArrangManager::EnterClothRoom);
    b.op("ExitClothRoom", &ArrangManager::ExitClothRoom);
    b.op("DisableAssetChar", &ArrangManager::DisableAssetChar);
    b.op("PlayBuyIddle", &ArrangManager::PlayBuyIddle);
    b.op("PlayArrowIddle", &ArrangManager::PlayArrowIddle);
}
