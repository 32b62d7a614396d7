#pragma once

#include <string>

#include "engine/core/color.h"
#include "framework/framework.h"

namespace Zanvo {

/// The setters return a changed copy.
inline namespace ColorExtension {

// The value is clamped to 0..1.
[[nodiscard]] Color SetR(Color color, float r);
[[nodiscard]] Color SetG(Color color, float g);
[[nodiscard]] Color SetB(Color color, float b);
[[nodiscard]] Color SetA(Color color, float a);

// Hue, saturation and value run from 0 to 1. The results are opaque.
float GetH(Color color);
float GetS(Color color);
float GetV(Color color);
[[nodiscard]] Color SetH(Color color, float h);
[[nodiscard]] Color SetS(Color color, float s);
[[nodiscard]] Color SetV(Color color, float v);
[[nodiscard]] Color SetHsv(Color color, float h, float s, float v);

/// Red, green and blue as the digits of a number in base 255.
int GetRgbValue(Color color);
/// "#ff7f00". Channels are cut rather than rounded.
std::string GetHtmlRgb(Color color);
std::string GetHtmlRgba(Color color);
/// Takes red, green and blue from the first six hexadecimal digits, and throws when there are none.
[[nodiscard]] Color SetHtml(Color color, std::string html);

}  // namespace ColorExtension
}  // namespace Zanvo
