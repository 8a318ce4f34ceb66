#pragma once
// The store keys of the house: the last room, the night, the daily reward and what other
// screens leave for it. Values as saves hold them (see game/core/CoreKeys.h).
#include <string_view>

#include "game/core/CoreKeys.h"

namespace keys {

inline constexpr std::string_view kRoomCount = "RoomCount";    // int: last room 0–4
inline constexpr std::string_view kRewardDate = "RewardDate";  // string: short date of the last daily reward
inline constexpr std::string_view kReactionGameOver = "ReactionGameOver";  // int: 1 the bedroom shows a scare
inline constexpr std::string_view kScene = "scene";                        // string: the screen that opened the shop

inline constexpr std::string_view kIsSpecial = "ISSPECIAL";             // int: 1 a costume is worn
inline constexpr std::string_view kWardrobeFaceMakeup = "5facemakeup";  // int: the wardrobe's chosen face make-up

inline constexpr std::string_view kHomeKeys[] = {kRoomCount, kRewardDate, kReactionGameOver,
                                                 kScene,     kIsSpecial,  kWardrobeFaceMakeup};

// The catalogue's keys: a category's stem (its room number and name run together, "0wall",
// "5hats") alone holds the chosen item, followed by an item number its ownership ("0wall3"),
// followed by kHueSuffix its tint ("3bedHUE").
inline constexpr std::string_view kHueSuffix = "HUE";
inline constexpr std::string_view kCatalogueStems[] = {
    "0wall",   "0flor", "0chair",   "0console", "0carpet", "0wallasset",  "1wall",  "1table",   "1fridge", "1window",
    "2wall",   "2flor", "2sink",    "2tube",    "2carpet", "2wallasset",  "3wall",  "3flor",    "3closet", "3bed",
    "3carpet", "5hats", "5glasses", "5eyes",    "5fur",    "5facemakeup", "5cloth", "5special",
};

// Whether a key is one of the catalogue's (a stem, a stem and an item number, a stem and HUE).
constexpr bool isCatalogueKey(std::string_view key) {
    for (std::string_view stem : kCatalogueStems) {
        if (key.substr(0, stem.size()) != stem) continue;
        std::string_view rest = key.substr(stem.size());
        if (rest.empty() || rest == kHueSuffix) return true;
        bool digits = true;
        for (char c : rest) digits = digits && c >= '0' && c <= '9';
        if (digits) return true;
    }
    return false;
}

}  // namespace keys
