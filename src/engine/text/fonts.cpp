/*
 * Finds installed fonts through fontconfig and opens each twice, with HarfBuzz for shaping and
 * FreeType for pixels. The open faces stand in one list, and their positions are the face numbers
 * that callers hold; faces are added but not removed, so a number stays good. Shape turns
 * characters into glyphs whose lengths do not depend on the text's size, and Rasterise later draws
 * one such glyph at a given size. Shape reuses one buffer, and Rasterise one stroker and each
 * face's glyph slot, so calls must not run at the same time.
 */
#include "engine/text/fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/core/log.h"
#include "engine/text/font_files.h"

namespace engine {
namespace {

// The release function is part of the type, so the pointer has no deleter to store, and
// std::unique_ptr skips the call when it holds null.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

struct Typeface {
    const char* family;
    const char* style;
    /// How much to thicken it, as a fraction of the size, so that the two look alike in one line.
    float weight;
};

// The order matters: the first becomes face 0, which is kGameFace, FaceFor falls back on face 1 by
// number, and FallbackFontFile takes the last.
constexpr std::array<Typeface, 2> kTypefaces{
    {{"M PLUS 2", "ExtraBold", 0}, {"WenQuanYi Micro Hei", "Regular", 0.035f}}};
constexpr float kBoldWeight = 0.03f;
constexpr int kShapingUnits = 1024;
// FreeType counts in 64ths of a pixel, a GlyphRequest in quarters.
constexpr int kQuarterPixel = 16;

// One file may hold several faces, so the index is part of what tells two fonts apart.
struct FontFile {
    std::string path;
    int index = 0;

    bool operator==(const FontFile&) const = default;
};

/// Of the installed fonts of that family and style, the one whose first name for its style is that style, if any.
std::optional<FontFile> FindFontFile(FcConfig& config, const char* family, const char* style) {
    const Owned<FcPattern, FcPatternDestroy> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, style, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_STYLE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(&config, pattern.get(), wanted.get()));
    std::optional<FontFile> best;
    for (const FcPattern* font : found ? std::span(found->fonts, found->nfont) : std::span<FcPattern*>()) {
        FcChar8* file = nullptr;
        FcChar8* firstStyle = nullptr;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
            continue;
        }
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        const bool exact = FcPatternGetString(font, FC_STYLE, 0, &firstStyle) == FcResultMatch &&
                           std::string_view(reinterpret_cast<const char*>(firstStyle)) == style;
        // The first font found stands by until an exact one turns up, so a font that has the style
        // only as a further name still serves.
        if (!best || exact) {
            // The path is copied here because the string belongs to the font set, which is freed
            // on return.
            best = FontFile{reinterpret_cast<const char*>(file), index};
        }
        if (exact) {
            break;
        }
    }
    return best;
}

FontFile GameFontFile(FcConfig& config, const Typeface& typeface) {
    std::optional<FontFile> file = FindFontFile(config, typeface.family, typeface.style);
    if (!file) {
        throw std::runtime_error(fmt::format("the font {} {} is not installed", typeface.family, typeface.style));
    }
    return *file;
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    // A clear pixel all round lets the edges fade when the glyph is drawn between pixels.
    const auto width = static_cast<int>(glyph.bitmap.width);
    const auto height = static_cast<int>(glyph.bitmap.rows);
    // FreeType's top is the height of the upper edge over the baseline, while the corner is the
    // lower one: a glyph 10 by 12 with left 1 and top 9 gives a 12 by 14 bitmap with its corner at
    // (0, -4).
    GlyphImage image{Bitmap(width + 2, height + 2), Vec2(glyph.left - 1, glyph.top - height - 1)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows lie pitch bytes apart, which may be more than the width.
            image.bitmap.At(x + 1, y + 1) = {255, 255, 255, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]};
        }
    }
    return image;
}

}  // namespace

std::string FallbackFontFile() {
    // Loads a configuration of its own, so the path can be had without creating Fonts and opening
    // its faces.
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    return GameFontFile(*config, kTypefaces.back()).path;
}

struct Fonts::Libraries {
    struct Face {
        FontFile file;
        /// How much to thicken it, as a fraction of the size.
        float weight = 0;
        Owned<FT_FaceRec_, FT_Done_Face> outlines;
        Owned<hb_font_t, hb_font_destroy> shaper;
    };

    Face Open(const FontFile& file, float weight) const {
        FT_Face outlines = nullptr;
        if (FT_New_Face(freeType.get(), file.path.c_str(), file.index, &outlines) != 0) {
            throw std::runtime_error(fmt::format("cannot read the font {}", file.path));
        }
        // The font keeps a reference to its face, and the face to its blob, so these two owners
        // may let go at the end of the function.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), file.index));
        Face face{file, weight, decltype(Face::outlines)(outlines),
                  decltype(Face::shaper)(hb_font_create(tables.get()))};
        hb_font_set_scale(face.shaper.get(), kShapingUnits, kShapingUnits);
        return face;
    }

    bool HasGlyph(std::uint32_t face, char32_t code) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(faces[face].shaper.get(), code, &glyph);
    }

    Owned<FcConfig, FcConfigDestroy> config;
    // Members are destroyed from the last to the first, so this must stay ahead of the stroker and
    // the faces: FT_Done_FreeType also closes the faces still open, and releasing them afterwards
    // would touch freed memory.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::vector<Face> faces;
    /// Every family and style asked for, found or not, by "family:style".
    std::unordered_map<std::string, std::uint32_t> chosen;
};

