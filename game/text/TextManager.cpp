#include "game/text/TextManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextLookup.h"
#include "game/text/LanguageFile.h"
#include "game/text/TextKeys.h"
#include "game/text/tx_LOC.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFallback = "local_en";
constexpr std::string_view kNamePrefix = "local_";
constexpr std::string_view kExtension = ".txt";

fs::path languagesDir() { return Engine::current().config().contentDir / "Languages"; }

}  // namespace

std::vector<std::string> TextManager::shippedLanguages() {
    // languagesDir asks the current engine for its content folder, so this check has to come
    // first.
    if (!Engine::hasCurrent()) return {};
    return shippedLanguagesIn(languagesDir());
}

std::vector<std::string> TextManager::shippedLanguagesIn(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error_code forms a missing or unreadable folder does not throw: the loop ends and
    // the names found so far, perhaps none, are returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // The strict comparison asks for at least one character between prefix and extension:
        // "local_.txt" has 6 + 4 = 10 characters and is left out, "local_de.txt" has 12 and gives
        // "local_de".
        if (file.size() > kNamePrefix.size() + kExtension.size() && file.starts_with(kNamePrefix) &&
            file.ends_with(kExtension) && it->is_regular_file(ec))
            out.push_back(file.substr(0, file.size() - kExtension.size()));
    }
    // A directory is listed in no guaranteed order; sorting makes the result the same everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

bool TextManager::isShippedLanguage(std::string_view name) {
    const std::vector<std::string> names = shippedLanguages();
    return std::find(names.begin(), names.end(), name) != names.end();
}

TextManager* TextManager::GetInstance() {
    if (!instance && Engine::hasCurrent()) {
        GameObject* carrier = Engine::current().scenes().persistentScene().CreateObject("_LNG");
        carrier->AddComponent<TextManager>();  // its Awake takes the slot
    }
    return instance;
}

void TextManager::Awake() {
    if (Instance1 && Instance1 != this) {
        // One carrier for the whole run; a scene that brings its own gives it up.
        Destroy(gameObject());
        return;
    }
    Instance1 = this;
    instance = this;
    engine().scenes().DontDestroyOnLoad(gameObject());
}

void TextManager::OnDestroy() {
    // A surplus carrier that Awake gave up comes through here too; comparing with this keeps it
    // from clearing the slots of the one that stays.
    if (instance == this) instance = nullptr;
    if (Instance1 == this) Instance1 = nullptr;
}

void TextManager::SetLanguage(std::string lang) {
    if (LoadLanguage(lang)) return;
    // When English itself has just failed, a second try would only fail and log the same way
    // again.
    if (lang != kFallback) LoadLanguage(std::string(kFallback));
}

bool TextManager::LoadLanguage(std::string filename) {
    GetInstance();
    if (filename.empty()) {
        textTable.reset();
        language.clear();
        return false;
    }
    // The name is compared with the folder's listing and never used as a path on its own.
    if (!isShippedLanguage(filename)) {
        log::warn("TextManager: \"", filename, "\" is not the name of a language file in ", languagesDir().string(),
                  "; refused");
        return false;
    }
    const fs::path file = languagesDir() / (filename + std::string(kExtension));
    // Binary mode hands the line breaks over unchanged; parseLanguageFile tells LF, CR LF and CR
    // apart itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::warn("TextManager: cannot read ", file.string(), "; the texts stay as they are");
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();

    text::LanguageFile parsed = text::parseLanguageFile(bytes.str());
    for (const text::LanguageProblem& p : parsed.problems) log::warn(file.string(), ":", p.line, ": ", p.message);
    if (!textTable) textTable = std::make_unique<Table>();
    *textTable = std::move(parsed.table);
    language = filename;
    if (!parsed.isLanguageFile) return false;

    // Every label on screen (and every hidden one, for when it shows) takes the new language.
    if (Engine::hasCurrent())
        for (Component* c : Engine::current().AllInstances("tx_LOC")) static_cast<tx_LOC*>(c)->Refresh();
    return true;
}

std::string TextManager::GetText(std::string key) {
    if (key.empty()) return {};
    if (!textTable && !triedStoredLanguage_ && Engine::hasCurrent()) {
        // Set before the load, so that a load that fails is tried once and not again, with its
        // folder listing and warnings, for every label that asks.
        triedStoredLanguage_ = true;
        SetLanguage(PlayerPrefs::GetString(keys::kLanguage, kFallback));
    }
    if (textTable) {
        auto it = textTable->find(key);
        // An entry whose text is empty counts as missing, so a line msgstr "" shows the key
        // instead of a blank label.
        if (it != textTable->end() && !it->second.empty()) return it->second;
    }
    return key;
}

void TextManager::Register(ClassBuilder<TextManager>& b) {
    // Tools that know no game names (the automation runner's `text.key`) look texts up here.
    TextLookup::read = [](std::string_view key) { return GetText(std::string(key)); };
    b.staticField("language", &TextManager::language);
    b.op("SetLanguage", &TextManager::SetLanguage);
    b.op("LoadLanguage", &TextManager::LoadLanguage);
    b.op("GetText", &TextManager::GetText);
    // Statics outlive a run inside the same process. Clearing the flag together with the table
    // lets the next first lookup read the stored language again.
    b.reset([] {
        textTable.reset();
        instance = nullptr;
        Instance1 = nullptr;
        language.clear();
        triedStoredLanguage_ = false;
    });
}

ZUZU_REGISTER_COMPONENT(TextManager)
