/*
 * Expands a pattern by walking it from left to right: plain characters and doubled braces are
 * copied, while a placeholder is cut into index, width and style, rendered and padded. Styled
 * chooses the renderer by the kind of value held and hands dates and numbers to format_styles.
 * Malformed patterns end in Refuse, which throws, so a caller gets the whole text or none of it.
 */
#include "framework/core/util/composite_format.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "framework/core/util/format_styles.h"

namespace Zanvo {
namespace {

/// The length of the UTF-8 text in UTF-16: one unit a character, two beyond the basic plane.
int CodeUnits(std::string_view text) {
    const auto units = [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        // Continuation bytes (10xxxxxx) add nothing. A lead byte from 0xF0 up starts a four-byte
        // character, which UTF-16 writes as a surrogate pair.
        return (code & 0xc0) == 0x80 ? 0 : (code >= 0xf0 ? 2 : 1);
    };
    return static_cast<int>(std::transform_reduce(text.begin(), text.end(), 0L, std::plus{}, units));
}

/// What stands before and after the first `separator`.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t found = text.find(separator);
    return {text.substr(0, found), found == text.npos ? "" : text.substr(found + 1)};
}

/// Texts and truth values take no style.
std::string Styled(const FormatValue& value, std::string_view style, const FormatProvider& provider) {
    if (std::holds_alternative<std::monostate>(value.value)) {
        return value.text;
    }
    if (const auto* date = std::get_if<DateTime>(&value.value)) {
        return format_styles::StyledDate(*date, style);
    }
    return style.empty() ? format_styles::WithDecimalSeparator(value.text, provider)
                         : format_styles::StyledNumber(value, style, provider);
}

std::string Filled(std::string_view placeholder, const FormatProvider& provider, std::span<const FormatValue> values) {
    // The colon is cut first, so the comma in "0:#,##0" stays in the style and is not taken for a
    // width.
    const auto [place, style] = Cut(placeholder, ':');
    const auto [indexText, widthText] = Cut(place, ',');
    const std::optional<std::size_t> index = ParseValue<std::size_t>(indexText);
    const std::optional<short> width = widthText.empty() ? 0 : ParseValue<short>(widthText);
    if (!index || *index >= values.size() || !width) {
        format_styles::Refuse(placeholder);
    }
    const std::string text = Styled(values[*index], style, provider);
    // "abc" in a width of 5 gets two spaces. A longer text gives a negative difference, raised to
    // 0, so it is never cut short.
    const std::string padding(std::max(std::abs(*width) - CodeUnits(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

void format_styles::Refuse(std::string_view piece) {
    throw std::invalid_argument(fmt::format("cannot format with \"{}\"", piece));
}

std::string CompositeFormat(std::string_view format, const FormatProvider& provider,
                            std::span<const FormatValue> values) {
    std::string text;
    while (!format.empty()) {
        // The first closing brace ends a placeholder: "{0:0}}}" is the value and then one literal
        // brace.
        const std::size_t close = format.find('}');
        if (format.front() != '{' && format.front() != '}') {
            text += format.front();
            format.remove_prefix(1);
        } else if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
        } else if (format.front() == '{' && close != format.npos) {
            text += Filled(format.substr(1, close - 1), provider, values);
            format.remove_prefix(close + 1);
        } else {
            // Reached by a lone closing brace and by an opening one that is never closed.
            format_styles::Refuse(format);
        }
    }
    return text;
}

}  // namespace Zanvo
