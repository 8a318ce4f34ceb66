#pragma once
// One stored value and the map of them, shared by the store and its file. A key holds exactly
// one of the three types the game saves: 32-bit signed int, 32-bit IEEE float, text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;
// Hashed, not ordered: the game reads some keys every frame, and in a tree of a few hundred keys
// sharing long prefixes ("RentalEnd01", "RentalEnd02") each read compared a dozen of them. Keys
// hash as views, so a read by string_view makes no string.
struct StoreKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
using StoreValueMap = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;

}  // namespace engine
