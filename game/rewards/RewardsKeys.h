#pragma once
// The store keys of the reward panels: the rating answer and the promotion gifts' taken marks
// (which the home screen clears at every new promotion cycle). The daily reward's date is the
// house's "RewardDate" (game/home/HomeKeys.h). Values as saves hold them.
#include <string_view>

namespace keys {

inline constexpr std::string_view kRateIt = "RateIt";                  // int: 1 the rating panel was answered
inline constexpr std::string_view kFoodAlreadyGot = "foodalreadygot";  // int: 1 the food offer was taken this cycle
inline constexpr std::string_view kPotionAlreadyGot =
    "potionalreadygot";  // int: 1 the potion offer was taken this cycle

inline constexpr std::string_view kRewardsKeys[] = {kRateIt, kFoodAlreadyGot, kPotionAlreadyGot};

}  // namespace keys
