#pragma once
// The store keys of the settings panel. Values as saves hold them (see game/core/CoreKeys.h);
// the sound and microphone switches ("SoundOnOff", "MicOnOff") are the voice's keys
// (game/voice/VoiceKeys.h) and the language the services' (game/services/ServicesKeys.h). The
// reminders (game/notify) read the reminder switch from here.
#include <string_view>

namespace keys {

inline constexpr std::string_view kNotificationOnOff = "NotificationOnOff";  // int: 1 reminders switched off
inline constexpr std::string_view kLanguageMarker = "no";                    // int: index of the language marker shown
// The player's comfort page (see game/settings/PlayerComfort.h).
inline constexpr std::string_view kTextSize = "TextSize";  // int: 0 as drawn, 1 large, 2 largest
inline constexpr std::string_view kCaptions = "Captions";  // int: 1 the pet's sounds are captioned
inline constexpr std::string_view kMaxFps = "MaxFps";      // int: the frame-rate cap, 30 or 60; 0 the display's

// int: 1 once the coins for that social button were paid.
inline constexpr std::string_view kFacebook = "Facebook";
inline constexpr std::string_view kInstagram = "Instagram";
inline constexpr std::string_view kPinterest = "Pinterest";
inline constexpr std::string_view kYoutube = "Youtube";
inline constexpr std::string_view kShare = "Share";

// The social buttons' keys in the order of SettingsManager::MoneyToGet and EarnMoneyCommunity.
inline constexpr std::string_view kSocialKeys[] = {kFacebook, kInstagram, kPinterest, kYoutube, kShare};

inline constexpr std::string_view kSettingsKeys[] = {
    kNotificationOnOff, kLanguageMarker, kTextSize,  kCaptions, kMaxFps,
    kFacebook,          kInstagram,      kPinterest, kYoutube,  kShare};

}  // namespace keys
