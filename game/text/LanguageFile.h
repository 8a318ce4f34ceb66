#pragma once
// Reads one language file: lines of `msgid "KEY"`, `msgstr "TEXT"` and one separator line
// (normally empty) per entry, the format translators edit and gettext's tools read after a
// small conversion. Line breaks may be LF, CR LF or CR; a break ends a line and the bytes after
// it are the next line, so a file whose last text line ends with a break has the separator its
// last entry needs.
//
// The key is what stands between `msgid "` and the line's last character, the text what stands
// between `msgstr "` and the last character; nothing inside is unescaped. An entry is added
// when its separator line is read. Lines that break these rules have the effects translators
// know from the original tables (several key lines in a row keep the last key; an extra line
// after an entry replaces that entry's text and later ones are appended after a line break),
// and each such line is named in `problems`.
//
// Where the old reader gave up, this one keeps going and says why:
//  - a UTF-8 byte-order mark before the first line is skipped;
//  - a key that comes again keeps its first text (the later entry is named in `problems`);
//  - a key or text line without its closing quote keeps everything after the opening quote;
//  - bytes that are not UTF-8 become U+FFFD, so the renderer never sees them.
// A file whose first line is not a key line is no language file: nothing is read from it.
//
// Pure: no file access, no logging, no state; the caller decides what to say.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace text {

struct LanguageProblem {
    int line = 0;         // 1-based line of the file
    std::string message;  // what is wrong there, for the log
};

struct LanguageFile {
    std::unordered_map<std::string, std::string> table;  // key -> text
    bool isLanguageFile = true;                          // false when the first line is not a key line (table empty)
    std::vector<LanguageProblem> problems;
};

inline constexpr std::string_view kKeyPrefix = "msgid \"";    // 7 characters
inline constexpr std::string_view kTextPrefix = "msgstr \"";  // 8 characters

LanguageFile parseLanguageFile(std::string_view bytes);

// The bytes with every sequence that is not valid UTF-8 replaced by U+FFFD; `changed` tells
// whether anything was replaced.
std::string validUtf8(std::string_view bytes, bool* changed = nullptr);

}  // namespace text
