#pragma once
// One offer of the promotions screen, on each offer template: a wardrobe item ("cloth" or
// "special"), a soap, a food pack or a potion, bought with coins or, for the soap, food and
// potion offers while a rewarded video is ready, for a video. A food or potion offer is single
// use per promotion cycle: its taken mark ("foodalreadygot", "potionalreadygot") is set only
// once the coins are spent or the video's reward has arrived, so a refused or failed payment
// leaves the offer up.
//
// Its buttons: [0] the coin button, [1] the video button (food, potion and soap offers). Their
// parent is the offer itself, hidden once the offer is taken; `TakenMark` shows then.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class PromoCard : public engine::Component {
public:
    int price = 100;                           // coins
    std::vector<engine::GameObject*> buttons;  // [0] coins, [1] video
    std::string what = "food";                 // "cloth", "special", "soap", "food" or "potion"
    int which = 0;                             // wardrobe item, soap offer index or food index
    float order = 0;                           // entrance delay, seconds: (sibling position + 1) × 0.15
    engine::GameObject* TakenMark = nullptr;   // shown in place of a taken offer (may be null)

    void CheckButtonState();
    void Click();
    void EnableAnim();

    // Whether the wardrobe item of a "cloth" or "special" offer is owned (false for other kinds).
    static bool wardrobeItemOwned(const std::string& what, int which);

    void Start() override;
    void OnEnable() override;
    static void Register(engine::ClassBuilder<PromoCard>& b);

private:
    // The taken mark's key of a soap, food or potion offer; empty for the wardrobe kinds.
    std::string takenKey() const;
};
