/*
 * Keeps the language in one preference: LanguageInit applies it with the device's language as the
 * fallback and stores nothing, while Choose stores it and then switches.
 */
#include "app/config/language_choice.h"

#include "app/app.h"
#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"

namespace fendrake::LanguageChoice {
namespace {
// Both functions share this key; changing it would lose choices already saved.
constexpr std::string_view kKey = "Language";
}

void LanguageInit() {
    Localization::SetLanguage(Preferences::GetString(kKey, Platform::Current().language));
}

void Choose(std::string_view language) {
    Preferences::SetString(kKey, std::string(language));
    Localization::SetLanguage(language);
}

}  // namespace fendrake::LanguageChoice
