#pragma once
// The store keys of the screenshots. Values as saves hold them (see game/core/CoreKeys.h).
#include <string_view>

namespace keys {

inline constexpr std::string_view kScreenshotFileName = "filenamee";  // string: the last screenshot's file name

inline constexpr std::string_view kScreenshotKeys[] = {kScreenshotFileName};

}  // namespace keys
