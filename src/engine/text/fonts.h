#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/text/rich_text.h"

namespace engine {

struct GlyphId {
    std::uint32_t face = 0;
    /// 0 is the font's picture for a character that it lacks.
    std::uint32_t index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// Lengths are fractions of the text's size.
struct ShapedGlyph {
    GlyphId id;
    /// The index of the character that it shows.
    std::size_t character = 0;
    float advance = 0;
    Vec2 offset{};
};

/// What decides a glyph's pixels. Lengths are in quarter pixels, so that near enough sizes are one.
struct GlyphRequest {
    GlyphId id;
    int size = 0;
    int outline = 0;
    bool bold = false;
    bool italic = false;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphImage {
    /// White, with the shape in its alpha.
    Bitmap bitmap;
    /// From the glyph's origin to the bitmap's bottom left corner.
    Vec2 corner{};
};

/// The game's typeface and its fallback, and any other typeface that a text asks for, found among the installed fonts.
/// They serve every engine of the process.
class Fonts {
public:
    /// The game's own typeface, with its fallback.
    static constexpr std::uint32_t kGameFace = 0;

    /// Throws when one of the game's own fonts is not installed.
    static Fonts& Get();
    ~Fonts();

    /// The installed font of that family and style, opened on first use; the game's own, with a warning, when there is
    /// none.
    std::uint32_t FaceOf(std::string_view family, std::string_view style);

    /// In the `chosen` face, and in the game's own for the characters that it lacks.
    void Shape(std::span<const StyledCharacter> characters, std::vector<ShapedGlyph>& glyphs,
               std::uint32_t chosen = kGameFace);
    GlyphImage Rasterise(const GlyphRequest& request);

private:
    struct Libraries;

    Fonts();
    std::uint32_t FaceFor(char32_t code, std::uint32_t chosen) const;

    std::unique_ptr<Libraries> libraries;
};

/// Chinese and Japanese characters and their punctuation, between which a line may break.
constexpr bool IsIdeographic(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xffef);
}

}  // namespace engine
