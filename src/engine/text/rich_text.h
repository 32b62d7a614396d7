#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct StyledCharacter {
    char32_t code = 0;
    /// In place of the text's own.
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
};

/// Decodes UTF-8 into `characters`, acting on <color=#rrggbb>, <size=40>, <b> and <i> and their closing tags when
/// `withTags` is set. Anything else in angle brackets is shown as it stands.
void ParseRichText(std::string_view text, bool withTags, std::vector<StyledCharacter>& characters);

}  // namespace engine
