/*
 * Hands links and folders to the desktop through SDL_OpenURL, by two separate paths. A link is
 * noted in a shared list before it is checked, so refused ones count too, and then passes the
 * switch that keeps links closed. A folder is made absolute, checked to be a directory and
 * percent-encoded, and is not noted in the list.
 */
#include "engine/native/UrlOpener.h"

#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
std::vector<std::string> gRequested;
bool gSystemOpens = true;
// Initialised for its side effect, the comma yielding true. A reset empties the list but leaves
// gSystemOpens as it was.
const bool gResetRegistered = (statics::registerReset("UrlOpener", [] { gRequested.clear(); }), true);
}  // namespace

const std::vector<std::string>& requestedLinks() { return gRequested; }
void setSystemOpensLinks(bool on) { gSystemOpens = on; }

bool isOpenableUrl(std::string_view url) {
    static constexpr std::string_view kSchemes[] = {"https://", "http://", "market://"};
    bool scheme = false;
    for (auto s : kSchemes)
        if (startsWithNoCase(url, s) && url.size() > s.size()) scheme = true;
    if (!scheme) return false;
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, are not negative and taken for control
    // characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool openUrl(std::string_view url) {
    gRequested.emplace_back(url);
    if (!isOpenableUrl(url)) {
        log::warn("link not opened (only http, https and market links are): \"", url, "\"");
        return false;
    }
    // A string_view need not end in a null, which SDL's C string must.
    std::string text(url);
    if (!gSystemOpens) {
        log::info("would open ", text, " (links stay closed in this run)");
        return true;
    }
    if (SDL_OpenURL(text.c_str()) != 0) {
        log::warn("the system could not open \"", text, "\": ", SDL_GetError());
        return false;
    }
    log::info("opened ", text);
    return true;
}

std::string fileUrl(const std::filesystem::path& absolute) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : absolute.string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            // The high four bits come first: a space, 0x20, becomes "%20".
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

bool openFolder(const std::filesystem::path& dir) {
    // With an error code, a failing path lookup ends in false rather than an exception.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
    if (ec || !std::filesystem::is_directory(absolute, ec)) {
        log::warn("not a folder, not opened: ", dir.string());
        return false;
    }
    const std::string url = fileUrl(absolute);
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::warn("the system could not open the folder ", absolute.string(), ": ", SDL_GetError());
        return false;
    }
    log::info("opened the folder ", absolute.string());
    return true;
}

}  // namespace engine
