#pragma once

#include <string_view>

#include "framework/framework.h"

namespace Zanvo {

/// Writes an ordinary log line behind a coloured title in brackets. A service's troubles are not the game's errors, so
/// only the colour tells how grave one is.
void LogTagged(std::string_view color, std::string_view title, std::string_view msg);

/// The log of the advert and platform services, silent unless SDKSetting::DebugLog is on.
namespace SDKDebug {

inline constexpr std::string_view kDefaultTitle = "SDK";

bool ShowLog();

void Log(std::string_view title, std::string_view msg);
void Warning(std::string_view title, std::string_view msg);
void Error(std::string_view title, std::string_view msg);

inline void Log(std::string_view msg) {
    Log(kDefaultTitle, msg);
}
inline void Warning(std::string_view msg) {
    Warning(kDefaultTitle, msg);
}
inline void Error(std::string_view msg) {
    Error(kDefaultTitle, msg);
}

}  // namespace SDKDebug
}  // namespace Zanvo
