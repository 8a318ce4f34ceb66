// Language files as the game loads them: the real game on the shipped scenes, with language
// files written by the test, driven by scripts through the automation runner. The file-format
// cases (the final empty line, an empty text), a file that is no language file, a missing
// language, and bad files that still load what they can and name their lines in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/GameHost.h"

namespace {

namespace fs = std::filesystem;

class LanguageLoading : public ::testing::Test {
protected:
    // The random suffix keeps test processes running at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("zuzu-lang-" + std::to_string(std::random_device{}()));

    void SetUp() override {
        // The shipped content with a Languages folder of the test's own.
        const fs::path shipped = fs::path(ZUZU_SOURCE_DIR) / "content";
        fs::create_directories(dir / "content" / "Languages");
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "Languages")
                fs::create_directory_symlink(e.path(), dir / "content" / e.path().filename());
        previous_ =
            engine::log::setSink([this](engine::LogLevel, std::string_view m) { logged_ += std::string(m) + "\n"; });
    }
    void TearDown() override {
        engine::log::setSink(previous_);
        fs::remove_all(dir);
    }
    void language(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / "content" / "Languages" / (name + ".txt"), std::ios::binary) << bytes;
    }
    // Runs the script on the real game; returns the runner's output and expects exit 0.
    std::string run(const std::string& script) {
        engine::HostConfig c;
        c.contentDir = dir / "content";
        c.dataDir = dir / "data";
        c.firstScene = zuzu::kFirstScene;
        c.settableClock = true;
        engine::GameHost host(c);
        zuzu::setUpHost(host);
        host.boot();
        std::ostringstream out;
        engine::ScriptRunner runner(host, out);
        EXPECT_EQ(runner.run(script, "inline"), 0) << out.str() << logged_;
        return out.str();
    }
    bool logged(const std::string& a, const std::string& b = "") const {
        std::istringstream lines(logged_);
        for (std::string l; std::getline(lines, l);)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    }

    static constexpr const char* kReturning =
        "clock 2026-03-05T10:00:00 +01:00\nstore int firstlaunchh 1\nstore int firsttimeenter 1\nstore int RoomCount "
        "1\n";

private:
    std::string logged_;
    engine::log::Sink previous_;
};

TEST_F(LanguageLoading, TheFinalEmptyLineAndAnEmptyText) {
    language("local_en", "msgid \"shop\"\nmsgstr \"Shop\"\n\nmsgid \"back\"\nmsgstr \"\"\n");
    language("local_nf", "msgid \"shop\"\nmsgstr \"Laden\"\n\nmsgid \"back\"\nmsgstr \"Zurück\"");
    // The label is checked before and after SetLanguage, which shows that text already on screen
    // follows the change within a frame.
    run(std::string(kReturning) +
        "start Main\nwait 0.5\n"
        "expect text.key shop == \"Shop\"\n"
        "expect text Main:Overlay/ShopButton/Label == \"Shop\"\n"
        "# an empty text shows its key\n"
        "expect text.key back == \"back\"\n"
        "# a text nothing translates shows its key\n"
        "expect text.key settings == \"settings\"\n"
        "# without the final empty line the last entry is not loaded\n"
        "call TextManager.SetLanguage \"local_nf\"\nframes 1\n"
        "expect field TextManager.language == \"local_nf\"\n"
        "expect text.key shop == \"Laden\"\n"
        "expect text.key back == \"back\"\n"
        "expect text Main:Overlay/ShopButton/Label == \"Laden\"\n");
    EXPECT_TRUE(logged("local_nf.txt:5", "no separator line"));
}

TEST_F(LanguageLoading, AnUnknownLanguageOrNoLanguageFileLoadsEnglish) {
    language("local_en", "msgid \"shop\"\nmsgstr \"Shop\"\n");
    language("local_de", "msgid \"shop\"\nmsgstr \"Laden\"\n");
    language("local_no", "# no key line first\nmsgid \"shop\"\nmsgstr \"Butikk\"\n");
    // The steps depend on each other. English is active when the path is tried, so following it
    // would show "Laden" instead of "Shop". German is active again before LoadLanguage gets a
    // missing name, so "Laden" shows that the loaded texts stay, whereas SetLanguage with local_no
    // went back to English.
    run(std::string(kReturning) +
        "store string Language \"local_pt\"\nstart Main\nwait 0.5\n"
        "expect field TextManager.language == \"local_en\"\n"
        "expect text.key shop == \"Shop\"\n"
        "call TextManager.SetLanguage \"local_de\"\nframes 1\nexpect text.key shop == \"Laden\"\n"
        "call TextManager.SetLanguage \"local_no\"\nframes 1\n"
        "expect field TextManager.language == \"local_en\"\nexpect text.key shop == \"Shop\"\n"
        "# a path is no language name, even when it leads to a shipped file\n"
        "call TextManager.SetLanguage \"../Languages/local_de\"\nframes 1\nexpect text.key shop == \"Shop\"\n"
        "call TextManager.SetLanguage \"local_de\"\nframes 1\n"
        "call TextManager.LoadLanguage \"local_none\"\nframes 1\nexpect text.key shop == \"Laden\"\n");
    EXPECT_TRUE(logged("local_pt", "refused"));
    EXPECT_TRUE(logged("local_no.txt:1", "not a key line"));
    EXPECT_TRUE(logged("../Languages/local_de", "refused"));
}

TEST_F(LanguageLoading, BadFilesLoadWhatTheyCanAndNameTheLine) {
    language("local_en", "msgid \"shop\"\nmsgstr \"Shop\"\n");
    language("local_de",
             "\xEF\xBB\xBFmsgid \"shop\"\r\nmsgstr \"Laden\"\r\n\r\n"  // a byte-order mark and CR LF
             "msgid \"shop\"\r\nmsgstr \"Geschäft\"\r\n\r\n"           // 6: a duplicate keeps the first
             "msgid \"back\r\nmsgstr \"Zur\xFF"
             "ck\"\r\n\r\n"                             // 7: no closing quote, 8: not UTF-8
             "msgid \"settings\"\r\n\r\n"               // 11: no text line
             "msgid \"done\"\r\nmsgstr \"Fertig\r\n");  // 13: no closing quote
    run(std::string(kReturning) +
        "store string Language \"local_de\"\nstart Main\nwait 0.5\n"
        "expect field TextManager.language == \"local_de\"\n"
        "expect text.key shop == \"Laden\"\n"
        "expect text.key back == \"Zur\xEF\xBF\xBD"
        "ck\"\n"
        "expect text.key settings == \"settings\"\n"
        "expect text.key done == \"Fertig\"\n"
        "expect text Main:Overlay/ShopButton/Label == \"Laden\"\n");
    EXPECT_TRUE(logged("local_de.txt:6", "comes again"));
    EXPECT_TRUE(logged("local_de.txt:7", "no closing quote"));
    EXPECT_TRUE(logged("local_de.txt:8", "not UTF-8"));
    EXPECT_TRUE(logged("local_de.txt:11", "no text line"));
    EXPECT_TRUE(logged("local_de.txt:13", "no closing quote"));
}

}  // namespace
