#include "app/SaveInUse.h"

#include <SDL.h>
#include <SDL_ttf.h>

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
constexpr const char* kEnglish = "local_en";
// The game's own face (fonts-dejavu-core), as its texts use it.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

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
        if (auto it = table.find(kSaveInUseTextKey); it != table.end() && !it->second.empty()) return it->second;
    }
    return "Zuzu is already open with this save. Close the other window first.";
}

// A small window of the game's own colours with the message and an OK button, until the player
// closes it (the button, a key, the window's close) or half a minute has passed. The system's
// message box is not used: on a desktop without the X core fonts it shows nothing at all.
bool showNotice(const std::string& text) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool ttf = TTF_WasInit() || TTF_Init() == 0;
    TTF_Font* font = ttf ? TTF_OpenFont(kFont, 26) : nullptr;
    SDL_Window* window =
        font ? SDL_CreateWindow("Zuzu", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 520, 300, SDL_WINDOW_HIDDEN)
             : nullptr;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* words = nullptr;
    SDL_Texture* ok = nullptr;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    auto texture = [&](const char* utf8, SDL_Color colour, Uint32 wrap, int& w, int& h) -> SDL_Texture* {
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8, colour, wrap);
        if (!surface) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
        w = surface->w;
        h = surface->h;
        SDL_FreeSurface(surface);
        return t;
    };
    if (renderer) {
        words = texture(text.c_str(), {0x5A, 0x33, 0x50, 0xFF}, 460, ww, wh);
        ok = texture("OK", {0xFF, 0xF8, 0xEF, 0xFF}, 0, ow, oh);
    }
    const bool shown = words && ok;
    // As tall as the words need (the longest language wraps to five lines), the button below.
    const int height = std::max(300, wh + 170);
    if (shown) {
        SDL_SetWindowSize(window, 520, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        SDL_ShowWindow(window);
    }
    const SDL_Rect button{520 / 2 - 70, height - 90, 140, 60};
    const Uint32 until = SDL_GetTicks() + 30000;
    for (bool open = shown; open && SDL_GetTicks() < until;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN ||
                (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
                open = false;
            if (e.type == SDL_MOUSEBUTTONUP) {
                const SDL_Point at{e.button.x, e.button.y};
                if (SDL_PointInRect(&at, &button)) open = false;
            }
        }
        SDL_SetRenderDrawColor(renderer, 0xFF, 0xF8, 0xEF, 0xFF);
        SDL_RenderClear(renderer);
        const SDL_Rect wordsAt{(520 - ww) / 2, std::max(32, (height - 110 - wh) / 2), ww, wh};
        SDL_RenderCopy(renderer, words, nullptr, &wordsAt);
        SDL_SetRenderDrawColor(renderer, 0x4F, 0xB3, 0xE8, 0xFF);
        SDL_RenderFillRect(renderer, &button);
        const SDL_Rect okAt{button.x + (button.w - ow) / 2, button.y + (button.h - oh) / 2, ow, oh};
        SDL_RenderCopy(renderer, ok, nullptr, &okAt);
        SDL_RenderPresent(renderer);
        SDL_Delay(30);
    }
    if (words) SDL_DestroyTexture(words);
    if (ok) SDL_DestroyTexture(ok);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (font) TTF_CloseFont(font);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace

std::optional<engine::FolderLock> lockTheSave(const std::filesystem::path& dataDir,
                                              const std::filesystem::path& contentDir, bool window) {
    engine::FolderLock lock = engine::FolderLock::take(dataDir, kLockName);
    switch (lock.state()) {
        case engine::FolderLock::State::Held: return lock;
        case engine::FolderLock::State::Failed:
            std::fprintf(stderr,
                         "zuzu: warning: the save cannot be locked (%s); a second copy of the game on it "
                         "would not be noticed\n",
                         lock.why().c_str());
            return lock;
        case engine::FolderLock::State::Busy: break;
    }
    std::fprintf(stderr,
                 "zuzu: another copy of the game is running with the save in %s; this one leaves without touching "
                 "it (status %d)\n",
                 dataDir.string().c_str(), kExitSaveInUse);
    if (window) {
        // The player started it from the desktop and sees no terminal: a box they can read.
        if (!showNotice(messageFor(dataDir, contentDir)))
            std::fprintf(stderr, "zuzu: the message could not be shown in a window: %s\n", SDL_GetError());
    }
    return std::nullopt;
}

}  // namespace zuzu
