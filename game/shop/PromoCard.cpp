#include "game/shop/PromoCard.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/bath/BathKeys.h"
#include "game/care/FoodManager.h"
#include "game/decorating/InstatiateArrangItems.h"
#include "game/home/ArrangManager.h"
#include "game/rewards/RewardsKeys.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"
#include "game/shop/PromotionMenager.h"
#include "game/shop/ShopKeys.h"

using namespace engine;

namespace {

constexpr float kEntranceStep = 0.15f;  // seconds between the offers' entrances
constexpr UiSound kPaid = UiSound::Click;
// The wardrobe's catalogue groups of the two wardrobe kinds (ClothRoomAssets).
constexpr int kClothGroup = 5;
constexpr int kSpecialGroup = 6;

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// An index past the end gives null, which show accepts, so a card may have fewer than two buttons.
GameObject* button(const std::vector<GameObject*>& b, size_t i) { return i < b.size() ? b[i] : nullptr; }

void grantWardrobeItem(int group, int which) {
    ArrangManager* arrang = ArrangManager::instance;
    if (arrang && group < static_cast<int>(arrang->ClothRoomAssets.size()) && arrang->ClothRoomAssets[group]) {
        arrang->ClothRoomAssets[group]->GetOnlyWithoutSet(which);
        return;
    }
    // Without the house's catalogue the ownership is stored as the catalogue stores it.
    PlayerPrefs::SetInt(
        std::string(group == kSpecialGroup ? keys::kSpecialPrefix : keys::kClothPrefix) + std::to_string(which), 1);
    PlayerPrefs::Save();
}

}  // namespace

bool PromoCard::wardrobeItemOwned(const std::string& what, int which) {
    if (what == "cloth") return PlayerPrefs::GetInt(std::string(keys::kClothPrefix) + std::to_string(which), 0) == 1;
    if (what == "special")
        return PlayerPrefs::GetInt(std::string(keys::kSpecialPrefix) + std::to_string(which), 0) == 1;
    return false;
}

// Soap has a key for each item, numbered from 1, so which 0 maps to number 1. Food and potion have
// one key per kind, whatever which is.
std::string PromoCard::takenKey() const {
    if (what == "soap") return keys::soapOwnedKey(which + 1);
    if (what == "food") return std::string(keys::kFoodAlreadyGot);
    if (what == "potion") return std::string(keys::kPotionAlreadyGot);
    return {};
}

void PromoCard::Start() {
    // The offers come in one after the other, in their order in the case.
    GameObject* parent = gameObject()->parent();
    int position = 0;
    if (parent)
        for (size_t i = 0; i < parent->children().size(); ++i)
            if (parent->children()[i].get() == gameObject()) position = static_cast<int>(i);
    // The first child waits one step too: position 0 gives 0.15 s and position 2 gives 0.45 s. A
    // card without a parent counts as position 0.
    order = (position + 1) * kEntranceStep;
    Invoke("EnableAnim", order);
}

void PromoCard::EnableAnim() {
    if (auto* a = gameObject()->GetComponent<AnimatorComponent>())
        a->Play("EnterPromo", AnimatorComponent::kBaseLayer, 0);
}

void PromoCard::OnEnable() { CheckButtonState(); }

void PromoCard::CheckButtonState() {
    GameObject* coin = button(buttons, 0);
    GameObject* video = button(buttons, 1);
    if (what == "special" || what == "cloth") {
        show(coin, !wardrobeItemOwned(what, which));
        show(video, false);
        show(TakenMark, wardrobeItemOwned(what, which));
        return;
    }
    // The buttons' parent is hidden as a whole once the offer is taken, so both buttons are
    // expected to share it.
    GameObject* offer = coin ? coin->parent() : (video ? video->parent() : nullptr);
    const bool taken = PlayerPrefs::GetInt(takenKey(), 0) == 1;
    show(TakenMark, taken);
    if (taken) {
        show(offer, false);
        return;
    }
    show(offer, true);
    // One way to pay at a time, matching the branch Click takes on the same flag.
    show(video, Ads::IHaveWW);
    show(coin, !Ads::IHaveWW);
}

void PromoCard::Click() {
    // An offer and its price in one commit: a kill never keeps one without the other.
    auto purchase = PlayerPrefs::Batch();
    auto paid = [&] {
        PromotionMenager::pay(price);
        if (PromotionMenager* p = PromotionMenager::instance) p->RefreshCoinDisplay();
        CheckButtonState();
        gamesounds::click(kPaid);
    };
    auto tooFew = [&] { return PromotionMenager::coins < price; };
    auto toShop = [] {
        if (PromotionMenager* p = PromotionMenager::instance) p->GoToShop();
    };
    if (what == "special" || what == "cloth") {
        PlayerPrefs::SetString(keys::kWhatPromotion, "special");
        PlayerPrefs::SetInt(keys::kWhitchPromotion, which);
        PlayerPrefs::Save();
        if (wardrobeItemOwned(what, which)) return;
        if (tooFew()) return toShop();
        grantWardrobeItem(what == "special" ? kSpecialGroup : kClothGroup, which);
        paid();
        return;
    }
    const bool soap = what == "soap";
    if (!soap && what != "food" && what != "potion") {
        log::error("PromoCard.Click: an offer of unknown kind \"", what, "\" on ", gameObject()->path());
        return;
    }
    if (PlayerPrefs::GetInt(takenKey(), 0) == 1) return;  // taken in this cycle already
    PlayerPrefs::SetString(keys::kWhatPromotion, what);
    PlayerPrefs::SetInt(keys::kWhitchPromotion, soap ? which + 1 : which);
    PlayerPrefs::Save();
    if (Ads::IHaveWW) {
        // The offer is taken when the video's reward arrives (PromotionMenager.GetRewardWatchVideo).
        if (PromotionMenager* p = PromotionMenager::instance) p->WatchVideo();
        return;
    }
    if (tooFew()) return toShop();
    if (what == "food") PromotionMenager::addFoodPack();
    else if (what == "potion" && FoodManager::instance) FoodManager::instance->AddFoodDirect(which);
    PlayerPrefs::SetInt(takenKey(), 1);
    PlayerPrefs::Save();
    paid();
}

void PromoCard::Register(ClassBuilder<PromoCard>& b) {
    b.field("price", &PromoCard::price);
    b.field("buttons", &PromoCard::buttons);
    b.field("what", &PromoCard::what);
    b.field("which", &PromoCard::which);
    b.field("order", &PromoCard::order);
    b.field("TakenMark", &PromoCard::TakenMark);
    b.op("CheckButtonState", &PromoCard::CheckButtonState);
    b.op("Click", &PromoCard::Click);
    b.op("EnableAnim", &PromoCard::EnableAnim);
}

ZUZU_REGISTER_COMPONENT(PromoCard)
