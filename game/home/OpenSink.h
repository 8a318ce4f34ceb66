#pragma once
// The sink in the toilet room: a tap opens the sink scene on top of the house.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class OpenSink : public engine::Component {
public:
    static inline OpenSink* instance = nullptr;
    bool click = false;  // double-tap guard, cleared 0.5 s after opening

    void Click();
    void ClearClick() { click = false; }
    void Awake() override;
    void OnDestroy() override;
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { Click(); }
    static void Register(engine::ClassBuilder<OpenSink>& b);
};
