/*
 * Picks the mini game from the component's flags and, on enabling, handles its count and ad
 * request. OnEnable walks the kCounters table, which ties each flag to a store key and an optional
 * label, and stops at the first flag that is set. A row with a label counts up and asks for an
 * interstitial; a row without one only loads the stored count into gameOverBrojac.
 */
#include "game/services/brojiReklame.h"

#include "engine/core/Math.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/services/Ads.h"
#include "game/services/ServicesKeys.h"

using namespace engine;

namespace {
struct Counter {
    // A pointer to member, so one loop can test a different flag for each row.
    bool brojiReklame::*flag;
    std::string_view key;
    const char* label;  // interstitial label; null: count only
};
// In the order the flags are tested.
constexpr Counter kCounters[] = {
    {&brojiReklame::clocks, keys::kAdCounterClocks, "Clocks"},
    {&brojiReklame::circles, keys::kAdCounterCircles, "Circles"},
    {&brojiReklame::bubbles, keys::kAdCounterBubbles, nullptr},
    {&brojiReklame::xOx, keys::kAdCounterXOX, "XOX"},
};
}  // namespace

void brojiReklame::OnEnable() {
    for (const auto& c : kCounters) {
        if (!(this->*c.flag)) continue;
        gameOverBrojac = PlayerPrefs::GetInt(c.key, 0);
        if (c.label) {
            gameOverBrojac = saturatingAdd(gameOverBrojac, 1);
            Ads::ShowInterstitial();
            Ads::FlurryCall2("ShowInterstitial", c.label);
            PlayerPrefs::SetInt(c.key, gameOverBrojac);
            PlayerPrefs::Save();
        }
        return;
    }
}

void brojiReklame::brojacZaReklame() {
    // 2 stays 2 and 3 becomes 0, in the field alone; the stored count is not written here.
    if (gameOverBrojac > 2) gameOverBrojac = 0;
}

void brojiReklame::brojacZaReklameBub() {}

void brojiReklame::Register(ClassBuilder<brojiReklame>& b) {
    b.field("clocks", &brojiReklame::clocks);
    b.field("circles", &brojiReklame::circles);
    b.field("bubbles", &brojiReklame::bubbles);
    b.field("xOx", &brojiReklame::xOx);
    b.field("gameOverBrojac", &brojiReklame::gameOverBrojac);
    b.op("brojacZaReklame", &brojiReklame::brojacZaReklame);
    b.op("brojacZaReklameBub", &brojiReklame::brojacZaReklameBub);
}

ZUZU_REGISTER_COMPONENT(brojiReklame)
