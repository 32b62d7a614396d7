/*
 * Lays out a text in a box and draws it. Set parses and shapes again only for a new text, font or
 * tag setting; a change of size or box just breaks the lines anew, as shaped lengths are fractions
 * of the size. BreakLines derives the lines and their extent from the glyphs, and Draw walks those
 * lines from the top down, taking pixels from a cache that each engine has for itself.
 */
#include "engine/text/text_block.h"

#include "engine/core/per_engine.h"
#include "engine/render/texture_pages.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kFitTolerance = 0.5f;
/// How far below the middle of its line the baseline lies, as a fraction of the size: capitals then look centred.
constexpr float kBaselineDrop = 0.36f;
// A no-break space holds its neighbours together, as a name and its number.
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）》」』”’…～,.!?:;)%\u00a0";
constexpr std::u32string_view kNeverEndsLine = U"（《「『“‘(\u00a0";

struct Shapings {
    int count = 0;
};

/// The glyphs that are on the texture pages.
class GlyphCache {
public:
    struct Entry {
        TextureRegion region;
        /// In pixels, from the glyph's origin.
        Rect area;
    };

    const Entry& Find(const GlyphRequest& request) {
        auto& pages = PerEngine<TexturePages>();
        // Entries last for one generation of the texture pages: once the number differs, they are
        // dropped and drawn again on demand.
        if (std::exchange(generation, pages.Generation()) != pages.Generation()) {
            entries.clear();
        }
        const auto [entry, isNew] = entries.try_emplace(request);
        // A glyph that yields no image keeps its empty entry, so it is not tried again, and
        // DrawGlyph skips it.
        if (const GlyphImage image = isNew ? Fonts::Get().Rasterise(request) : GlyphImage(); image.bitmap.width > 0) {
            const Vec2 size(image.bitmap.width, image.bitmap.height);
            entry->second = {pages.Add(image.bitmap), {image.corner, image.corner + size}};
        }
        return entry->second;
    }

private:
    std::map<GlyphRequest, Entry> entries;
    unsigned generation = 0;
};

bool IsBlank(char32_t code) {
    return code <= U' ';
}

}  // namespace

