// The animator layers are named in scenario scripts as they are in code (CharacterManager::PetLayer):
// an `anim` that names a layer by number holds the script to the order of the controller's
// layers, so a layer added or moved would silently read another one. A misspelt name fails in the
// runner itself ("has no layer named").
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/SourceFiles.h"

namespace fs = std::filesystem;

TEST(LayerNames, ScenarioScriptsNameTheAnimatorLayers) {
    // `anim PATH Class LAYER` or `anim Class LAYER`, the layer a bare number.
    static const std::regex byNumber(R"((^|\s)anim\s+(\S+\s+){1,2}-?\d+(\s|$))");
    std::string found;
    int scripts = 0;
    for (const char* dir : {"tests", "docs"})
        for (const auto& entry : fs::recursive_directory_iterator(sources::kRoot / dir)) {
            if (entry.path().extension() != ".zz") continue;
            ++scripts;
            std::istringstream lines(sources::readFile(entry.path()));
            std::string line;
            for (int n = 1; std::getline(lines, line); ++n)
                if (line.rfind("#", 0) != 0 && std::regex_search(line, byNumber))
                    found += fs::relative(entry.path(), sources::kRoot).string() + ":" + std::to_string(n) + ": " +
                             line + "\n";
        }
    ASSERT_GT(scripts, 50) << "no scenario scripts found under " << sources::kRoot;
    EXPECT_TRUE(found.empty()) << "layers named by number (name them: \"Base\", \"Feed\", \"Overlay2 Bath\"...):\n"
                               << found;
}
