#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"
#include "framework/core/util/value_text.h"

namespace Zanvo {

/// How numbers are punctuated, and money marked. The default is the same in every culture.
struct FormatProvider {
    char decimalSeparator = '.';
    char groupSeparator = ',';
    std::string currencySymbol = "¤";
};

/// One value for a placeholder.
struct FormatValue {
    template <class T>
    FormatValue(const T& source) : text(ValueText(source)) {
        if constexpr (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) {
            value = static_cast<std::int64_t>(source);
            bits = static_cast<std::make_unsigned_t<T>>(source);
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<double>(source);
            significant = std::same_as<T, float> ? 7 : 15;
            roundTrip = value_text::RoundTripForm(source);
        } else if constexpr (std::same_as<T, DateTime>) {
            value = source;
        }
    }

    std::string text;
    std::variant<std::monostate, std::int64_t, double, DateTime> value;
    /// An integer's two's complement in its own width, which hexadecimal shows: -1 as an int is FFFFFFFF.
    std::uint64_t bits = 0;
    /// The decimal digits of a real number that formatting takes as exact: 7 for a float, 15 for a double.
    int significant = 15;
    /// A real number's shortest text of those digits, or two more, that reads back as the same number.
    std::string roundTrip;
};

/// Fills placeholders of the form {index,width:style}, for patterns that come from data; code uses fmt. A negative
/// width aligns left; widths count UTF-16 code units, as the patterns' authors did, so a wide character counts once.
/// A style of one letter and a precision is a standard one: C, D, E, F, G, N, P, R and X for numbers, and d, D, f, F,
/// g, G, M, O, R, s, t, T, u, U and Y for dates. Any other style is a picture: #,##0.0#, 0.00E+0, 0;(0);zero or
/// "abc" for numbers, dd MMM yy H:m for dates. A date without a style takes the general form, G. Throws
/// std::invalid_argument for a bad pattern.
std::string CompositeFormat(std::string_view format, const FormatProvider& provider,
                            std::span<const FormatValue> values);

}  // namespace Zanvo
