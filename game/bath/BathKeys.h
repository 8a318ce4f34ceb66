#pragma once
// The store keys of the bath: the soap chosen last, and one ownership flag a soap, the same
// word followed by the soap's index in decimal ("soap3" = 1: soap 3 is owned). Values as saves
// hold them (see game/core/CoreKeys.h).
#include <string>
#include <string_view>

namespace keys {

inline constexpr std::string_view kSoap = "soap";             // int: the selected soap, default 0
inline constexpr std::string_view kSoapOwnedPrefix = "soap";  // + index: int, 1 = owned

inline std::string soapOwnedKey(int index) { return std::string(kSoapOwnedPrefix) + std::to_string(index); }

inline constexpr std::string_view kBathKeys[] = {kSoap};

// Keys made of a prefix and a number; every key the bath writes is a named key or starts with
// one of these.
inline constexpr std::string_view kBathKeyPrefixes[] = {kSoapOwnedPrefix};

}  // namespace keys
