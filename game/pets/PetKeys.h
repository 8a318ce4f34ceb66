#pragma once
// The store key of the companion pets that the house reads. The catch room, where companions
// are won and chosen, writes it too; the value is what saves already hold.
#include <string_view>

namespace keys {

inline constexpr std::string_view kSelectedPet = "SelectedPet";  // int: 0 none, n the n-th companion

inline constexpr std::string_view kPetKeys[] = {kSelectedPet};

}  // namespace keys
