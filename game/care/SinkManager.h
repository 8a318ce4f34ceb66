#pragma once
// The sink scene's manager. For now only the flag the toilet meter reads; the sink itself is
// built with the care rooms.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class SinkManager : public engine::Component {
public:
    static inline SinkManager* instance = nullptr;
    static inline bool IamCleaning = false;  // the sink is open
    static inline int counteroftutsteps = 0;

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<SinkManager>& b);
};
