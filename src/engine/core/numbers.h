#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

// Conversions that are defined for every input. For number-to-text use fmt, which ignores the locale.
namespace engine {

/// Drops the fraction. A value out of range gives the nearest limit, and not-a-number gives 0.
template <std::integral Integer = int>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
template <std::integral Integer = int>
Integer RoundToEven(double value) {
    return Truncate<Integer>(std::nearbyint(value));
}

/// Halves go away from zero: 2.5 gives 3.
template <std::integral Integer = int>
Integer RoundAwayFromZero(double value) {
    return Truncate<Integer>(std::round(value));
}

template <std::integral Integer = int>
Integer FloorToInt(double value) {
    return Truncate<Integer>(std::floor(value));
}

template <std::integral Integer = int>
Integer CeilToInt(double value) {
    return Truncate<Integer>(std::ceil(value));
}

/// The number that the whole of `text` spells, with "." as the decimal mark whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
