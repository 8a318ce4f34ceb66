#pragma once
// The home screen's controller. This first cut holds what the meters and clock need: the
// tutorial flag, decided from "firstlaunchh" when the component is created, and the two colours
// of the meter labels. The HUD, panels and back key are added with the home screen.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ArrangManager : public engine::Component {
public:
    static inline ArrangManager* instance = nullptr;
    static inline bool ISTUTORIAL = false;   // the first-launch tutorial runs
    static inline float timetoreset = 0;     // seconds since the value labels were shown
    static inline bool IsPlayInside = false;

    std::vector<engine::Color> ColorForText;  // [0] label shown, [1] label hidden
    engine::GameObject* SkipTutorialButton = nullptr;

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<ArrangManager>& b);
};
