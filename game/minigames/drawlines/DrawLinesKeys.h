#pragma once
// The draw-lines puzzle's own store keys. Each level's unlock key is its 0-based index in
// decimal digits followed by kLevelUnlockedSuffix ("8LevelUnlocked" for level 8).
#include <string>
#include <string_view>

namespace keys {

inline constexpr std::string_view kLevelUnlockedSuffix = "LevelUnlocked";  // int: 1 = playable
inline constexpr std::string_view kBrojLevela = "BrojLevela";  // int: the level last started by continue or restart

inline std::string levelUnlocked(int level) { return std::to_string(level) + std::string(kLevelUnlockedSuffix); }

}  // namespace keys
