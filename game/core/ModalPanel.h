#pragma once
// Marks an object of the house as a modal panel: while it is shown, ArrangManager::CheckPanels
// (HouseState::panelsOpen) reports a panel open and the house's tap handlers hold still. The scene says which objects
// are panels (a ModalPanel among their components), so a new panel is marked where it is made
// rather than in a list kept by hand in code.
//
// Invariant: live_ holds every ModalPanel that has woken (its object was active at least once)
// and is not destroyed. A panel that has never been shown cannot be showing, so one that has
// not woken yet is rightly left out.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ModalPanel : public engine::Component {
public:
    // True while any panel of any loaded scene is shown (active in the hierarchy).
    static bool anyShown();

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<ModalPanel>& b);

private:
    static inline std::vector<ModalPanel*> live_;
};
