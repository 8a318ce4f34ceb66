#pragma once
// Room navigation. This first cut holds the room index and the two flags the clock reads; the
// rooms and their entries are added with the house.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class RoomManager : public engine::Component {
public:
    static inline RoomManager* instance = nullptr;
    // 0 living room, 1 kitchen, 2 toilet room, 3 bedroom, 4 make-up room, 5 wardrobe.
    static inline int RoomCount = 0;
    static inline bool isintoilet = false;      // the automatic toilet visit runs
    static inline bool isinbathorsink = false;  // the shower or sink refills the toilet meter

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<RoomManager>& b);
};
