#include "game/text/LanguageFile.h"

#include <optional>

namespace text {

namespace {

// Splits at LF, CR LF and CR. The text after the last break is a line too (empty when the
// file ends with a break), which is the separator a file's last entry needs.
std::vector<std::string_view> splitLines(std::string_view s) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\n' && s[i] != '\r') continue;
        lines.push_back(s.substr(start, i - start));
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(s.substr(start));
    return lines;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// What stands between the prefix and the closing character. A line without its closing quote
// keeps all of it rather than losing its last letter.
std::string between(std::string_view line, std::string_view prefix, int n, std::vector<LanguageProblem>& problems) {
    std::string_view rest = line.substr(prefix.size());
    if (!rest.empty() && rest.back() == '"') return std::string(rest.substr(0, rest.size() - 1));
    problems.push_back({n, "no closing quote; all after the opening quote is taken"});
    return std::string(rest);
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

std::string validUtf8(std::string_view b, bool* changed) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(b.size());
    bool replaced = false;
    size_t i = 0;
    while (i < b.size()) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        int len = 0;
        unsigned min = 0;
        if (c < 0x80) len = 1;
        else if (c >= 0xC2 && c <= 0xDF) len = 2, min = 0x80;
        else if (c >= 0xE0 && c <= 0xEF) len = 3, min = 0x800;
        else if (c >= 0xF0 && c <= 0xF4) len = 4, min = 0x10000;
        bool ok = len > 0 && i + len <= b.size();
        unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(b[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not UTF-8 either.
        if (ok && (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
        if (ok) {
            out.append(b.substr(i, len));
            i += len;
        } else {
            out.append(kReplacement);
            replaced = true;
            ++i;  // resynchronise on the next byte
        }
    }
    if (changed) *changed = replaced;
    return out;
}

LanguageFile parseLanguageFile(std::string_view bytes) {
    LanguageFile f;
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const std::vector<std::string_view> raw = splitLines(bytes);
    if (!startsWith(raw.front(), kKeyPrefix)) {
        f.isLanguageFile = false;
        f.problems.push_back({1, "the first line is not a key line (msgid \"...\"); nothing is read"});
        return f;
    }

    // Blank lines at the very end are no extra lines: the first of them is the last entry's
    // separator and the rest, with the empty text after the final break, are the end of the
    // file, so a translator's trailing blank line does not blank the last text.
    size_t count = raw.size();
    bool endsWithBreak = false;
    while (count > 1 && raw[count - 1].empty()) {
        --count;
        endsWithBreak = true;
    }

    std::string key;                     // the key of the last key line
    std::optional<std::string> waiting;  // a key read but not added yet
    std::optional<std::string> text;     // the current text
    for (size_t i = 0; i <= count; ++i) {
        const int n = static_cast<int>(i) + 1;
        // Past the last line only the separator a waiting entry needs is read, and only when the
        // file ends with a break.
        if (i == count && (!endsWithBreak || !text || !waiting)) break;
        bool changed = false;
        const std::string line = i < count ? validUtf8(raw[i], &changed) : std::string();
        if (changed) f.problems.push_back({n, "bytes that are not UTF-8 were replaced by U+FFFD"});

        if (startsWith(line, kKeyPrefix)) {
            std::string k = between(line, kKeyPrefix, n, f.problems);
            if (waiting)
                f.problems.push_back({n, "the key " + quoted(*waiting) + " before this one " +
                                             (text ? "has no separator line; it is replaced by this key"
                                                   : "has no text line; only this key is kept")});
            key = k;
            waiting = std::move(k);
        } else if (startsWith(line, kTextPrefix)) {
            text = between(line, kTextPrefix, n, f.problems);
        } else if (text && waiting) {
            auto [it, added] = f.table.try_emplace(*waiting, *text);
            if (!added)
                f.problems.push_back({n, "the key " + quoted(*waiting) + " comes again; its first text is kept"});
            text.reset();
            waiting.reset();
        } else if (waiting) {
            // A key with no text line: there is nothing to add, and the lookup shows the key.
            f.problems.push_back({n, "the key " + quoted(*waiting) + " has no text line"});
            waiting.reset();
        } else {
            // An extra line after an entry: it becomes that entry's text, and further lines are
            // appended to it, as the old reader did.
            f.problems.push_back({n, "an extra line after the entry " + quoted(key) + " replaces its text"});
            text = text ? *text + "\n" + line : line;
            f.table[key] = *text;
        }
    }
    if (waiting)
        f.problems.push_back({static_cast<int>(count),
                              "the last entry " + quoted(*waiting) +
                                  (text ? " has no separator line after it and is not loaded" : " has no text line")});
    return f;
}

}  // namespace text
