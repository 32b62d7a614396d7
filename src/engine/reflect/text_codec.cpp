/*
 * Turns the text of data files into values and back. The vector, rotation and rectangle parsers
 * all read their numbers through ParseFloats into a local array and check the count before they
 * assign, so text they refuse leaves the target as it was. Quat and Rect borrow the vector
 * formatters, which keeps their output in the order that their own parsers expect.
 */
#include "engine/reflect/text_codec.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    // An empty result assigns the value to itself, so a failed parse changes nothing.
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value, std::size_t fewest) {
    // The array has one slot for each component, so surplus numbers make ParseFloats return 0,
    // which is below any `fewest` used here.
    std::array<float, Vector::length()> numbers{};
    const std::size_t count = ParseFloats(text, numbers);
    if (count == 1) {
        value = Vector(numbers[0]);
        return true;
    }
    if (count < fewest) {
        return false;
    }
    // Writes only the components that were given: "1 2" for a Vec3 sets x and y and keeps the old
    // z.
    for (std::size_t axis = 0; axis < count; ++axis) {
        value[static_cast<int>(axis)] = numbers[axis];
    }
    return true;
}

}  // namespace

std::size_t ParseFloats(std::string_view text, std::span<float> numbers) {
    std::size_t count = 0;
    for (const std::string_view word : Words(text)) {
        // The size test must come first, as it keeps the index in range: with two slots, the third
        // word of "1 2 3" stops here. Slots before a bad word have been written by then, so the
        // contents of `numbers` mean nothing when 0 is returned.
        if (count == numbers.size() || !TextCodec<float>::Parse(word, numbers[count++])) {
            return 0;
        }
    }
    return count;
}

bool TextCodec<bool>::Parse(std::string_view text, bool& value) {
    // The match is exact: "True" or a blank beside the word is refused.
    if (text != "true" && text != "false") {
        return false;
    }
    value = text == "true";
    return true;
}

std::string TextCodec<bool>::Format(const bool& value) {
    return value ? "true" : "false";
}

bool TextCodec<std::string>::Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

std::string TextCodec<std::string>::Format(const std::string& value) {
    return value;
}

bool TextCodec<Vec2>::Parse(std::string_view text, Vec2& value) {
    return ParseVector(text, value, 2);
}

std::string TextCodec<Vec2>::Format(const Vec2& value) {
    return fmt::format("{} {}", value.x, value.y);
}

bool TextCodec<Vec3>::Parse(std::string_view text, Vec3& value) {
    return ParseVector(text, value, 2);
}

std::string TextCodec<Vec3>::Format(const Vec3& value) {
    return fmt::format("{} {} {}", value.x, value.y, value.z);
}

bool TextCodec<Vec4>::Parse(std::string_view text, Vec4& value) {
    return ParseVector(text, value, 4);
}

std::string TextCodec<Vec4>::Format(const Vec4& value) {
    return fmt::format("{} {} {} {}", value.x, value.y, value.z, value.w);
}

bool TextCodec<Quat>::Parse(std::string_view text, Quat& value) {
    std::array<float, 3> angles{};
    const std::size_t count = ParseFloats(text, angles);
    // Two angles are refused, since it would be unclear which axis is left out. A lone 90 becomes
    // the angles 0, 0, 90.
    if (count != 1 && count != 3) {
        return false;
    }
    value = FromEuler(count == 1 ? Vec3{0, 0, angles[0]} : Vec3{angles[0], angles[1], angles[2]});
    return true;
}

std::string TextCodec<Quat>::Format(const Quat& value) {
    return TextCodec<Vec3>::Format(ToEuler(value));
}

bool TextCodec<Rect>::Parse(std::string_view text, Rect& value) {
    std::array<float, 4> edges{};
    // A single number does not stand for all four edges here, unlike in the vectors.
    if (ParseFloats(text, edges) != edges.size()) {
        return false;
    }
    value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
    return true;
}

std::string TextCodec<Rect>::Format(const Rect& value) {
    return TextCodec<Vec4>::Format({value.min, value.max});
}

bool TextCodec<Color>::Parse(std::string_view text, Color& value) {
    const bool hasAlpha = text.size() == 9;
    std::uint32_t digits = 0;
    // The prefix and length tests run first, so skipping one character stays inside the text.
    // Comparing the end pointer refuses "#12345g", where reading stops at the g. Eight hex digits
    // just fill 32 bits, so the number cannot overflow.
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.begin() + 1, text.end(), digits, 16).ptr != text.end()) {
        return false;
    }
    // Six digits are moved up by one byte to make room for an opaque alpha: 102030 becomes
    // 102030ff.
    value = Color::FromRgba(hasAlpha ? digits : digits << 8 | 0xff);
    return true;
}

std::string TextCodec<Color>::Format(const Color& value) {
    // Clamping comes before scaling, so that a channel above 1 cannot need more than two hex
    // digits. Alpha is written even when it is ff, so a colour read from six digits comes back
    // with eight.
    const auto byte = [](float channel) { return RoundAwayFromZero(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

bool TextCodec<Guid>::Parse(std::string_view text, Guid& value) {
    return Take(Guid::Parse(text), value);
}

std::string TextCodec<Guid>::Format(const Guid& value) {
    return value.ToString();
}

bool TextCodec<DateTime>::Parse(std::string_view text, DateTime& value) {
    return Take(DateTime::Parse(text), value);
}

std::string TextCodec<DateTime>::Format(const DateTime& value) {
    return value.ToString();
}

}  // namespace engine
