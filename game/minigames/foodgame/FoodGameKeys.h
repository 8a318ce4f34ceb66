#pragma once
// The food sorting game's own store key.
#include <string_view>

namespace keys {

inline constexpr std::string_view kFoodGame = "FoodGame";  // int: 1 once the tutorial hint was followed

inline constexpr std::string_view kFoodGameKeys[] = {kFoodGame};

}  // namespace keys
