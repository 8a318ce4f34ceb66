#pragma once
// The store keys of the pet-care core: the need meters, experience and level, the clock, the
// start-up flags and the pet. The values are what saves already hold: changing one loses the
// player's data unless the save is migrated with it. Other subsystems' keys stand in their own
// headers (game/home/HomeKeys.h, game/services/ServicesKeys.h, game/voice/VoiceKeys.h); a test
// runs a scripted session and fails on any key written that none of them names.
#include <string_view>

#include "game/services/ServicesKeys.h"

namespace keys {

// The five need meters, floats 0–100.
inline constexpr std::string_view kHappy = "happyvalue";
inline constexpr std::string_view kKitchen = "kitchenvalue";  // hunger (100 = fed)
inline constexpr std::string_view kWc = "wcvalue";            // toilet (100 = relieved)
inline constexpr std::string_view kSleep = "sleepvalue";      // sleep (100 = rested)
inline constexpr std::string_view kBeauty = "beautyvalue";
inline constexpr std::string_view kMeters[] = {kHappy, kKitchen, kWc, kSleep, kBeauty};

inline constexpr std::string_view kIsBrushTeeth = "isBrushTeeth";  // int: 1 teeth clean
inline constexpr std::string_view kIsDirty = "IsDirty";            // int: 1 dirty after the toilet

inline constexpr std::string_view kXplvl = "Xplvl";                    // float: experience toward the next level
inline constexpr std::string_view kLevel = "level";                    // int, from 1
inline constexpr std::string_view kGiftCards = "giftCards";            // int: 1 after a level-up
inline constexpr std::string_view kLevelUpPending = "levelUpPending";  // int: 1 a birthday owes its level
inline constexpr std::string_view kCardsOwed = "levelCardsOwed";       // int: the level-up's cards not paid, a bit each
inline constexpr std::string_view kGiftSpinOwed = "giftSpinOwed";  // int: 1 a "Gift" video's spin waits for the house

inline constexpr std::string_view kFirstTimeEnter = "firsttimeenter";  // int: 1 after the first real entry
inline constexpr std::string_view kSysString = "sysString";            // string: the last-seen time

inline constexpr std::string_view kTempTimeToPet = "temptimetopet";          // float: seconds of the temporary pet
inline constexpr std::string_view kAlreadyTempChar = "AlreadyTempChar";      // int
inline constexpr std::string_view kPetFirstBuy = "petfirstbuy";              // int: 1 after the first pet bought
inline constexpr std::string_view kFirstTimeToSetPet = "firsttimetosetpet";  // int, written by nothing
inline constexpr std::string_view kBigChar = "BigChar";                      // int: 1 grown up

inline constexpr std::string_view kName = "Name";          // string: the pet's name
inline constexpr std::string_view kGender = "gender";      // int: the player's pick at start-up
inline constexpr std::string_view kAgeYears = "ageyears";  // int: the player's age at start-up

// Put to bed: the pet and its clock read them, the house writes them.
inline constexpr std::string_view kIsSleep = "issleep";                  // int: 1 the light is off, the pet asleep
inline constexpr std::string_view kGoToToiletSleep = "gototoiletsleep";  // int: 1 put to bed needing the toilet

// The companion chosen to live in the house (the catch room writes it, the roster reads it).
inline constexpr std::string_view kSelectedPet = "SelectedPet";  // int: 0 none, n the n-th companion

inline constexpr std::string_view kCoreKeys[] = {
    kHappy,           kKitchen,        kWc,
    kSleep,           kBeauty,         kIsBrushTeeth,
    kIsDirty,         kXplvl,          kLevel,
    kGiftCards,       kLevelUpPending, kIsSleep,
    kFirstTimeEnter,  kSysString,      kTempTimeToPet,
    kAlreadyTempChar, kPetFirstBuy,    kFirstTimeToSetPet,
    kBigChar,         kName,           kGender,
    kAgeYears,        kCardsOwed,      kGiftSpinOwed,
    kGoToToiletSleep, kSelectedPet,
};

}  // namespace keys
