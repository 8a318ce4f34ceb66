#pragma once
// The store key of the texts: the language chosen. The texts read it when they start, beneath
// the services that write it from the native bridge (see game/core/CoreKeys.h for the values).
#include <string_view>

namespace keys {

inline constexpr std::string_view kLanguage = "Language";  // string: "local_" and a language code

}  // namespace keys
