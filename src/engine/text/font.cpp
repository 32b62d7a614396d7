/*
 * Asks Fonts for the face number at each call, and keeps none of its own.
 */
#include "engine/text/font.h"

#include "engine/text/fonts.h"

namespace engine {

void Font::Describe(Type<Font>& type) {
    type.Extends<Asset>().Field("family", &Font::family).Field("style", &Font::style);
}

std::uint32_t Font::Face() const {
    return Fonts::Get().FaceOf(family, style);
}

}  // namespace engine
