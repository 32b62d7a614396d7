#pragma once

#include <string>

#include "engine/reflect/type.h"
#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/text/fonts.h"

namespace engine {

NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The point of a rectangle that an alignment names, in fractions from its bottom left corner.
Vec2 FractionOf(Alignment alignment);

/// How a text is set. Lengths are in canvas pixels.
struct TextStyle {
    /// Adds these fields to the description of a component that derives from this.
    template <class T>
    static void DescribeStyle(Type<T>& type) {
        type.Field("size", &TextStyle::size).Field("minSize", &TextStyle::minSize).Field("align", &TextStyle::align);
        type.Field("wrap", &TextStyle::wrap).Field("lineHeight", &TextStyle::lineHeight);
        type.Field("richText", &TextStyle::richText).Field("outline", &TextStyle::outline);
        type.Field("outlineColor", &TextStyle::outlineColor).Field("font", &TextStyle::font);
    }

    bool operator==(const TextStyle&) const = default;

    float size = 40;
    /// A text too large for its box shrinks, but no further than this.
    float minSize = 30;
    Alignment align = Alignment::Center;
    bool wrap = false;
    float lineHeight = 1.2f;
    bool richText = true;
    float outline = 0;
    Color outlineColor = Color::FromRgba(0x4a2c2aff);
    /// The game's own typeface without one.
    Ref<Font> font;
};

/// A text set in a box. It shapes only when the text changes, and breaks lines only when the box or style does too.
class TextBlock {
public:
    /// How often any text has been shaped in this engine.
    static int ShapingCount();

    /// A box of no width or height sets no limit that way.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// What the lines cover.
    Vec2 Extent() const { return extent; }
    float FittedSize() const { return style.size * shrink; }
    bool Overflows() const;
    bool LacksGlyphs() const;
    /// Without tags.
    int CharacterCount() const { return static_cast<int>(characters.size()); }

    /// Aligns the lines in `area`, and shows the first `characterLimit` characters.
    void Draw(const Painter& painter, const Rect& area, const Paint& paint,
              int characterLimit = std::numeric_limits<int>::max()) const;

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        /// Of its largest character.
        float size = 0;
    };

    char32_t CodeOf(std::size_t glyph) const { return characters[glyphs[glyph].character].code; }
    float SizeOf(std::size_t glyph) const {
        return characters[glyphs[glyph].character].size.value_or(style.size) * shrink;
    }
    bool MayBreakBefore(std::size_t glyph) const;
    std::size_t EndOfLine(std::size_t first) const;
    void BreakLines();
    void DrawGlyph(const Painter& painter, std::size_t glyph, Vec2 origin, float outline, const Paint& paint) const;

    std::string text;
    TextStyle style;
    Vec2 box{};

    std::vector<StyledCharacter> characters;
    std::vector<ShapedGlyph> glyphs;
    std::vector<Line> lines;
    float shrink = 1;
    Vec2 extent{};
};

}  // namespace engine
