#pragma once
// The draw-lines puzzle's own store keys. Each level's unlock key is its 0-based index in
// decimal digits followed by kLevelUnlockedSuffix ("8LevelUnlocked" for level 8).
#include <string>
#include <string_view>

namespace keys {

inline constexpr std::string_view kLevelUnlockedSuffix = "LevelUnlocked";  // int: 1 = playable
inline constexpr std::string_view kBrojLevela = "BrojLevela";  // int: the level last started by continue or restart

inline std::string levelUnlocked(int level) { return std::to_string(level) + std::string(kLevelUnlockedSuffix); }

inline constexpr std::string_view kDrawLinesKeys[] = {kBrojLevela};

// A level's unlock key: decimal digits, then the suffix.
inline bool isLevelUnlockedKey(std::string_view key) {
    if (key.size() <= kLevelUnlockedSuffix.size() || !key.ends_with(kLevelUnlockedSuffix)) return false;
    for (char ch : key.substr(0, key.size() - kLevelUnlockedSuffix.size()))
        if (ch < '0' || ch > '9') return false;
    return true;
}

}  // namespace keys
