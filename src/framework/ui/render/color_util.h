#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/framework.h"

namespace Zanvo::ColorUtil {

/// Hue, saturation and value, each within 0..1.
using Hsv = Vec3;

Hsv ToHsv(Color color);
/// Opaque.
Color FromHsv(Hsv hsv);

/// Blends hue, saturation and value. The hue never crosses its seam at red, and the result is opaque.
Color LerpHsv(Color from, Color to, float delta);
/// The same path, with each of the three stepping by at most `delta`.
Color MoveTowardsHsv(Color from, Color to, float delta);
/// Steps each channel by at most `delta`.
Color MoveTowards(Color from, Color to, float delta);
Color MiddleColor(Color color1, Color color2);
Color ComplementaryColour(Color color, bool inserveAlpha);
/// The plain mean of red, green and blue.
float GrayLevel(Color color);
/// Keeps each channel between those of `from` and `to`, whichever is the larger.
Color Clamp(Color value, Color from, Color to);
/// "#rrggbbaa". Channels are cut rather than rounded, and are not limited to 0..1.
std::string ColorToHtml(Color color);

}  // namespace Zanvo::ColorUtil
