#include "game/decorating/InstatiateArrangItems.h"

#include <algorithm>
#include <cmath>

#include "engine/components/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "game/core/CharControll.h"
#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/HomeKeys.h"
#include "game/home/RoomManager.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"

using namespace engine;

namespace {
// Interface sounds the catalogue plays.
constexpr UiSound kSoundBrowse = UiSound::Confirm;
constexpr UiSound kSoundNoCoins = UiSound::Buy;
constexpr UiSound kSoundBuy = UiSound::Coins;
constexpr UiSound kSoundSelect = UiSound::Select;

ArrangManager* arrang() { return ArrangManager::instance; }
void button(const char* state) {
    if (arrang()) arrang()->Selectbutton(state);
}
void price(int value, bool show) {
    if (arrang()) arrang()->DisplayPrice(value, show);
}
void slider(bool show) {
    if (arrang()) arrang()->HueChange(show);
}
void sliderValue(float v) {
    if (arrang() && arrang()->SliderHue) arrang()->SliderHue->SetValueWithoutNotify(v);
}

// The material a placed piece is tinted through: its material 0, for art that numbers its
// materials (the pieces drawn with a slot for the hue); other art keeps its colours.
Material* tintOf(SpriteRenderer* r) { return r->materialSlots.empty() ? nullptr : r->materialAt(0); }

bool inMain(const GameObject* o) { return o && o->scene() && o->scene()->name() == "Main"; }

// Material `m` of the pet's outfit mesh `mesh`; null (and logged) when the pet lacks it.
Material* outfitMaterial(int mesh, int m) {
    CharControll* pet = CharControll::instance;
    if (!pet || mesh >= static_cast<int>(pet->MeshForCloth.size()) || !pet->MeshForCloth[mesh]) {
        log::error("catalogue: the pet has no outfit mesh ", mesh);
        return nullptr;
    }
    Material* mat = pet->MeshForCloth[mesh]->materialAt(m);
    if (!mat) log::error("catalogue: outfit mesh ", mesh, " has no material ", m);
    return mat;
}
}  // namespace

Elements* InstatiateArrangItems::at(int i) {
    if (i < 0 || i >= static_cast<int>(arrangmentObjects.size())) {
        log::error("InstatiateArrangItems ", gameObject()->path(), " (", NameSwitch, "): no item ", i);
        return nullptr;
    }
    return &arrangmentObjects[i];
}

const Elements* InstatiateArrangItems::shown() const {
    if (countitem < 0 || countitem >= static_cast<int>(arrangmentObjects.size())) return nullptr;
    return &arrangmentObjects[countitem];
}

InstatiateArrangItems* InstatiateArrangItems::find(int room, const std::string& name) {
    // The arrangement mode's category arrays hold every category, also those of rooms that
    // were never shown (whose components have not started yet).
    return arrang() ? of(arrang()->findCategory(room, name)) : nullptr;
}

bool InstatiateArrangItems::shownVideoOnly() const {
    const Elements* e = shown();
    return e && videoOnly(*e);
}

int InstatiateArrangItems::storedSelection() const {
    int s = PlayerPrefs::GetInt(key(), 0);
    if (s < 0 || s >= static_cast<int>(arrangmentObjects.size())) {
        if (warnedSelection_ == s) return 0;  // said once is enough: it is read on every browse
        warnedSelection_ = s;
        log::warn("InstatiateArrangItems ", gameObject()->path(), ": stored selection \"", key(), "\" = ", s,
                  " is outside its ", arrangmentObjects.size(), " items; item 0 is shown");
        return 0;
    }
    return s;
}

void InstatiateArrangItems::Start() {
    if (!instance) instance = this;
    ISSPECIAL = PlayerPrefs::GetInt(keys::kIsSpecial, 0) == 1;
    SetDefault();
    HueGet();
}

void InstatiateArrangItems::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// --- applying an item --------------------------------------------------------------------

