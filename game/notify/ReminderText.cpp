/*
 * Finds the text of a room's reminder, trying the stored language first and English second. Each
 * try reads and parses the language file anew, and nothing is kept between calls.
 */
#include "game/notify/ReminderText.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/notify/ReminderSchedule.h"
#include "game/services/ServicesKeys.h"
#include "game/text/LanguageFile.h"
#include "game/text/TextManager.h"

namespace reminders {

namespace {

constexpr std::string_view kEnglish = "local_en";

// The table of a shipped language file; empty for any other name (a stored value is never
// joined into a path unchecked) or an unreadable file.
std::unordered_map<std::string, std::string> load(const std::filesystem::path& languages, const std::string& name) {
    // The name must equal a shipped one exactly, which keeps a stored value with path parts in it
    // from reaching the file name below.
    const std::vector<std::string> shipped = TextManager::shippedLanguagesIn(languages);
    if (std::find(shipped.begin(), shipped.end(), name) == shipped.end()) {
        engine::log::warn("reminder: \"", name, "\" is no shipped language; English instead");
        return {};
    }
    std::ifstream in(languages / (name + ".txt"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return text::parseLanguageFile(bytes.str()).table;
}

}  // namespace

std::string textFor(const engine::Store& store, const std::filesystem::path& contentDir, std::string_view room) {
    const std::string key(textKeyOf(room));
    const std::filesystem::path languages = contentDir / "Languages";
    const std::string chosen = store.getString(keys::kLanguage, kEnglish);
    for (const std::string& name : {chosen, std::string(kEnglish)}) {
        const auto table = load(languages, name);
        // An empty translation counts as missing and falls through to English.
        if (auto it = table.find(key); it != table.end() && !it->second.empty()) return it->second;
        // With English chosen the second round would only load the same file again.
        if (chosen == kEnglish) break;
    }
    // The last resort shows the key itself, such as "reminder_wc"; for an unknown room that is an
    // empty string.
    return key;
}

}  // namespace reminders
