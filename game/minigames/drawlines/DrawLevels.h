#pragma once
// The puzzle's 32 levels as content (content/drawlines/levels.json): each names its grid size,
// its seconds and its pairs of dots (dot name and the two cell numbers, 1..N²).
#include <filesystem>
#include <string>
#include <vector>

struct DotPair {
    std::string dot;  // "DotBlue", "DotGreen", "DotLBlue", "DotRed", "DotOrange" or "DotWhite"
    int a = 0;
    int b = 0;
};

struct DrawLevel {
    int size = 3;    // N of the N×N grid
    int timer = 30;  // seconds allowed
    std::vector<DotPair> dots;
};

namespace drawlevels {

inline constexpr int kLevelCount = 32;
inline constexpr int kPerSize = 8;
// The grids the board has.
inline constexpr int kSmallestGrid = 3;
inline constexpr int kLargestGrid = 6;
// A level's seconds at most (an hour).
inline constexpr int kLongestTimer = 3600;

// The grid size levels of index `level` use: 3 for 0-7, 4 for 8-15, 5 for 16-23, 6 for 24-31.
int sizeOf(int level);
// The line colour (0 blue, 1 green, 2 red, 3 orange, 4 white) a dot's name draws, or -1.
int colourOfDot(const std::string& dot);
// Reads the levels; an unreadable file gives none (and says why in the log). A level that is
// not one the board can show (a grid it lacks, no seconds, a value of the wrong type) is
// dropped with a log line, and so is a pair of dots of an unknown colour or off its grid:
// the file is content, and a mistake in it must not stop the game.
std::vector<DrawLevel> load(const std::filesystem::path& file);

}  // namespace drawlevels
