#pragma once
// One stored value and the map of them, shared by the store and its file. A key holds exactly
// one of the three types the game saves: 32-bit signed int, 32-bit IEEE float, text.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;
using StoreValueMap = std::map<std::string, StoreValue, std::less<>>;

}  // namespace engine
