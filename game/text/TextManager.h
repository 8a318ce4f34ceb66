#pragma once
// The game's translated texts: one table of key -> text loaded from a language file
// (content/Languages/local_XX.txt, see LanguageFile.h), looked up by every tx_LOC label and by
// the code that builds texts. "local_en" is English and the fallback.
//
// All state is static and lives for the whole run: the table is replaced by every successful
// load. The table is kept by a carrier object ("_LNG"), created on the first lookup or load and
// kept across scene loads; the first carrier that wakes stays (Instance1), later ones go.
//
// Which files may be loaded: only the shipped language files, found by listing the Languages
// folder. A name from outside (a native message, a stored setting) is never joined into a
// path; anything that is not one of those names is refused, logged, and English is loaded.
//
// Before any load, the first lookup loads the language stored under "Language", so a scene
// that starts before the home scene (the splash, the introduction, a mini game started on its
// own) speaks the player's language too.
//
// Errors: nothing throws. A bad line of a language file is logged with its file and line and
// the rest of the file still loads.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class TextManager : public engine::Component {
public:
    using Table = std::unordered_map<std::string, std::string>;

    static inline std::unique_ptr<Table> textTable;  // the loaded language; null until a load
    static inline TextManager* instance = nullptr;   // the carrier
    static inline TextManager* Instance1 = nullptr;  // the first carrier that woke
    static inline std::string language;              // the file name of the loaded table, e.g. "local_de"

    // Loads lang, or "local_en" when that fails.
    static void SetLanguage(std::string lang);
    // Loads "Languages/" + filename; false (table unchanged) for no name, a name that is no
    // shipped language file, or a file that is not a language file. Every tx_LOC shows its
    // text again after a successful load.
    static bool LoadLanguage(std::string filename);
    // The text for key, or the key itself when there is none (a missing translation shows its
    // key); no key gives no text.
    static std::string GetText(std::string key);
    static TextManager* GetInstance();

    // The shipped language files' names ("local_de", ...), sorted.
    static std::vector<std::string> shippedLanguages();
    // The same for a Languages folder given (a tool that runs without the game).
    static std::vector<std::string> shippedLanguagesIn(const std::filesystem::path& folder);
    static bool isShippedLanguage(std::string_view name);

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<TextManager>& b);

private:
    static inline bool triedStoredLanguage_ = false;
};
