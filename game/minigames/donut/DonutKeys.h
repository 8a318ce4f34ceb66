#pragma once
// The donut flight game's own store key.
#include <string_view>

namespace keys {

inline constexpr std::string_view kDonutGame = "DonutGame";  // int: 1 once the first kick was given

inline constexpr std::string_view kDonutGameKeys[] = {kDonutGame};

}  // namespace keys
