#pragma once
// The bath in the toilet room: a tap opens the bath scene on top of the house.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class OpenBath : public engine::Component {
public:
    static inline OpenBath* instance = nullptr;
    static inline bool click = false;  // set when the bath opens; the bath clears it on closing
    static void setClick(bool v) { click = v; }

    void Click();
    void Awake() override;
    void OnDestroy() override;
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { Click(); }
    static void Register(engine::ClassBuilder<OpenBath>& b);
};
