#pragma once

#include <string>
#include <string_view>

#include "framework/core/util/composite_format.h"

// The styles after the colon of a placeholder, one kind of value each.
namespace Zanvo::format_styles {

/// Throws std::invalid_argument naming the piece of the pattern.
[[noreturn]] void Refuse(std::string_view piece);

/// One letter and at most two digits of precision.
bool IsStandard(std::string_view style);

/// The general forms of numbers with the provider's decimal separator.
std::string WithDecimalSeparator(std::string text, const FormatProvider& provider);

/// Integers and real numbers.
std::string StyledNumber(const FormatValue& number, std::string_view style, const FormatProvider& provider);
std::string StyledDate(DateTime date, std::string_view style);

}  // namespace Zanvo::format_styles
