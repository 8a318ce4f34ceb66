#pragma once
// The project's own sources read as text, for the tests that hold the code to a rule (includes
// run down the layers, no call by name around the table, one writer per shared flag).
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace sources {

inline const std::filesystem::path kRoot = ZUZU_SOURCE_DIR;

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Calls fn(path relative to the root, line number from 1, line) for every line of every .h and
// .cpp file below root/dir; returns how many files it read.
inline int forEachLine(const std::filesystem::path& dir,
                       const std::function<void(const std::string& file, int n, const std::string& line)>& fn) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / dir)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        const std::string file = std::filesystem::relative(entry.path(), kRoot).string();
        std::istringstream lines(readFile(entry.path()));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) fn(file, n, line);
    }
    return files;
}

}  // namespace sources
