#pragma once
// The store keys the run frame writes besides the shared balance ("Coins", game/services).
#include <string_view>

namespace keys {

inline constexpr std::string_view kShopOpenedFrom = "scene";  // string: the screen that opened the shop

inline constexpr std::string_view kRunFrameKeys[] = {kShopOpenedFrom};

}  // namespace keys
