#pragma once
// Lets tools (the automation runner's `text.key`) ask for "the text of this key in the current
// language" without the engine knowing the game's language tables: the game installs the
// lookup when it starts.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct TextLookup {
    static inline std::function<std::string(std::string_view key)> read;
};

}  // namespace engine
