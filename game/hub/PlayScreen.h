#pragma once
// What the screens of the play side share: the hub, the play room and its two inner rooms each
// keep their own copy of the balance, open the shop over themselves behind a 0.5 s guard, and the
// hub and the play room sell the same sleep potion.
#include <functional>
#include <string_view>

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace playscreen {

inline constexpr int kDefaultCoins = 50;
inline constexpr float kDefaultSleep = 50;
// The sleep meter a potion brings the pet to.
inline constexpr float kPotionSleep = 50;

// "Coins" (default 50), after saving the store as the shop's refresh asks.
int loadCoins();
void showCoins(engine::Text* text, int coins);
void show(engine::GameObject* o, bool on);
// True when `owner`'s scene is the one on top (a shop over it takes the back key first).
bool onTop(const engine::Component& owner);

// The shop over the screen: nothing while `guard` is set; else "scene" = `from`, saved, "Shop"
// loaded additively, and the guard set until the owner's "ClearClickShop" 0.5 s later.
void openShop(engine::Component& owner, bool& guard, std::string_view from);

enum class Potion { Bought, TooFewCoins, AlreadyRested };
// The sleep potion for `price` out of `coins`. A pet already at 50 or more is rested and is sold
// nothing (a potion only ever raises the meter); too few coins buys nothing either. A sale
// writes "Coins" and "sleepvalue" = 50 together in one flush and lowers `coins` by the price.
Potion buyPotion(int& coins, int price);

// The potion panel's answer to its buy button, the same on the hub and in the play room: a
// rested pet is shown `restedNotice` for 2.5 s (the owner's operation "HideRestedNotice" hides
// it), too few coins open the owner's shop, and a sale shows the new balance on `coinsText` and
// closes the panel.
struct PotionPanel {
    engine::GameObject* restedNotice = nullptr;
    engine::Text* coinsText = nullptr;
    std::function<void()> openShop;
    std::function<void()> close;
};
void sellPotion(engine::Component& owner, int& coins, int price, const PotionPanel& panel);

}  // namespace playscreen
