#pragma once

#include <string_view>

/// Which language the game shows: the one the player has chosen, or until then the device's.
namespace fendrake::LanguageChoice {

void LanguageInit();
/// Switches now, and for every later run.
void Choose(std::string_view language);

}  // namespace fendrake::LanguageChoice
