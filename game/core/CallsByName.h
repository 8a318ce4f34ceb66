#pragma once
// Calls by name from game code, checked. Game code reaches another part by class and operation
// name only where that part is not built into the game yet; a class that is always linked in
// is called directly (through its `instance`, or engine::FirstInstance<T>), so the compiler
// checks those calls.
//
// Every name called by name stands once in kOpsByName. A call site writes its target as
// "Class.Op", and that text must be a row of kOpsByName or the build fails: the check runs at
// compile time. A test holds every row (and the owners of the video rewards) against the
// registry, so a rename or a typo on either side fails that test rather than a player's run.
//
// kNotYetBuilt is the list of the names that later stages of the game build. A call of one of
// them that finds it unregistered is skipped; the first such skip of a process logs the whole
// list once, so that every room entry does not log the same expected misses and a real
// breakage (a name off that list) stands out in the log as a warning. The test fails for a
// listed name once it is registered, so the list shrinks as the stages land.
//
// Errors: nothing throws. Every miss other than a listed name (unknown class or operation, no
// live instance, wrong arguments, an operation that threw) is logged with the caller's
// `source` (engine/native/CallByName.h).
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/core/Value.h"

struct OpName {
    std::string_view cls;
    std::string_view op;
};

// Every (class, operation) that game code calls by name.
inline constexpr OpName kOpsByName[] = {
    // The reward panels of the house.
    {"ArrangManager", "CheckPotionHud"},
    {"ArrangManager", "CheckPromo"},
    {"ArrangManager", "DailyReward"},
    {"ArrangManager", "EDPanelRoulleteWatchVideo"},
    {"ArrangManager", "RatePanelOC"},
    // The arrangement mode and the wardrobe.
    {"ArrangManager", "EnterClothRoom"},
    {"ArrangManager", "ExitClothRoom"},
    {"ArrangManager", "HueSet"},
    {"ArrangManager", "ResetArrangmentButtons"},
    {"ArrangManager", "CheckDefaultAsset"},
    {"ArrangManager", "GoToShopFromArrangment"},
    // The make-up studio.
    {"MakeUpManager", "OnEnableEvent"},
    {"MakeUpManager", "SetCollider"},
    // The kitchen's food.
    {"FoodManager", "CheckFood"},
    // Screens on top of the house that show the coin balance.
    {"ShopManager", "RefreshText"},
    {"PromotionMenager", "RefreshCoinDisplay"},
};

// The names that later stages build: each is a row of kOpsByName or the owner of a video reward
// (Ads::rewardTable()). One table, so that a stage that lands takes its rows out in one place.
inline constexpr OpName kNotYetBuilt[] = {
    {"ArrangManager", "CheckPotionHud"},
    {"ArrangManager", "CheckPromo"},
    {"ArrangManager", "DailyReward"},
    {"ArrangManager", "EDPanelRoulleteWatchVideo"},
    {"ArrangManager", "RatePanelOC"},
    {"ArrangManager", "ClickOnPotion"},
    {"ArrangManager", "EnterClothRoom"},
    {"ArrangManager", "ExitClothRoom"},
    {"ArrangManager", "HueSet"},
    {"ArrangManager", "ResetArrangmentButtons"},
    {"ArrangManager", "CheckDefaultAsset"},
    {"ArrangManager", "GoToShopFromArrangment"},
    {"LevelManager", "DoubleITCoins"},
    {"MakeUpManager", "OnEnableEvent"},
    {"MakeUpManager", "SetCollider"},
    {"MakeUpManager", "ContinueVideo"},
    {"FoodManager", "CheckFood"},
    {"FoodManager", "AddFoodDirect"},
    {"ShopManager", "RefreshText"},
    {"PromotionMenager", "RefreshCoinDisplay"},
    {"PromotionMenager", "GetRewardWatchVideo"},
    {"RabbitManager", "ContinueVideo"},
    {"JumpManager", "ContinueVideo"},
    {"SnakeManager", "ContinueVideo"},
    {"DonutManager", "ContinueVideo"},
    {"FoodGameManager", "ContinueVideo"},
    {"DajPare", "Odgledano"},
    {"dodaj", "Odgledano"},
    {"MainMenu", "Odgledano"},
};

// A "Class.Op" that stands in kOpsByName. Built at compile time only: any other text is a
// compile error that points at the call site.
class CheckedOp {
public:
    consteval CheckedOp(const char* qualified) : name_{} {
        const std::string_view q(qualified);
        const size_t dot = q.find('.');
        for (const OpName& n : kOpsByName)
            if (dot != std::string_view::npos && n.cls == q.substr(0, dot) && n.op == q.substr(dot + 1)) {
                name_ = n;
                return;
            }
        throw "not a row of kOpsByName (game/core/CallsByName.h): add it there, or call the class directly";
    }
    const OpName& name() const { return name_; }

private:
    OpName name_;
};

// Calls target on the first live instance of its class; `source` names the caller in the log.
void callByName(CheckedOp target, std::initializer_list<engine::Value> args, std::string_view source);
// The same for a name that comes from data (the video rewards' owners), checked by the test.
void callByName(std::string_view cls, std::string_view op, std::span<const engine::Value> args, std::string_view source);

bool notYetBuilt(std::string_view cls, std::string_view op);
