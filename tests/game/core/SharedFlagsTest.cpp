// The house's shared flags have one writer each: ISTUTORIAL, Issleeping, RoomCount and
// isintoilet are written only inside their setters (and the statics' resets), so that the
// writers their headers name are all there are. A new assignment anywhere in game code fails
// here with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {
namespace fs = std::filesystem;
}  // namespace

TEST(SharedFlags, EachIsWrittenOnlyByItsSetter) {
    const fs::path root = ZUZU_SOURCE_DIR;
    // An assignment (not a comparison) to one of the flags.
    static const std::regex write(R"(\b(ISTUTORIAL|Issleeping|RoomCount|isintoilet)\s*=[^=])");
    // Where they may be written: the setter's one-line body and the declaration.
    static const std::regex allowed(R"(::set\w+\(.*\)\s*\{|static inline)");
    std::string found;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        bool inReset = false;  // the statics' reset of a Register, which starts a fresh process
        for (int n = 1; std::getline(in, line); ++n) {
            if (line.find("b.reset(") != std::string::npos) inReset = true;
            if (!inReset && std::regex_search(line, write) && !std::regex_search(line, allowed))
                found += fs::relative(entry.path(), root).string() + ":" + std::to_string(n) + ": " + line + "\n";
            if (inReset && line.find("});") != std::string::npos) inReset = false;
        }
    }
    EXPECT_GT(files, 20) << "the game's sources were not found under " << root;
    EXPECT_TRUE(found.empty()) << "shared flags written outside their setters (ArrangManager::setTutorial, "
                                  "CharacterManager::setSleeping, RoomManager::setRoomCount, RoomManager::setInToilet):\n"
                               << found;
}
