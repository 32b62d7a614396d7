#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"

namespace engine {

namespace Links {

/// Hands an http, https or mailto address to the player's browser. Anything else is refused with a warning.
bool Open(std::string_view address);
/// Raised with each accepted address. The real window opens it; without one, nothing leaves the process.
Multicast<const std::string&>& OnOpen();

}  // namespace Links

/// Vibration. A desktop has no motor, so nothing subscribes in the game itself.
namespace Haptics {

enum class Pattern { Pulse, LightImpact, MediumImpact, Failure };

bool IsSupported();
void Play(Pattern pattern);
Multicast<Pattern>& OnPlay();

}  // namespace Haptics

/// The language of the user's locale by its English name, as Platform::language wants it.
std::string DeviceLanguage();
/// The language of a locale name such as "zh_CN.UTF-8"; "English" for one that is not known.
std::string LanguageOfLocale(std::string_view locale);

/// The folder `name` in the user's XDG data folder. Throws when the user has no home.
std::filesystem::path UserDataFolder(std::string_view name);
/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace engine
