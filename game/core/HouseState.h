#pragma once
// What the house knows that the pet, its meters and the clock beneath it read: whether the
// first-launch tutorial runs, the room the pet is in, whether it is on the toilet, in the bath
// or at the sink. The house's managers own the names (ArrangManager::ISTUTORIAL,
// RoomManager::RoomCount, isintoilet, isinbathorsink: what scripts and saves say) and are the
// only writers; those names are these same variables, so the layers beneath read them without
// including the house.
struct HouseState {
    static inline bool tutorial = false;
    static inline int room = 0;  // 0 living room, 1 kitchen, 2 toilet room, 3 bedroom, 4 make-up room, 5 wardrobe
    static inline bool inToilet = false;
    static inline bool inBathOrSink = false;
};
