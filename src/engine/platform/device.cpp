/*
 * Passes links and vibration on to subscribers, and works out the user's language and folders from
 * the environment. Links::Open and Haptics::Play only raise the events held in DeviceHooks, one
 * set per engine, so a handler has to be subscribed beforehand for anything to happen.
 * DeviceLanguage picks a locale string, and LanguageOfLocale turns it into an English name.
 */
#include "engine/platform/device.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/per_engine.h"

namespace engine {
namespace {

struct DeviceHooks {
    Multicast<const std::string&> onOpenLink;
    Multicast<Haptics::Pattern> onVibrate;
};

/// The first prefix that fits wins.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
};

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsSafeToOpen(std::string_view address) {
    const auto isControl = [](unsigned char letter) { return letter < ' ' || letter == 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:")) &&
           std::ranges::none_of(address, isControl);
}

}  // namespace

bool Links::Open(std::string_view address) {
    if (!IsSafeToOpen(address)) {
        Log::Warning("Refused to open the link {:?}", address);
        return false;
    }
    OnOpen()(std::string(address));
    return true;
}

Multicast<const std::string&>& Links::OnOpen() {
    return PerEngine<DeviceHooks>().onOpenLink;
}

bool Haptics::IsSupported() {
    return !OnPlay().IsEmpty();
}

void Haptics::Play(Pattern pattern) {
    OnPlay()(pattern);
}

Multicast<Haptics::Pattern>& Haptics::OnPlay() {
    return PerEngine<DeviceHooks>().onVibrate;
}

std::string DeviceLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty settles it, even when its locale is unknown and the
        // answer is English.
        if (const std::string_view locale = Environment(variable); !locale.empty()) {
            return LanguageOfLocale(locale);
        }
    }
    return "English";
}

std::string LanguageOfLocale(std::string_view locale) {
    for (const auto& [code, language] : kLanguages) {
        // The code must end where the letters end, so "de_AT" is German but "del" is not. Testing
        // for equality first keeps the index inside the view.
        if (locale.starts_with(code) &&
            (locale == code || !std::isalpha(static_cast<unsigned char>(locale[code.size()])))) {
            return std::string(language);
        }
    }
    return "English";
}

std::filesystem::path UserDataFolder(std::string_view name) {
    // A relative or unset XDG_DATA_HOME falls through to HOME.
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / name;
    }
    const std::filesystem::path home = Environment("HOME");
    if (home.empty()) {
        throw std::runtime_error("there is nowhere to save: neither XDG_DATA_HOME nor HOME is set");
    }
    return home / ".local/share" / name;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
