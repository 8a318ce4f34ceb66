// The house's shared flags have one writer each: ISTUTORIAL, Issleeping, RoomCount and
// isintoilet are written only inside their setters (and the statics' resets), so that the
// writers their headers name are all there are. A new assignment anywhere in game code fails
// here with its file and line.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "tests/support/SourceFiles.h"

TEST(SharedFlags, EachIsWrittenOnlyByItsSetter) {
    // An assignment (not a comparison) to one of the flags.
    static const std::regex write(R"(\b(ISTUTORIAL|Issleeping|RoomCount|isintoilet)\s*=[^=])");
    // Where they may be written: a setter's body (from its definition to the brace that closes
    // it at the start of a line) and the declaration.
    static const std::regex setter(R"(::set\w+\(.*\)\s*\{)");
    static const std::regex allowed(R"(static inline)");
    std::string found;
    bool inReset = false;   // the statics' reset of a Register, which starts a fresh process
    bool inSetter = false;  // the body of a setter, written as a function of its own
    const int files = sources::forEachLine("game", [&](const std::string& file, int n, const std::string& line) {
        if (n == 1) inReset = inSetter = false;
        if (line.find("b.reset(") != std::string::npos) inReset = true;
        if (std::regex_search(line, setter)) inSetter = true;
        if (!inReset && !inSetter && std::regex_search(line, write) && !std::regex_search(line, allowed))
            found += file + ":" + std::to_string(n) + ": " + line + "\n";
        if (inReset && line.find("});") != std::string::npos) inReset = false;
        if (inSetter && (line.starts_with("}") || line.ends_with("}"))) inSetter = false;
    });
    EXPECT_GT(files, 20) << "the game's sources were not found under " << sources::kRoot;
    EXPECT_TRUE(found.empty())
        << "shared flags written outside their setters (ArrangManager::setTutorial, "
           "CharacterManager::setSleeping, RoomManager::setRoomCount, RoomManager::setInToilet):\n"
        << found;
}

// Every shared static of a game class (a `static inline` member other than `instance`) is
// written by its own class's files only; another class changes it through the owner's setter,
// so the writers of each are found in one place. The statics are read from the headers, so a
// new one is covered as soon as it is declared.
TEST(SharedFlags, EveryStaticWrittenFromAnotherClassGoesThroughItsSetter) {
    static const std::regex classLine(R"(^(?:class|struct)\s+(\w+)\b[^;]*$)");
    static const std::regex staticLine(R"(^\s*static\s+inline\s+(?!constexpr)[\w:<>,\s\*&]+?\s+(\w+)\s*(?:=|\{|;))");
    // class -> its statics, and the header (without extension) that declares them.
    std::map<std::string, std::set<std::string>> statics;
    std::map<std::string, std::string> headerOf;
    std::string current;
    sources::forEachLine("game", [&](const std::string& file, int n, const std::string& line) {
        if (n == 1) current.clear();
        if (!file.ends_with(".h")) return;
        std::smatch m;
        if (std::regex_search(line, m, classLine)) current = m[1];
        else if (!current.empty() && std::regex_search(line, m, staticLine) && m[1] != "instance" &&
                 m[1] != "Instance") {
            statics[current].insert(m[1]);
            headerOf[current] = file.substr(0, file.size() - 2);
        }
    });
    ASSERT_TRUE(statics.count("HappinesManager") && statics["HappinesManager"].count("value")) << "no statics read";
    // A class's own files: its header and .cpp, and the .cpp files beside them named after it
    // (ArrangManagerCatalogue.cpp is ArrangManager's).
    auto ownFile = [&](const std::string& cls, const std::string& file) {
        const std::string& base = headerOf[cls];
        const std::string stem = file.substr(0, file.rfind('.'));
        return stem.rfind(base, 0) == 0 && stem.find('/', base.size()) == std::string::npos;
    };
    static const std::regex write(R"(\b(\w+)::(\w+)\s*(=[^=]|\+=|-=|\+\+|--))");
    std::string found;
    sources::forEachLine("game", [&](const std::string& file, int n, const std::string& line) {
        for (std::sregex_iterator it(line.begin(), line.end(), write), end; it != end; ++it) {
            const std::string cls = (*it)[1], name = (*it)[2];
            if (statics.count(cls) && statics[cls].count(name) && !ownFile(cls, file))
                found += file + ":" + std::to_string(n) + ": " + cls + "::" + name + "\n";
        }
    });
    EXPECT_TRUE(found.empty()) << "shared statics written outside their class (give the owner a setter):\n" << found;
}