Vec2 FractionOf(Alignment alignment) {
    // Alignments count along rows of three from the top left: 0 gives (0, 1), 4 gives (0.5, 0.5)
    // and 8 gives (1, 0).
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

int TextBlock::ShapingCount() {
    return PerEngine<Shapings>().count;
}

void TextBlock::Set(std::string_view newText, const TextStyle& newStyle, Vec2 newBox) {
    const bool needsShaping = newText != text || newStyle.richText != style.richText || newStyle.font != style.font;
    if (!needsShaping && newStyle == style && newBox == box) {
        return;
    }
    text = newText;
    style = newStyle;
    box = newBox;
    if (needsShaping) {
        ++PerEngine<Shapings>().count;
        ParseRichText(text, style.richText, characters);
        Fonts::Get().Shape(characters, glyphs, style.font ? style.font->Face() : Fonts::kGameFace);
    }
    // A size of 40 with a minimum of 20 gives 0.5. The tries go 1, 0.94, 0.8836 and so on, and the
    // twelfth reduction stops at exactly 0.5, even if the text still overflows.
    const float smallest = std::max(style.minSize, 1.0f) / style.size;
    shrink = 1;
    for (BreakLines(); Overflows() && shrink > smallest; BreakLines()) {
        shrink = std::max(shrink * kShrinkStep, smallest);
    }
}

bool TextBlock::Overflows() const {
    // The gaps above the first line and below the last may stick out.
    const float gaps = (style.lineHeight - 1) * FittedSize();
    // A box side of 0 sets no limit. One line of size 40 at line height 1.5 has an extent of 60,
    // of which 20 is gap, so it fits a height of 40.
    return (box.x > 0 && extent.x > box.x + kFitTolerance) || (box.y > 0 && extent.y - gaps > box.y + kFitTolerance);
}

bool TextBlock::LacksGlyphs() const {
    return std::ranges::any_of(glyphs, [&](const ShapedGlyph& glyph) {
        return glyph.id.index == 0 && !IsBlank(characters[glyph.character].code);
    });
}

// Needs a glyph above 0, since it looks at the one before. Blanks stay at the end of a line, as no
// break comes before one.
bool TextBlock::MayBreakBefore(std::size_t glyph) const {
    const char32_t before = CodeOf(glyph - 1);
    const char32_t after = CodeOf(glyph);
    return (IsBlank(before) || IsIdeographic(before) || IsIdeographic(after)) && !IsBlank(after) &&
           kNeverStartsLine.find(after) == kNeverStartsLine.npos && kNeverEndsLine.find(before) == kNeverEndsLine.npos;
}

// Returns an index past first, which BreakLines needs to get on. With letters and blanks 10 wide
// and a box of 50, "aaa bbb" overflows at the second b and goes back to the break at 4, so the
// blank stays on the first line.
std::size_t TextBlock::EndOfLine(std::size_t first) const {
    std::size_t lastBreak = first;
    float width = 0;
    for (std::size_t glyph = first; glyph < glyphs.size(); ++glyph) {
        if (CodeOf(glyph) == U'\n') {
            return glyph + 1;
        }
        lastBreak = glyph > first && MayBreakBefore(glyph) ? glyph : lastBreak;
        width += glyphs[glyph].advance * SizeOf(glyph);
        // A word too long for the box stays whole, and makes the text shrink instead.
        if (style.wrap && box.x > 0 && width > box.x + kFitTolerance && !IsBlank(CodeOf(glyph)) && lastBreak > first) {
            return lastBreak;
        }
    }
    return glyphs.size();
}

void TextBlock::BreakLines() {
    lines.clear();
    extent = {};
    for (std::size_t first = 0; first < glyphs.size(); first = lines.back().end) {
        Line& line = lines.emplace_back(Line{first, EndOfLine(first)});
        float width = 0;
        for (std::size_t glyph = first; glyph < line.end; ++glyph) {
            width += glyphs[glyph].advance * SizeOf(glyph);
            // Blanks at the end do not count, so they shift neither centred nor right-aligned
            // lines.
            line.width = IsBlank(CodeOf(glyph)) ? line.width : width;
            line.size = std::max(line.size, SizeOf(glyph));
        }
        extent = {std::max(extent.x, line.width), extent.y + line.size * style.lineHeight};
    }
}

void TextBlock::Draw(const Painter& painter, const Rect& area, const Paint& paint, int characterLimit) const {
    const Vec2 alignment = FractionOf(style.align);
    const auto drawAll = [&](float outline) {
        // A vertical fraction of 1 hangs the first line from the point, 0 stands the last line on
        // it, and 0.5 centres the block.
        float top = area.At(alignment).y + extent.y * (1 - alignment.y);
        for (const Line& line : lines) {
            const float height = line.size * style.lineHeight;
            Vec2 pen{area.At(alignment).x - line.width * alignment.x, top - height / 2 - line.size * kBaselineDrop};
            for (std::size_t glyph = line.first; glyph < line.end; ++glyph) {
                // The pen also advances past hidden glyphs, so letters keep their places while a
                // text is revealed.
                if (std::cmp_less(glyphs[glyph].character, characterLimit) && !IsBlank(CodeOf(glyph))) {
                    DrawGlyph(painter, glyph, pen, outline, paint);
                }
                pen.x += glyphs[glyph].advance * SizeOf(glyph);
            }
            top -= height;
        }
    };
    if (paint.color.a <= 0 || painter.PixelScale() <= 0) {
        return;
    }
    // Every outline goes first, so that none covers a neighbouring letter.
    if (style.outline > 0) {
        drawAll(style.outline * shrink);
    }
    drawAll(0);
}

void TextBlock::DrawGlyph(const Painter& painter, std::size_t glyph, Vec2 origin, float outline,
                          const Paint& paint) const {
    const StyledCharacter& character = characters[glyphs[glyph].character];
    const float scale = TexturePages::RasterScale(painter.PixelScale());
    // A length of 20 at scale 2 becomes 160. Rounding lets nearly equal sizes share one cache
    // entry.
    const auto quarterPixels = [scale](float length) { return RoundAwayFromZero(length * scale * 4); };
    const GlyphCache::Entry& entry = PerEngine<GlyphCache>().Find(
        {glyphs[glyph].id, quarterPixels(SizeOf(glyph)), quarterPixels(outline), character.bold, character.italic});
    if (!entry.region.texture) {
        return;
    }
    origin += glyphs[glyph].offset * SizeOf(glyph);
    // Snapping helps only when bitmap pixels match screen pixels, here to within half a percent.
    if (std::abs(scale / painter.PixelScale() - 1) < 0.005f) {
        // Only upwards: snapping across as well would make the letter spacing uneven.
        origin.y = painter.SnapToPixel(origin).y;
    }
    // A colour from a tag or the outline still fades with the paint: 0.5 under a paint of 0.5 is
    // drawn at 0.25.
    const std::optional<Color> own = outline > 0 ? style.outlineColor : character.color;
    painter.DrawRect(entry.region, {origin + entry.area.min / scale, origin + entry.area.max / scale},
                     {own ? own->WithAlpha(own->a * paint.color.a) : paint.color, paint.shader});
}

}  // namespace engine
