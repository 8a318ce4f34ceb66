#pragma once
// The store keys of the house: the last room, the night, the daily reward and what other
// screens leave for it. Values as saves hold them (see game/core/CoreKeys.h).
#include <string_view>

namespace keys {

inline constexpr std::string_view kRoomCount = "RoomCount";              // int: last room 0–4
inline constexpr std::string_view kRewardDate = "RewardDate";            // string: short date of the last daily reward
inline constexpr std::string_view kReactionGameOver = "ReactionGameOver";  // int: 1 the bedroom shows a scare
inline constexpr std::string_view kIsSleep = "issleep";                  // int: 1 the light is off, the pet asleep
inline constexpr std::string_view kGoToToiletSleep = "gototoiletsleep";  // int: 1 put to bed needing the toilet
inline constexpr std::string_view kScene = "scene";                      // string: the screen that opened the shop

inline constexpr std::string_view kHomeKeys[] = {kRoomCount, kRewardDate, kReactionGameOver,
                                                 kIsSleep,   kGoToToiletSleep, kScene};

}  // namespace keys
