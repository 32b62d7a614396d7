#pragma once

#include <string>
#include <vector>

namespace engine::ui {

/// What a player would trip over in the interface as it stands, a line each, beginning with the object's path: text
/// that is cut off, too small, untranslated or lacks a glyph, and controls that are too small or off the screen.
std::vector<std::string> Audit();

}  // namespace engine::ui
