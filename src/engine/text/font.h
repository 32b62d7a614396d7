#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// A typeface among the installed fonts, named by its family and style: `<Font family="M PLUS 1 Code"/>`. Characters
/// that it lacks, and every character when it is not installed, are set in the game's own typeface.
class Font : public Asset {
public:
    static void Describe(Type<Font>& type);

    /// Which of the faces that Fonts holds it is.
    std::uint32_t Face() const;

    std::string family;
    std::string style = "Regular";
};

}  // namespace engine
