// The shipped language files: each one is complete (every key of English, no other), reads
// without a single problem, every key is used by the game (a label's tx_LOC in a scene,
// TextManager::GetText("key") in the code, or a reminder's text) and every key the game uses is
// there. Each carries a gettext header and is, as shipped, valid for msgfmt --check, so
// translators' tools read them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/SaveInUse.h"
#include "game/notify/NotifyKeys.h"
#include "game/notify/ReminderSchedule.h"
#include "game/text/LanguageFile.h"
#include "tests/support/SourceFiles.h"

namespace {

namespace fs = std::filesystem;

const fs::path kLanguages = sources::kRoot / "content" / "Languages";

std::map<std::string, text::LanguageFile> shipped() {
    std::map<std::string, text::LanguageFile> out;
    for (const auto& e : fs::directory_iterator(kLanguages)) {
        const std::string name = e.path().stem().string();
        if (e.path().extension() == ".txt" && name.starts_with("local_"))
            out[name] = text::parseLanguageFile(sources::readFile(e.path()));
    }
    return out;
}

std::set<std::string> keysOf(const text::LanguageFile& f) {
    std::set<std::string> out;
    // The entry with the empty key is the file's gettext header, not a text of the game.
    for (auto& [k, v] : f.table)
        if (!k.empty()) out.insert(k);
    return out;
}

// Where each key the game uses is used: tx_LOC keys and catalogue item names in the scenes,
// GetText keys in the code.
// The sounds in the pet's clip tables of the house (its CharacterControllSound), by name.
std::set<std::string> petSounds() {
    std::ifstream in(sources::kRoot / "content" / "scenes" / "Main" / "Pet.part.json");
    const nlohmann::json pet = nlohmann::json::parse(in, nullptr, false, true);
    std::set<std::string> out;
    if (!pet.is_object()) return out;
    const auto components = pet.value("components", nlohmann::json::array());
    for (const auto& c : components) {
        if (c.value("type", "") != "CharacterControllSound") continue;
        const auto fields = c.value("fields", nlohmann::json::object());
        for (const auto& [field, v] : fields.items())
            if (v.is_array())
                for (const auto& clip : v)
                    if (clip.is_string() && clip.get<std::string>().find('/') == std::string::npos)
                        out.insert(clip.get<std::string>());
    }
    return out;
}

std::map<std::string, std::string> usedKeys() {
    std::map<std::string, std::string> used;
    static const std::regex sceneKey(R"re("(?:STRING|nameofElement)"\s*:\s*"((?:[^"\\]|\\.)*)")re");
    // The scenes and their parts (content/scenes/Main/*.part.json).
    for (const auto& e : fs::recursive_directory_iterator(sources::kRoot / "content" / "scenes")) {
        if (!e.is_regular_file()) continue;
        const std::string s = sources::readFile(e.path());
        for (std::sregex_iterator it(s.begin(), s.end(), sceneKey), end; it != end; ++it)
            used.emplace((*it)[1], e.path().filename().string());
    }
    // GetText keys, and the keys the game gives the native stand-in's video screen (its VideoLook).
    static const std::regex codeKey(
        R"re((?:GetText\(\s*|\.titleKey = |\.noticeKey = )"((?:[^"\\]|\\.)*)"(?:\s*\)|,|\s*\}))re");
    for (const char* dir : {"game", "app"})
        sources::forEachLine(dir, [&](const std::string& file, int n, const std::string& line) {
            for (std::sregex_iterator it(line.begin(), line.end(), codeKey), end; it != end; ++it)
                used.emplace((*it)[1], file + ":" + std::to_string(n));
        });
    // The desktop's reminders say what a room needs; they are read without the game running.
    for (std::string_view room : keys::kNotifyRooms)
        used.emplace(std::string(reminders::textKeyOf(room)), "game/notify/ReminderSchedule.cpp");
    // So does the window of a second copy of the game, which leaves before the game starts.
    used.emplace(zuzu::kSaveInUseTextKey, "app/SaveInUse.cpp");
    // The captions of the pet's sounds: "caption_" and each sound of the pet's clip tables.
    for (const std::string& clip : petSounds()) used.emplace("caption_" + clip, "game/voice/PetCaption.cpp");
    return used;
}

TEST(Languages, EveryLanguageIsCompleteAndReadsCleanly) {
    auto langs = shipped();
    for (const char* code : {"local_en", "local_de", "local_fr", "local_es", "local_it"})
        EXPECT_TRUE(langs.count(code)) << code << ".txt is not shipped";
    ASSERT_TRUE(langs.count("local_en"));
    const std::set<std::string> english = keysOf(langs["local_en"]);
    EXPECT_FALSE(english.empty());
    for (auto& [name, f] : langs) {
        SCOPED_TRACE(name);
        for (auto& p : f.problems) ADD_FAILURE() << name << ".txt:" << p.line << ": " << p.message;
        const std::set<std::string> keys = keysOf(f);
        for (auto& k : english)
            if (!keys.count(k)) ADD_FAILURE() << name << " has no text for \"" << k << "\"";
        for (auto& k : keys)
            if (!english.count(k)) ADD_FAILURE() << name << " has \"" << k << "\", which English has not";
        for (auto& [k, v] : f.table)
            if (v.empty()) ADD_FAILURE() << name << ": \"" << k << "\" has an empty text";
    }
}

TEST(Languages, EveryKeyIsUsedAndEveryUsedKeyIsThere) {
    auto langs = shipped();
    ASSERT_TRUE(langs.count("local_en"));
    const std::set<std::string> english = keysOf(langs["local_en"]);
    const auto used = usedKeys();
    for (auto& [k, where] : used)
        if (!english.count(k)) ADD_FAILURE() << "\"" << k << "\" (" << where << ") is in no language file";
    for (auto& k : english)
        if (!used.count(k)) ADD_FAILURE() << "\"" << k << "\" is used by no scene and no code";
}

TEST(Languages, GettextReadsThem) {
    ASSERT_EQ(std::system("command -v msgfmt >/dev/null 2>&1"), 0)
        << "msgfmt is missing: scripts/setup.sh --tests installs gettext";
    const fs::path dir = fs::temp_directory_path() / ("zuzu-po-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (auto& [name, f] : shipped()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(f.table.count("")) << name << ".txt has no gettext header (an entry with the empty key)";
        const fs::path file = kLanguages / (name + ".txt");
        const std::string cmd =
            "msgfmt --check -o /dev/null '" + file.string() + "' 2>'" + (dir / "err").string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << sources::readFile(dir / "err");
    }
    fs::remove_all(dir);
}

}  // namespace