Fonts& Fonts::Get() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : libraries(std::make_unique<Libraries>()) {
    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    libraries->config.reset(FcInitLoadConfigAndFonts());
    if (!libraries->config || FT_Init_FreeType(&freeType) != 0 || FT_Stroker_New(freeType, &stroker) != 0) {
        throw std::runtime_error("cannot start the font libraries");
    }
    libraries->freeType.reset(freeType);
    libraries->stroker.reset(stroker);
    for (const Typeface& typeface : kTypefaces) {
        libraries->faces.push_back(libraries->Open(GameFontFile(*libraries->config, typeface), typeface.weight));
    }
}

// Defined here, where Libraries is complete, since std::unique_ptr needs that to delete it.
Fonts::~Fonts() = default;

std::uint32_t Fonts::FaceOf(std::string_view family, std::string_view style) {
    // The entry starts as the game's own face, so a font that is not found is remembered too: a
    // second request neither searches nor warns again.
    const auto [entry, isNew] = libraries->chosen.try_emplace(fmt::format("{}:{}", family, style), kGameFace);
    if (!isNew) {
        return entry->second;
    }
    const std::optional<FontFile> file =
        FindFontFile(*libraries->config, std::string(family).c_str(), std::string(style).c_str());
    if (!file) {
        Log::Warning("the font {} {} is not installed: its texts are set in the game's own", family, style);
        return kGameFace;
    }
    // A family of the game's own keeps its weight.
    std::vector<Libraries::Face>& faces = libraries->faces;
    // Different names can lead to the same file and index, and then share one face number.
    auto open = std::ranges::find(faces, *file, &Libraries::Face::file);
    if (open == faces.end()) {
        faces.push_back(libraries->Open(*file, 0));
        // Adding a face may move the vector's contents, so the iterator is taken afresh.
        open = std::prev(faces.end());
    }
    entry->second = static_cast<std::uint32_t>(open - faces.begin());
    return entry->second;
}

// Tries the chosen face, then the first, then settles for the second without asking whether it has
// the character; if it has not, shaping gives glyph 0.
std::uint32_t Fonts::FaceFor(char32_t code, std::uint32_t chosen) const {
    if (chosen != kGameFace && libraries->HasGlyph(chosen, code)) {
        return chosen;
    }
    // The first face has the Japanese forms of some ideographs, which would stand out in a Chinese sentence.
    return !IsIdeographic(code) && libraries->HasGlyph(0, code) ? 0 : 1;
}

void Fonts::Shape(std::span<const StyledCharacter> characters, std::vector<ShapedGlyph>& glyphs, std::uint32_t chosen) {
    // A ligature would make a typewriter show two letters at once.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = libraries->buffer.get();
    glyphs.clear();
    // HarfBuzz shapes with one font at a time, so the text is cut into runs of one face. The inner
    // loop takes at least the character that set the face, so each round moves on. Two Latin
    // letters, two Chinese ones and a Latin one make three runs when the first face has the Latin.
    for (unsigned next = 0; next < characters.size();) {
        const std::uint32_t face = FaceFor(characters[next].code, chosen);
        hb_buffer_clear_contents(buffer);
        // Clearing the buffer also resets its content type, direction and language, so they are
        // set for each run.
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        for (; next < characters.size() && FaceFor(characters[next].code, chosen) == face; ++next) {
            // The cluster value is the position in the whole text, not in the run, which lets a
            // glyph be traced back to its character and style.
            hb_buffer_add(buffer, characters[next].code, next);
        }
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
        // Fills in only what is still unset, here the script.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(libraries->faces[face].shaper.get(), buffer, &kNoLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned index = 0; index < count; ++index) {
            // An advance of 512 units becomes 0.5, half the text's size. The first two lengths are
            // the offset, the third the advance.
            const Vec3 lengths = Vec3(places[index].x_offset, places[index].y_offset, places[index].x_advance) /
                                 static_cast<float>(kShapingUnits);
            glyphs.push_back({{face, infos[index].codepoint}, infos[index].cluster, lengths.z, lengths});
        }
    }
}

GlyphImage Fonts::Rasterise(const GlyphRequest& request) {
    const FT_Face face = libraries->faces[request.id.face].outlines.get();
    // FreeType takes points, which at 72 dots per inch equal pixels: a size of 160 quarters is 40
    // pixels, or 2560 in 64ths.
    const int size = request.size * kQuarterPixel;
    FT_Glyph glyph = nullptr;
    // Embedded bitmaps are refused because the steps below work on an outline.
    if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0 ||
        FT_Load_Glyph(face, request.id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const float weight = libraries->faces[request.id.face].weight + (request.bold ? kBoldWeight : 0);
    // Thickening and slanting change the face's own slot, so they come before FT_Get_Glyph copies
    // it. At 2560, bold in the fallback adds 0.035 + 0.03, which makes 166, about 2.6 pixels.
    FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(weight * static_cast<float>(size)));
    if (request.italic) {
        // In 16.16 fixed point 0x3800 is 0.21875, so a point 64 above the baseline moves 14 to the
        // right, and the baseline itself stays.
        const FT_Matrix slant{0x10000, 0x3800, 0, 0x10000};
        FT_Outline_Transform(&face->glyph->outline, &slant);
    }
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (request.outline > 0) {
        FT_Stroker_Set(libraries->stroker.get(), request.outline * kQuarterPixel, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps just the outer border, a filled shape larger than the letter, and frees the glyph
        // that it replaces.
        FT_Glyph_StrokeBorder(&glyph, libraries->stroker.get(), false, true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership starts only here because the calls before it may swap the glyph for another;
    // whether or not the rendering worked, this frees the one that is left.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
    return drawn ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

}  // namespace engine
