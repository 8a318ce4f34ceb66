#pragma once
// The store keys of listening and sound. Values as saves hold them (see game/core/CoreKeys.h).
#include <string_view>

namespace keys {

inline constexpr std::string_view kMicOnOff = "MicOnOff";      // int: 1 listening switched off
inline constexpr std::string_view kSoundOnOff = "SoundOnOff";  // int: 1 all sound muted

inline constexpr std::string_view kVoiceKeys[] = {kMicOnOff, kSoundOnOff};

}  // namespace keys