void InstatiateArrangItems::applyTextures(const Elements& e, int texturesOf) {
    const Elements* src = at(texturesOf);
    if (!src) return;
    auto tex = [&](const Elements& el, size_t i) -> const std::string* {
        if (i < el.AllTex.size()) return &el.AllTex[i];
        log::error("InstatiateArrangItems ", gameObject()->path(), " (", NameSwitch, "): item \"", el.nameofElement,
                   "\" has no texture ", i);
        return nullptr;
    };
    auto put = [&](Material* m, const std::string* t) {
        if (m && t) m->texture = *t;
    };
    auto itemMat = [&](size_t i) -> Material* {
        if (i < e.MatForObject.size() && e.MatForObject[i]) return e.MatForObject[i].get();
        log::error("InstatiateArrangItems ", gameObject()->path(), " (", NameSwitch, "): item \"", e.nameofElement,
                   "\" has no material ", i);
        return nullptr;
    };
    const std::string& n = NameSwitch;
    if (n == "eyes") {
        // Right and left pupil of each form in turn: the left ones take texture 1 when the
        // item has a second texture.
        for (size_t i = 0; i < e.MatForObject.size(); ++i)
            put(itemMat(i), tex(*src, i % 2 == 1 && src->AllTex.size() > 1 ? 1 : 0));
    } else if (n == "facemakeup") {
        // The face of each form.
        for (size_t i = 0; i < e.MatForObject.size(); ++i) put(itemMat(i), tex(*src, 0));
    } else if (n == "fur") {
        put(itemMat(0), tex(*src, 0));
        put(itemMat(1), tex(*src, 0));
        put(outfitMaterial(0, 0), tex(*src, 0));
        put(outfitMaterial(1, 0), tex(*src, 0));
    } else if (n == "cloth") {
        put(outfitMaterial(0, 1), tex(*src, 1));
        put(outfitMaterial(2, 0), tex(*src, 0));
    } else if (n == "special") {
        put(outfitMaterial(0, 2), tex(*src, 3));
        put(outfitMaterial(2, 1), tex(*src, 2));
    }
}

void InstatiateArrangItems::place(const Elements& e) {
    GameObject* anchor = Anchor ? Anchor : gameObject();
    // A hat goes on the form of the pet that is shown; the other form's point is emptied, so
    // growing up (the next room entry re-applies the outfit) moves the hat over.
    if (AnchorBig) {
        GameObject* other = CharacterManager::BigChar ? anchor : AnchorBig;
        if (CharacterManager::BigChar) anchor = AnchorBig;
        for (auto& child : other->children()) Destroy(child.get());
    }
    if (anchor->childCount() == 0) log::debug("nothing to destroy");
    for (auto& child : anchor->children()) Destroy(child.get());
    item = nullptr;
    if (!e.Template) {
        log::error("InstatiateArrangItems ", gameObject()->path(), " (", NameSwitch, "): item \"", e.nameofElement,
                   "\" has no template to place");
        return;
    }
    item = engine().Instantiate(e.Template, anchor);
    if (!item) return;
    item->transform.position = {0, 0, 0};
    item->transform.rotation = {0, 0, 0};
    item->transform.scale = {1, 1, 1};
    // A placed piece wears the category's tint, kept on the category's own material.
    if (hasHue() && HueIfHave[0]) {
        float hue = HueIfHave[0].get()->hueShift;
        std::vector<SpriteRenderer*> renderers;
        item->GetComponentsInChildren<SpriteRenderer>(renderers, true);
        for (SpriteRenderer* r : renderers)
            if (Material* m = tintOf(r)) m->hueShift = hue;
    }
}

void InstatiateArrangItems::applyItem(int index, Apply how) {
    const Elements* e = at(index);
    if (!e) return;
    const std::string& n = NameSwitch;
    if (n == "eyes" || n == "facemakeup") {
        // A direct selection puts item i's textures on the shown item's materials.
        const Elements* mats = how == Apply::Direct ? shown() : e;
        if (mats) applyTextures(*mats, index);
    } else if (n == "fur" || n == "cloth") {
        // A direct selection wears the shown item, not item i.
        int src = how == Apply::Direct ? countitem : index;
        if (const Elements* s = at(src)) applyTextures(*s, src);
    } else if (n == "special") {
        applyTextures(*e, index);
        place(*e);
    } else {
        place(*e);
    }
}

// --- hue ---------------------------------------------------------------------------------------

void InstatiateArrangItems::applyHue(float hue) {
    const char* property = NameSwitch == "eyes" ? "_Hue" : "_HSLAAdjust";
    // Each of our sprites owns its materials, so a tint that one shared material carries
    // elsewhere is set on every material listed.
    for (const MaterialRef& ref : HueIfHave) {
        Material* m = ref.get();
        if (!m) continue;
        if (!setShaderParameter(*m, property, hue))
            log::error("InstatiateArrangItems ", gameObject()->path(), ": no shader parameter ", property);
    }
    if (item) {
        std::vector<SpriteRenderer*> renderers;
        item->GetComponentsInChildren<SpriteRenderer>(renderers, true);
        for (SpriteRenderer* r : renderers)
            if (Material* m = tintOf(r)) setShaderParameter(*m, property, hue);
    }
}

