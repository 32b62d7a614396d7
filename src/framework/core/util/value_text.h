#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "framework/framework.h"

// The framework's text form of plain values. It is the same in every locale, since saved values are kept in it.
namespace Zanvo {

namespace value_text {
/// Without the white space around it and a leading "+".
std::string_view BareNumber(std::string_view text);
std::string WithoutGroupSeparators(std::string_view number);
std::optional<bool> ParseBool(std::string_view text);
std::string GeneralForm(double value, int digits);

/// The general form with 7 significant digits for a float and 15 for a double, or two more where those do not read
/// back as the same number.
template <std::floating_point T>
std::string RoundTripForm(T value) {
    const int digits = std::same_as<T, float> ? 7 : 15;
    std::string text = GeneralForm(value, digits);
    const std::optional<T> read = ParseNumber<T>(text);
    return read && *read == value ? text : GeneralForm(value, digits + 2);
}
}  // namespace value_text

/// Allows white space around the value, a "+", any case in "true" and "false", and commas in a real number's whole
/// part ("1,5" is 15). Nothing for any other text, or for a number out of range.
template <class T>
requires std::is_arithmetic_v<T> std::optional<T> ParseValue(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return value_text::ParseBool(text);
    } else if constexpr (std::integral<T>) {
        return ParseNumber<T>(value_text::BareNumber(text));
    } else {
        return ParseNumber<T>(value_text::WithoutGroupSeparators(value_text::BareNumber(text)));
    }
}

/// "True" or "False"; a float to 7 significant digits and a double to 15, as "0.5" or "1E+07"; whatever has a
/// ToString by that; anything else as fmt writes it.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::floating_point<T>) {
        return value_text::GeneralForm(value, std::same_as<T, float> ? 7 : 15);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace Zanvo
