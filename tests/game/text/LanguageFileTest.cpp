// The language file reader: the format's own cases (a final separator line, an empty text,
// the extra lines translators must avoid), and bad files, which load what they can and name
// the line that is wrong.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/text/LanguageFile.h"

using text::LanguageFile;
using text::parseLanguageFile;

namespace {

// Feeds whole language files as strings to parseLanguageFile and checks the resulting table, the
// reported problems and the isLanguageFile flag. Two tests walk case tables, one for the format's
// own rules and one for damaged files that must still load in part; the other two check the UTF-8
// repair directly and then through pseudo-random files. Tables are copied into an ordered map so
// that they compare with the expected one whatever order the reader keeps.
std::map<std::string, std::string> sorted(const LanguageFile& f) { return {f.table.begin(), f.table.end()}; }

// Lines count from 1. Other problems may be reported as well; one on the given line is enough.
bool mentionsLine(const LanguageFile& f, int line) {
    for (auto& p : f.problems)
        if (p.line == line) return true;
    return false;
}

// The table is the complete expected result, so an extra entry fails too. A false clean asks for
// at least one problem, without saying which.
struct FormatCase {
    const char* name;
    std::string file;
    std::map<std::string, std::string> table;
    bool clean;  // no problem reported
};

TEST(LanguageFile, TheFormatsCases) {
    const FormatCase cases[] = {
        {"key, text and an empty line", "msgid \"K\"\nmsgstr \"T\"\n", {{"K", "T"}}, true},
        {"without the final empty line the entry is not added", "msgid \"K\"\nmsgstr \"T\"", {}, false},
        {"an empty text is kept empty (the lookup shows the key)", "msgid \"K\"\nmsgstr \"\"\n", {{"K", ""}}, true},
        {"CR LF and CR breaks",
         "msgid \"a\"\r\nmsgstr \"A\"\r\n\r\nmsgid \"b\"\rmsgstr \"B\"\r",
         {{"a", "A"}, {"b", "B"}},
         true},
        {"nothing is unescaped",
         "msgid \"K\"\nmsgstr \"a\\nb \\\"c\\\" \\\\\"\n",
         {{"K", "a\\nb \\\"c\\\" \\\\"}},
         true},
        {"quotes and UTF-8 inside the text",
         "msgid \"K\"\nmsgstr \"Café \"Zuzu\" ★\"\n",
         {{"K", "Café \"Zuzu\" ★"}},
         true},
        {"any line with neither prefix separates",
         "msgid \"a\"\nmsgstr \"A\"\n# note\nmsgid \"b\"\nmsgstr \"B\"\n ",
         {{"a", "A"}, {"b", "B"}},
         true},
        {"a second separator replaces the entry's text with itself, later lines append",
         "msgid \"a\"\nmsgstr \"A\"\n\n\nx",
         {{"a", "\nx"}},
         false},
        {"a blank line at the end keeps the last entry",
         "msgid \"a\"\nmsgstr \"A\"\n\nmsgid \"K\"\nmsgstr \"T\"\n\n",
         {{"a", "A"}, {"K", "T"}},
         true},
        {"blank lines at the end, CR LF", "msgid \"K\"\r\nmsgstr \"T\"\r\n\r\n\r\n", {{"K", "T"}}, true},
        {"a note line then the end keeps the entry", "msgid \"K\"\nmsgstr \"T\"\n# end\n", {{"K", "T"}}, true},
        {"a gettext header is an entry with the empty key",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"K\"\nmsgstr \"T\"\n",
         {{"", "Content-Type: text/plain; charset=UTF-8\\n"}, {"K", "T"}},
         true},
        {"a byte-order mark is skipped", "\xEF\xBB\xBFmsgid \"K\"\nmsgstr \"T\"\n", {{"K", "T"}}, true},
        {"an empty file is no language file", "", {}, false},
        {"a first line that is no key line reads nothing", "\nmsgid \"K\"\nmsgstr \"T\"\n", {}, false},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageFile f = parseLanguageFile(c.file);
        EXPECT_EQ(sorted(f), c.table);
        EXPECT_EQ(f.problems.empty(), c.clean) << (f.problems.empty() ? "" : f.problems.front().message);
    }
    EXPECT_FALSE(parseLanguageFile("x\n").isLanguageFile);
    EXPECT_TRUE(parseLanguageFile("msgid \"K\"\nmsgstr \"T\"\n").isLanguageFile);
}

// No clean field is needed here: each case must report a problem at badLine.
struct BadCase {
    const char* name;
    std::string file;
    std::map<std::string, std::string> table;  // what still loads
    int badLine;                               // the line named
};

TEST(LanguageFile, BadFilesLoadWhatTheyCanAndNameTheLine) {
    const BadCase cases[] = {
        {"a duplicate key keeps its first text",
         "msgid \"a\"\nmsgstr \"first\"\n\nmsgid \"a\"\nmsgstr \"second\"\n\nmsgid \"b\"\nmsgstr \"B\"\n",
         {{"a", "first"}, {"b", "B"}},
         6},
        {"an unterminated key quote keeps the whole key",
         "msgid \"ab\nmsgstr \"AB\"\n\nmsgid \"c\"\nmsgstr \"C\"\n",
         {{"ab", "AB"}, {"c", "C"}},
         1},
        {"an unterminated text quote keeps the whole text",
         "msgid \"a\"\nmsgstr \"Hello\n\nmsgid \"c\"\nmsgstr \"C\"\n",
         {{"a", "Hello"}, {"c", "C"}},
         2},
        {"a bare prefix gives an empty key",
         "msgid \"\nmsgstr \"X\"\n\nmsgid \"c\"\nmsgstr \"C\"\n",
         {{"", "X"}, {"c", "C"}},
         1},
        {"a missing text line drops that key only", "msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"B\"\n", {{"b", "B"}}, 2},
        {"several key lines in a row keep the last", "msgid \"a\"\nmsgid \"b\"\nmsgstr \"B\"\n", {{"b", "B"}}, 2},
        {"invalid UTF-8 becomes U+FFFD",
         "msgid \"a\"\nmsgstr \"x\xC3(y\xFF\"\n\nmsgid \"b\"\nmsgstr \"B\"\n",
         {{"a", "x\xEF\xBF\xBD(y\xEF\xBF\xBD"}, {"b", "B"}},
         2},
        {"an overlong slash and a surrogate are not UTF-8",
         "msgid \"a\"\nmsgstr \"\xC0\xAF\xED\xA0\x80\"\n",
         {{"a", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}},
         2},
        {"a cut-off sequence at the end", "msgid \"a\"\nmsgstr \"ok\"\n\xE2\x98", {{"a", "ok"}}, 3},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageFile f = parseLanguageFile(c.file);
        EXPECT_TRUE(f.isLanguageFile);
        EXPECT_EQ(sorted(f), c.table);
        EXPECT_TRUE(mentionsLine(f, c.badLine)) << "no problem named at line " << c.badLine;
    }
}

TEST(LanguageFile, ValidUtf8PassesGoodTextUntouched) {
    // Starts as true so that the check below proves validUtf8 writes false, not merely leaves the
    // flag alone.
    bool changed = true;
    // Holds sequences of one, two, three and four bytes.
    const std::string good = "Zuzu ä ß é ñ 日本 😀";
    EXPECT_EQ(text::validUtf8(good, &changed), good);
    EXPECT_FALSE(changed);
    // These bytes would decode to U+110000, one past the last code point, and each of the four is
    // replaced separately.
    EXPECT_EQ(text::validUtf8("\xF4\x90\x80\x80", &changed), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(changed);
}

// Random bytes never crash the reader, and whatever it keeps is valid UTF-8.
TEST(LanguageFile, ArbitraryBytesNeverCrash) {
    // A fixed seed gives the same files on each run, so a failure can be repeated.
    uint32_t seed = 12345;
    for (int round = 0; round < 300; ++round) {
        // Without a key line at the start the reader would stop at once and the random part would
        // go untested.
        std::string file = "msgid \"";
        // Between 0 and 399 bytes; the first round gives 12345 >> 8 = 48.
        const int len = static_cast<int>((seed >> 8) % 400);
        for (int i = 0; i < len; ++i) {
            // Unsigned arithmetic wraps by definition, so the overflow here is intended and well
            // defined.
            seed = seed * 1664525u + 1013904223u;
            // Single bytes are drawn, not whole words. \xC3 and \xA9 form a valid character only
            // when they land side by side, and \xFF is never valid.
            static const char pieces[] = "msgid \"msgstr \"\n\r\"\\a\xC3\xA9\xFF";
            // Takes the higher bits, as the low bits of such a generator repeat quickly; the - 1
            // leaves out the terminating zero.
            file += pieces[(seed >> 16) % (sizeof(pieces) - 1)];
        }
        LanguageFile f = parseLanguageFile(file);
        for (auto& [k, v] : f.table) {
            bool changed = false;
            text::validUtf8(k, &changed);
            EXPECT_FALSE(changed);
            text::validUtf8(v, &changed);
            EXPECT_FALSE(changed);
        }
    }
}

}  // namespace
