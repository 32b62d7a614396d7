#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"
#include "framework/core/util/value_text.h"

namespace Zanvo {

/// How numbers are punctuated.
struct FormatProvider {
    char decimalSeparator = '.';
    char groupSeparator = ',';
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
        } else if constexpr (std::same_as<T, DateTime>) {
            value = source;
        }
    }

    std::string text;
    std::variant<std::monostate, std::int64_t, double, DateTime> value;
    /// An integer's two's complement in its own width, which hexadecimal shows: -1 as an int is FFFFFFFF.
    std::uint64_t bits = 0;
};

/// Fills placeholders of the form {index,width:style}, for patterns that come from data; code uses fmt. A negative
/// width aligns left; widths count UTF-16 code units, as the patterns' authors did, so a wide character counts once.
/// Numbers take D2, X4, F1, N0, P1, E3, G5 or a picture such as #,##0.0#; dates a picture made of yyyy, MM, dd, HH, mm
/// and ss. Throws std::invalid_argument for a bad pattern.
std::string CompositeFormat(std::string_view format, const FormatProvider& provider,
                            std::span<const FormatValue> values);

}  // namespace Zanvo
