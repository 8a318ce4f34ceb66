#pragma once
// The rabbit game's own store key.
#include <string_view>

namespace keys {

inline constexpr std::string_view kRabbitGame = "RabbitGame";  // int: 1 once a good rabbit was caught

inline constexpr std::string_view kRabbitGameKeys[] = {kRabbitGame};

}  // namespace keys
