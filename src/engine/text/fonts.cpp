#include "engine/text/fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/text/font_files.h"

namespace engine {
namespace {

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

struct Typeface {
    const char* family;
    const char* style;
    /// How much to thicken it, as a fraction of the size, so that the two look alike in one line.
    float weight;
};

constexpr std::array<Typeface, 2> kTypefaces{
    {{"M PLUS 2", "ExtraBold", 0}, {"WenQuanYi Micro Hei", "Regular", 0.035f}}};
constexpr float kBoldWeight = 0.03f;
constexpr int kShapingUnits = 1024;
// FreeType counts in 64ths of a pixel, a GlyphRequest in quarters.
constexpr int kQuarterPixel = 16;

std::string FindFontFile(FcConfig& config, const Typeface& typeface) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, typeface.family,
                                                                    FC_STYLE, FcTypeString, typeface.style, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(&config, pattern.get(), wanted.get()));
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error(fmt::format("the font {} {} is not installed", typeface.family, typeface.style));
    }
    return reinterpret_cast<const char*>(file);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    // A clear pixel all round lets the edges fade when the glyph is drawn between pixels.
    const auto width = static_cast<int>(glyph.bitmap.width);
    const auto height = static_cast<int>(glyph.bitmap.rows);
    GlyphImage image{Bitmap(width + 2, height + 2), Vec2(glyph.left - 1, glyph.top - height - 1)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.bitmap.At(x + 1, y + 1) = {255, 255, 255, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]};
        }
    }
    return image;
}

}  // namespace

std::string FallbackFontFile() {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    return FindFontFile(*config, kTypefaces.back());
}

struct Fonts::Libraries {
    struct Face {
        Owned<FT_FaceRec_, FT_Done_Face> outlines;
        Owned<hb_font_t, hb_font_destroy> shaper;
    };

    Face Open(const std::string& file) const {
        FT_Face outlines = nullptr;
        if (FT_New_Face(freeType.get(), file.c_str(), 0, &outlines) != 0) {
            throw std::runtime_error(fmt::format("cannot read the font {}", file));
        }
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        Face face{decltype(Face::outlines)(outlines), decltype(Face::shaper)(hb_font_create(tables.get()))};
        hb_font_set_scale(face.shaper.get(), kShapingUnits, kShapingUnits);
        return face;
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::vector<Face> faces;
};

Fonts& Fonts::Get() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : libraries(std::make_unique<Libraries>()) {
    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    if (!config || FT_Init_FreeType(&freeType) != 0 || FT_Stroker_New(freeType, &stroker) != 0) {
        throw std::runtime_error("cannot start the font libraries");
    }
    libraries->freeType.reset(freeType);
    libraries->stroker.reset(stroker);
    for (const Typeface& typeface : kTypefaces) {
        libraries->faces.push_back(libraries->Open(FindFontFile(*config, typeface)));
    }
}

Fonts::~Fonts() = default;

std::uint32_t Fonts::FaceFor(char32_t code) const {
    // The first face has the Japanese forms of some ideographs, which would stand out in a Chinese sentence.
    hb_codepoint_t glyph = 0;
    return !IsIdeographic(code) && hb_font_get_nominal_glyph(libraries->faces[0].shaper.get(), code, &glyph) ? 0 : 1;
}

void Fonts::Shape(std::span<const StyledCharacter> characters, std::vector<ShapedGlyph>& glyphs) {
    // A ligature would make a typewriter show two letters at once.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = libraries->buffer.get();
    glyphs.clear();
    for (unsigned next = 0; next < characters.size();) {
        const std::uint32_t face = FaceFor(characters[next].code);
        hb_buffer_clear_contents(buffer);
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        for (; next < characters.size() && FaceFor(characters[next].code) == face; ++next) {
            hb_buffer_add(buffer, characters[next].code, next);
        }
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(libraries->faces[face].shaper.get(), buffer, &kNoLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned index = 0; index < count; ++index) {
            const Vec3 lengths = Vec3(places[index].x_offset, places[index].y_offset, places[index].x_advance) /
                                 static_cast<float>(kShapingUnits);
            glyphs.push_back({{face, infos[index].codepoint}, infos[index].cluster, lengths.z, lengths});
        }
    }
}

GlyphImage Fonts::Rasterise(const GlyphRequest& request) {
    const FT_Face face = libraries->faces[request.id.face].outlines.get();
    const int size = request.size * kQuarterPixel;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0 ||
        FT_Load_Glyph(face, request.id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const float weight = kTypefaces[request.id.face].weight + (request.bold ? kBoldWeight : 0);
    FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(weight * static_cast<float>(size)));
    if (request.italic) {
        const FT_Matrix slant{0x10000, 0x3800, 0, 0x10000};
        FT_Outline_Transform(&face->glyph->outline, &slant);
    }
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (request.outline > 0) {
        FT_Stroker_Set(libraries->stroker.get(), request.outline * kQuarterPixel, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, libraries->stroker.get(), false, true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
    return drawn ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

}  // namespace engine