void InstatiateArrangItems::HueGet() {
    float h = PlayerPrefs::GetFloat(key() + std::string(keys::kHueSuffix), 0);
    if (!std::isfinite(h)) {
        if (!warnedHue_)
            log::warn("InstatiateArrangItems ", gameObject()->path(), ": stored hue \"", key(),
                      "HUE\" is not a number; 0 is used");
        warnedHue_ = true;
        h = 0;
    }
    ValueOfHue = h;
    Values = {h, 0, 0, 0};
    if (hasHue()) applyHue(h);
}

void InstatiateArrangItems::HueSet() {
    if (countitem == storedSelection()) {
        PlayerPrefs::SetFloat(key() + std::string(keys::kHueSuffix), ValueOfHue);
        PlayerPrefs::Save();
        return;
    }
    // The tint of a browsed, unselected item is dropped.
    HueGet();
    if (!hasHue()) return;
    applyHue(ValueOfHue);
}

void InstatiateArrangItems::Update() {
    ArrangManager* a = arrang();
    if (!a || SelectedClas != NameSwitch || !a->SliderHue) return;
    if (!a->CaseCanvas || !a->CaseCanvas->activeInHierarchy() || !a->SliderHue->gameObject()->activeInHierarchy())
        return;
    // Only the category of the room on screen follows the slider: rooms share category names.
    if (Room != RoomManager::RoomCount || !inMain(gameObject())) return;
    const Elements* e = shown();
    if (!e || !e->Hue) return;
    float v = a->SliderHue->value;
    if (v == ValueOfHue) return;
    ValueOfHue = v;
    Values = {v, 0, 0, 0};
    applyHue(v);
}

// --- restoring and browsing ----------------------------------------------------------------

void InstatiateArrangItems::readOwnership() {
    for (size_t i = 0; i < arrangmentObjects.size(); ++i)
        arrangmentObjects[i].buyedObject = PlayerPrefs::GetInt(ownKey(static_cast<int>(i)), 0);
}

void InstatiateArrangItems::ownDefault() {
    if (arrangmentObjects.empty()) return;
    arrangmentObjects[0].buyedObject = 1;
    PlayerPrefs::SetInt(ownKey(0), 1);
    PlayerPrefs::Save();
}

void InstatiateArrangItems::SetDefault() {
    readOwnership();
    HueGet();
    ownDefault();
    countitem = storedSelection();
    applyItem(countitem, Apply::Shown);
    if (inMain(gameObject()) && countitem == 0) {
        button("selected");
        price(0, false);
    }
}

void InstatiateArrangItems::SetDefaultDirect(int b) {
    readOwnership();
    ownDefault();
    if (!at(b)) b = 0;
    countitem = b;
    applyItem(countitem, Apply::Shown);
}

void InstatiateArrangItems::browseButton(bool videoTest) {
    const Elements* e = shown();
    if (!e) return;
    // An item offered for a video shows the video's button until the video has granted it.
    if (videoTest && videoOnly(*e)) {
        button("watchvideo");
        return;
    }
    if (countitem == storedSelection()) {
        const std::string& n = NameSwitch;
        if (n == "hats" || n == "cloth" || n == "special") {
            int special = PlayerPrefs::GetInt(keys::kIsSpecial, 0);
            bool isSpecial = n == "special";
            if (special == 0) button(isSpecial ? "select" : "selected");
            else if (special == 1) button(isSpecial ? "selected" : "select");
        } else {
            button("selected");
        }
        price(0, false);
        return;
    }
    if (e->buyedObject == 1) {
        button("select");
        price(0, false);
    } else if (e->buyedObject == 0) {
        price(ArrangManager::ISTUTORIAL ? 0 : e->price, true);
        button("buy");
    }
}

