#include "app/SaveInUse.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/Store.h"
#include "engine/store/StoreFile.h"
#include "game/services/ServicesKeys.h"
#include "game/text/LanguageFile.h"
#include "game/text/TextManager.h"

namespace zuzu {

namespace {

constexpr const char* kLockName = "game.lock";
constexpr const char* kTextKey = "save_in_use";
constexpr const char* kEnglish = "local_en";

// The message in the player's language, read from the save without opening it for writing
// (the copy that holds it is writing to it).
std::string messageFor(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir) {
    engine::StoreValueMap values;
    std::string language = kEnglish;
    if (engine::StoreFile::loadReadOnly(dataDir / engine::Store::kFileName, values))
        if (auto it = values.find(keys::kLanguage); it != values.end())
            if (const auto* s = std::get_if<std::string>(&it->second)) language = *s;
    const std::filesystem::path languages = contentDir / "Languages";
    const std::vector<std::string> shipped = TextManager::shippedLanguagesIn(languages);
    for (const std::string& name : {language, std::string(kEnglish)}) {
        if (std::find(shipped.begin(), shipped.end(), name) == shipped.end()) continue;  // never a path unchecked
        std::ifstream in(languages / (name + ".txt"), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const auto table = text::parseLanguageFile(bytes.str()).table;
        if (auto it = table.find(kTextKey); it != table.end() && !it->second.empty()) return it->second;
    }
    return "Zuzu is already open with this save. Close the other window first.";
}

}  // namespace

std::optional<engine::FolderLock> lockTheSave(const std::filesystem::path& dataDir,
                                              const std::filesystem::path& contentDir, bool window) {
    engine::FolderLock lock = engine::FolderLock::take(dataDir, kLockName);
    switch (lock.state()) {
        case engine::FolderLock::State::Held: return lock;
        case engine::FolderLock::State::Failed:
            std::fprintf(stderr, "zuzu: warning: the save cannot be locked (%s); a second copy of the game on it "
                                 "would not be noticed\n", lock.why().c_str());
            return lock;
        case engine::FolderLock::State::Busy: break;
    }
    std::fprintf(stderr,
                 "zuzu: another copy of the game is running with the save in %s; this one leaves without touching "
                 "it (status %d)\n",
                 dataDir.string().c_str(), kExitSaveInUse);
    if (window) {
        // The player started it from the desktop and sees no terminal: a box they can read.
        const std::string text = messageFor(dataDir, contentDir);
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Zuzu", text.c_str(), nullptr) != 0)
            std::fprintf(stderr, "zuzu: the message could not be shown in a window: %s\n", SDL_GetError());
    }
    return std::nullopt;
}

}  // namespace zuzu
