/*
 * Makes changed copies of a colour by RGB or HSV channel, and converts colours to and from numbers
 * and HTML text. The HSV setters read the two other components, then rebuild the colour through
 * SetHsv.
 */
#include "framework/core/scene/color_extension.h"

#include "engine/reflect/text_codec.h"
#include "framework/ui/render/color_util.h"

namespace Zanvo {
inline namespace ColorExtension {

Color SetR(Color color, float r) {
    return {Clamp01(r), color.g, color.b, color.a};
}

Color SetG(Color color, float g) {
    return {color.r, Clamp01(g), color.b, color.a};
}

Color SetB(Color color, float b) {
    return {color.r, color.g, Clamp01(b), color.a};
}

Color SetA(Color color, float a) {
    return color.WithAlpha(Clamp01(a));
}

float GetH(Color color) {
    return ColorUtil::ToHsv(color).x;
}

float GetS(Color color) {
    return ColorUtil::ToHsv(color).y;
}

float GetV(Color color) {
    return ColorUtil::ToHsv(color).z;
}

Color SetH(Color color, float h) {
    return SetHsv(color, h, GetS(color), GetV(color));
}

Color SetS(Color color, float s) {
    return SetHsv(color, GetH(color), s, GetV(color));
}

Color SetV(Color color, float v) {
    return SetHsv(color, GetH(color), GetS(color), v);
}

// The colour passed in is ignored, so its alpha does not carry over.
Color SetHsv(Color /*color*/, float h, float s, float v) {
    return ColorUtil::FromHsv({h, s, v});
}

int GetRgbValue(Color color) {
    // Each channel is cut to a whole digit first: 1, 0.5 and 0 become 255, 127 and 0, which gives
    // (255 * 255 + 127) * 255 + 0 = 16613760.
    const auto digit = [](float channel) { return std::trunc(static_cast<double>(channel * 255)); };
    return Truncate((digit(color.r) * 255 + digit(color.g)) * 255 + digit(color.b));
}

std::string GetHtmlRgb(Color color) {
    const std::string opaque = GetHtmlRgba(color.WithAlpha(1));
    // Drops the two alpha digits, so "#ff7f00ff" becomes "#ff7f00".
    return opaque.substr(0, opaque.size() - 2);
}

std::string GetHtmlRgba(Color color) {
    return ColorUtil::ColorToHtml(color);
}

Color SetHtml(Color color, std::string html) {
    // Text with or without the '#' is accepted. Digits after the sixth are ignored, so "#ff7f0080"
    // reads as "#ff7f00" and alpha stays that of the colour passed in.
    std::erase(html, '#');
    Color parsed;
    if (!TextCodec<Color>::Parse("#" + html.substr(0, 6), parsed)) {
        throw std::invalid_argument(fmt::format("'{}' is no colour", html));
    }
    return parsed.WithAlpha(color.a);
}

}  // namespace ColorExtension
}  // namespace Zanvo