void InstatiateArrangItems::NextItem() {
    HueSet();
    gamesounds::click(kSoundBrowse);
    if (arrangmentObjects.empty()) return;
    countitem = countitem + 1 >= static_cast<int>(arrangmentObjects.size()) ? 0 : countitem + 1;
    CheckName();
    const Elements* e = shown();
    bool tintable = e->Hue && e->buyedObject == 1 && countitem == storedSelection();
    slider(tintable);
    if (!tintable && hasHue()) applyHue(0);
    applyItem(countitem, Apply::Shown);
    browseButton(true);
}

void InstatiateArrangItems::PreviousItem() {
    HueSet();
    gamesounds::click(kSoundBrowse);
    if (arrangmentObjects.empty()) return;
    countitem = countitem - 1 < 0 ? static_cast<int>(arrangmentObjects.size()) - 1 : countitem - 1;
    CheckName();
    const Elements* e = shown();
    bool tintable = e->Hue && e->buyedObject == 1 && countitem == storedSelection();
    slider(tintable);
    if (!tintable && hasHue()) applyHue(0);
    applyItem(countitem, Apply::Shown);
    // Browsed to from either side, an item offered for a video is offered for the video only.
    browseButton(true);
}

void InstatiateArrangItems::CheckName() {
    if (const Elements* e = shown(); e && arrang()) arrang()->DisplayNameOfAssets(e->nameofElement);
}

// --- buying and selecting ----------------------------------------------------------------

void InstatiateArrangItems::resetOther(const char* name) {
    InstatiateArrangItems* c = find(5, name);
    if (!c) return;
    c->SelectObjectDirectFromCode(0, true);
    c->SetDefault();
}

void InstatiateArrangItems::outfitExclusivity() {
    const std::string& n = NameSwitch;
    if (n == "special") {
        if (arrang()) arrang()->SetIsSpecial(true);
        else ISSPECIAL = true;
        resetOther("glasses");
        resetOther("hats");
        resetOther("cloth");
    } else if (n == "cloth" || n == "hats" || n == "glasses") {
        if (arrang()) arrang()->SetIsSpecial(false);
        else ISSPECIAL = false;
        resetOther("special");
    }
}

void InstatiateArrangItems::BuyObject() {
    gamesounds::click(kSoundBuy);
    Elements* e = at(countitem);
    if (!e) return;
    // Not for sale: the video is the only way to it.
    if (videoOnly(*e)) {
        button("watchvideo");
        price(0, false);
        return;
    }
    const bool tutorial = ArrangManager::ISTUTORIAL;
    if (!tutorial && CoinManager::coins < e->price) {
        gamesounds::click(kSoundNoCoins);
        if (arrang()) arrang()->GoToShopFromArrangment();
        return;
    }
    // The item and its price in one commit: a kill never keeps one without the other.
    auto purchase = PlayerPrefs::Batch();
    outfitExclusivity();
    if (tutorial && arrang()) {
        if (NameSwitch == "eyes" || NameSwitch == "fur") arrang()->hideTutorialCategory(NameSwitch);
    }
    PlayerPrefs::SetInt(key(), countitem);
    e->buyedObject = 1;
    PlayerPrefs::SetInt(ownKey(countitem), 1);
    PlayerPrefs::Save();
    button("selected");
    price(0, false);
    if (!tutorial && CoinManager::instance) CoinManager::instance->RemoveCoins(e->price);
    if (e->Hue) {
        slider(true);
        sliderValue(0);
    }
}

void InstatiateArrangItems::SelectObject() {
    outfitExclusivity();
    gamesounds::click(kSoundSelect);
    button("selected");
    price(0, false);
    PlayerPrefs::SetInt(key(), countitem);
    if (const Elements* e = shown(); e && e->Hue) slider(true);
    sliderValue(0);
    PlayerPrefs::Save();
}

void InstatiateArrangItems::SelectObjectDirectFromCode(int i, bool z) {
    TempSave = PlayerPrefs::GetInt(key(), 0);
    selectShown(i, z);
}

void InstatiateArrangItems::selectShown(int i, bool store) {
    button("selected");
    price(0, false);
    sliderValue(0);
    if (store) {
        PlayerPrefs::SetInt(key(), i);
        PlayerPrefs::Save();
    }
    SelectObjectDirect(i);
}

void InstatiateArrangItems::SelectObjectDirect(int i) {
    if (!at(i)) return;
    applyItem(i, Apply::Direct);
    if (NameSwitch == "cloth" && delayClothes) {
        delayClothes = false;
        Invoke("delayClothesDirect", 0.15f);
    }
}

