#pragma once
namespace engine {
class GameObject;
}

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
    static inline bool cleaningTeeth = false;  // the sink is open (SinkManager::IamCleaning)

    // True while the house holds still: a modal panel shown (ModalPanel), another scene over the
    // house, or the pet on the toilet (what ArrangManager::CheckPanels answers).
    static bool panelsOpen();
    // Whether the level manager's birthday set is shown: the level manager above hands in how it
    // is asked when its code is loaded; without it there is no birthday.
    static inline engine::GameObject* (*birthdaySetHook)() = nullptr;
    static void setBirthdaySetHook(engine::GameObject* (*hook)()) { birthdaySetHook = hook; }
    static engine::GameObject* birthdaySet() { return birthdaySetHook ? birthdaySetHook() : nullptr; }
    static bool birthdaySetShown();
    // Whether the house's managers are loaded (an ArrangManager): handed in likewise.
    static inline bool (*houseLoadedHook)() = nullptr;
    static void setHouseLoadedHook(bool (*hook)()) { houseLoadedHook = hook; }
    static bool houseLoaded() { return houseLoadedHook && houseLoadedHook(); }
};
