#pragma once
// The store keys of the settings panel. Values as saves hold them (see game/core/CoreKeys.h);
// the sound and microphone switches ("SoundOnOff", "MicOnOff") are the voice's keys
// (game/voice/VoiceKeys.h), the language the services' (game/services/ServicesKeys.h) and the
// reminders' switch ("NotificationOnOff") the reminders' (game/notify/NotifyKeys.h).
#include <string_view>

#include "game/notify/NotifyKeys.h"

namespace keys {

inline constexpr std::string_view kLanguageMarker = "no";                    // int: index of the language marker shown

// int: 1 once the coins for that social button were paid.
inline constexpr std::string_view kFacebook = "Facebook";
inline constexpr std::string_view kInstagram = "Instagram";
inline constexpr std::string_view kPinterest = "Pinterest";
inline constexpr std::string_view kYoutube = "Youtube";
inline constexpr std::string_view kShare = "Share";

// The social buttons' keys in the order of SettingsManager::MoneyToGet and EarnMoneyCommunity.
inline constexpr std::string_view kSocialKeys[] = {kFacebook, kInstagram, kPinterest, kYoutube, kShare};

inline constexpr std::string_view kSettingsKeys[] = {kNotificationOnOff, kLanguageMarker, kFacebook,
                                                      kInstagram, kPinterest, kYoutube, kShare};

}  // namespace keys
