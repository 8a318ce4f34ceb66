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

// The same in the game's code: a state played, faded or weighted on a layer given as a bare
// number (Play("Idle", 2, 0)) holds the call to the layers' order. The base layer is
// AnimatorComponent::kBaseLayer; the others are found by name (CharacterManager::PetLayer,
// layerIndex).
TEST(LayerNames, GameCodeNamesTheAnimatorLayers) {
    // The layer argument: Play's second, CrossFade's third, SetLayerWeight's first.
    static const std::regex byNumber(
        R"(->(Play\([^,()]+(\([^()]*\))?[^,()]*,\s*\d+\s*,|CrossFade(InFixedTime)?\([^,()]+(\([^()]*\))?[^,()]*,[^,()]+,\s*\d+\s*,|SetLayerWeight\(\s*\d+\s*,))");
    std::string found;
    const int files = sources::forEachLine("game", [&](const std::string& file, int n, const std::string& line) {
        if (std::regex_search(line, byNumber)) found += file + ":" + std::to_string(n) + ": " + line + "\n";
    });
    ASSERT_GT(files, 50) << "the game's sources were not found under " << sources::kRoot;
    EXPECT_TRUE(found.empty()) << "layers given by number (AnimatorComponent::kBaseLayer, or the layer's name):\n"
                               << found;
}
