#include "framework/core/util/value_text.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace Zanvo::value_text {

std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

std::string WithoutGroupSeparators(std::string_view number) {
    const std::size_t wholeEnd = std::min(number.find_first_of(".eE"), number.size());
    std::string whole(number.substr(0, wholeEnd));
    std::erase(whole, ',');
    return whole.append(number.substr(wholeEnd));
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto spells = [word = Trim(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (spells("true")) {
        return true;
    }
    return spells("false") ? std::optional(false) : std::nullopt;
}

std::string GeneralForm(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

}  // namespace Zanvo::value_text
