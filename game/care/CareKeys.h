#pragma once
// The store keys of care: the pantry's food counts, one int a food, under the prefix followed
// by the food's name ("Foodfood3"). Values as saves hold them (see game/core/CoreKeys.h).
#include <string_view>

namespace keys {

inline constexpr std::string_view kFoodCountPrefix = "Food";

// Keys made of a prefix and a name; every key the game writes is a named key or starts with one
// of these.
inline constexpr std::string_view kCareKeyPrefixes[] = {kFoodCountPrefix};

}  // namespace keys
