#pragma once

#include "engine/core/delegate.h"
#include "engine/localization/term.h"

/// The player-facing texts. A language is a folder of JSON files under "Languages/", each an object of keys and texts.
namespace engine::Localization {

inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kChinese = "Chinese";

/// The language being shown; at first the device's.
std::string_view Language();
/// Any kind of Chinese shows Chinese, and every other name English.
void SetLanguage(std::string_view name);
Multicast<>& OnLanguageChanged();

bool Has(std::string_view key);
/// The text in the current language, or the key itself when there is none. A `{name}` without a parameter stays.
std::string Translate(std::string_view key, const TermParameters& parameters = {});
/// Sorted.
std::vector<std::string> Keys();

/// The names of the `{name}` marks in a text, in order.
std::vector<std::string_view> Placeholders(std::string_view text);

}  // namespace engine::Localization