void InstatiateArrangItems::delayClothesDirect() {
    if (arrangmentObjects.empty()) return;
    countitem = countitem + 1 >= static_cast<int>(arrangmentObjects.size()) ? 0 : countitem + 1;
    CheckName();
    applyItem(countitem, Apply::Shown);
    browseButton(true);
}

// --- grants from rewards and promotions ----------------------------------------------------

void InstatiateArrangItems::GetOnLevelAsset(int i) {
    Elements* e = at(i);
    if (!e) return;
    PlayerPrefs::SetInt(key(), i);
    e->buyedObject = 1;
    PlayerPrefs::SetInt(ownKey(i), 1);
    PlayerPrefs::Save();
    button("selected");
    price(0, false);
    SelectForRoullet(i, false);
}

void InstatiateArrangItems::SelectForRoullet(int i, bool z) {
    TempSave = PlayerPrefs::GetInt(key(), 0);
    outfitExclusivity();
    selectShown(i, z);
}

void InstatiateArrangItems::GetOnlyWithoutSet(int i) {
    Elements* e = at(i);
    if (!e) return;
    e->buyedObject = 1;
    PlayerPrefs::SetInt(ownKey(i), 1);
    PlayerPrefs::Save();
}

void InstatiateArrangItems::SavePrefs() {
    // One flush for the category: an item won or bought is committed with whatever its caller
    // wrote beside it (the coins, a reward card's paid mark), never after part of the category.
    for (size_t i = 0; i < arrangmentObjects.size(); ++i)
        PlayerPrefs::SetInt(ownKey(static_cast<int>(i)), arrangmentObjects[i].buyedObject);
    PlayerPrefs::Save();
}

void InstatiateArrangItems::Register(ClassBuilder<InstatiateArrangItems>& b) {
    b.field("arrangmentObjects", &InstatiateArrangItems::arrangmentObjects);
    b.field("NameSwitch", &InstatiateArrangItems::NameSwitch);
    b.field("countitem", &InstatiateArrangItems::countitem);
    b.field("Room", &InstatiateArrangItems::Room);
    b.field("item", &InstatiateArrangItems::item);
    b.field("Anchor", &InstatiateArrangItems::Anchor);
    b.field("AnchorBig", &InstatiateArrangItems::AnchorBig);
    b.field("HueIfHave", &InstatiateArrangItems::HueIfHave);
    b.field("ValueOfHue", &InstatiateArrangItems::ValueOfHue);
    b.field("Values", &InstatiateArrangItems::Values);
    b.field("TempSave", &InstatiateArrangItems::TempSave);
    b.staticField("ISSPECIAL", &InstatiateArrangItems::ISSPECIAL);
    b.staticField("countItemFur", &InstatiateArrangItems::countItemFur);
    b.staticField("SelectedClas", &InstatiateArrangItems::SelectedClas);
    b.op("SetDefault", &InstatiateArrangItems::SetDefault);
    b.op("SetDefaultDirect", &InstatiateArrangItems::SetDefaultDirect);
    b.op("HueGet", &InstatiateArrangItems::HueGet);
    b.op("HueSet", &InstatiateArrangItems::HueSet);
    b.op("NextItem", &InstatiateArrangItems::NextItem);
    b.op("PreviousItem", &InstatiateArrangItems::PreviousItem);
    b.op("CheckName", &InstatiateArrangItems::CheckName);
    b.op("BuyObject", &InstatiateArrangItems::BuyObject);
    b.op("SelectObject", &InstatiateArrangItems::SelectObject);
    b.op("SelectObjectDirectFromCode", &InstatiateArrangItems::SelectObjectDirectFromCode);
    b.op("SelectObjectDirect", &InstatiateArrangItems::SelectObjectDirect);
    b.op("delayClothesDirect", &InstatiateArrangItems::delayClothesDirect);
    b.op("GetOnLevelAsset", &InstatiateArrangItems::GetOnLevelAsset);
    b.op("SelectForRoullet", &InstatiateArrangItems::SelectForRoullet);
    b.op("GetOnlyWithoutSet", &InstatiateArrangItems::GetOnlyWithoutSet);
    b.op("SavePrefs", &InstatiateArrangItems::SavePrefs);
    b.reset([] {
        instance = nullptr;
        ISSPECIAL = false;
        countItemFur = 0;
        SelectedClas.clear();
    });
}

ZUZU_REGISTER_COMPONENT(InstatiateArrangItems)
