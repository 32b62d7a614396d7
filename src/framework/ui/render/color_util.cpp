/*
 * Converts colours between RGB and HSV, and blends, steps, limits and prints them. The HSV blends
 * turn both colours into HSV, change the three numbers and come back through FromHsv, which is
 * where the alpha is lost. The RGB helpers work on the channels directly.
 */
#include "framework/ui/render/color_util.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/numbers.h"

namespace Zanvo::ColorUtil {
namespace {

/// `sector` is the dominant channel's place on the colour wheel, in sixths; the other two follow it round.
Hsv HsvAround(float sector, float dominant, float next, float last) {
    // Black has no hue or saturation, and the division by `dominant` below would fail.
    if (dominant == 0) {
        return {0, 0, 0};
    }
    const float spread = dominant - std::min(next, last);
    // For a grey the spread is 0 and `next` equals `last`, so the difference alone gives 0 without
    // a division.
    const float hue = (sector + (spread == 0 ? next - last : (next - last) / spread)) / 6;
    // Only red with more blue than green goes below 0: (1, 0, 0.5) gives -0.083, which wraps to
    // 0.917.
    return {hue < 0 ? hue + 1 : hue, spread / dominant, dominant};
}

float Step(float from, float to, float delta) {
    // Lands exactly on `to` once it is within reach, so repeated steps don't swing around it.
    return std::abs(to - from) <= delta ? to : from + (to < from ? -delta : delta);
}

// std::clamp needs its lower bound first, so the two are sorted for each channel.
float Between(float value, float one, float other) {
    return std::clamp(value, std::min(one, other), std::max(one, other));
}

}  // namespace

// On a tie red wins over green, and green over blue. Greys therefore take sector 0 and get hue 0.
Hsv ToHsv(Color color) {
    if (color.b > color.g && color.b > color.r) {
        return HsvAround(4, color.b, color.r, color.g);
    }
    return color.g > color.r ? HsvAround(2, color.g, color.b, color.r) : HsvAround(0, color.r, color.g, color.b);
}

Color FromHsv(Hsv hsv) {
    const float saturation = hsv.y;
    const float value = hsv.z;
    if (saturation == 0 || value == 0) {
        return {value, value, value};
    }
    // The whole part picks the sector and the fraction is the way through it. Hue 0.5 with full
    // saturation and value gives 3 and 0, so case 3 returns (0, 1, 1), cyan.
    const float sixths = hsv.x * 6;
    const float within = sixths - std::floor(sixths);
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * within);
    const float rising = value * (1 - saturation * (1 - within));
    switch (FloorToInt(sixths)) {
        case 0:
        // A hue of exactly 1 gives 6, which is red again.
        case 6:
            return {value, rising, low};
        case 1:
            return {falling, value, low};
        case 2:
            return {low, value, rising};
        case 3:
            return {low, falling, value};
        case 4:
            return {rising, low, value};
        case 5:
        // A hue slightly below 0 belongs to the last sector. Hues further out end in the default.
        case -1:
            return {value, low, falling};
        default:
            return Color::Black();
    }
}

Color LerpHsv(Color from, Color to, float delta) {
    return FromHsv(Lerp(ToHsv(from), ToHsv(to), delta));
}

Color MoveTowardsHsv(Color from, Color to, float delta) {
    const Hsv start = ToHsv(from);
    const Hsv end = ToHsv(to);
    return FromHsv({Step(start.x, end.x, delta), Step(start.y, end.y, delta), Step(start.z, end.z, delta)});
}

Color MoveTowards(Color from, Color to, float delta) {
    return {Step(from.r, to.r, delta), Step(from.g, to.g, delta), Step(from.b, to.b, delta), Step(from.a, to.a, delta)};
}

Color MiddleColor(Color color1, Color color2) {
    return (color1 + color2) * 0.5f;
}

Color ComplementaryColour(Color color, bool inserveAlpha) {
    const Color opposite = Color::White() - color;
    // Without `inserveAlpha` the input's own alpha replaces the subtracted one.
    return inserveAlpha ? opposite : opposite.WithAlpha(color.a);
}

float GrayLevel(Color color) {
    return (color.r + color.g + color.b) / 3;
}

Color Clamp(Color value, Color from, Color to) {
    return {Between(value.r, from.r, to.r), Between(value.g, from.g, to.g), Between(value.b, from.b, to.b),
            Between(value.a, from.a, to.a)};
}

std::string ColorToHtml(Color color) {
    // 0.5 becomes 127.5, then 127, printed as 7f. Two digits are only the minimum: a channel of 2
    // gives 510 and prints three, 1fe.
    const auto cut = [](float channel) { return static_cast<unsigned>(Truncate(channel * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", cut(color.r), cut(color.g), cut(color.b), cut(color.a));
}

}  // namespace Zanvo::ColorUtil
