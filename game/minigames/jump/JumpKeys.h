#pragma once
// The jump game's own store key.
#include <string_view>

namespace keys {

inline constexpr std::string_view kJumpGame = "JumpGame";  // int: 1 once the first kick was given

inline constexpr std::string_view kJumpGameKeys[] = {kJumpGame};

}  // namespace keys
