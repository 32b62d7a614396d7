#include "framework/core/util/composite_format.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Zanvo {
namespace {

[[noreturn]] void Refuse(std::string_view piece) {
    throw std::invalid_argument(fmt::format("cannot format with \"{}\"", piece));
}

/// The length of the UTF-8 text in UTF-16: one unit a character, two beyond the basic plane.
int CodeUnits(std::string_view text) {
    const auto units = [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return (code & 0xc0) == 0x80 ? 0 : (code >= 0xf0 ? 2 : 1);
    };
    return static_cast<int>(std::transform_reduce(text.begin(), text.end(), 0L, std::plus{}, units));
}

/// What stands before and after the first `separator`.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t found = text.find(separator);
    return {text.substr(0, found), found == text.npos ? "" : text.substr(found + 1)};
}

/// Halves round away from zero, as people expect; fmt would take them to the even digit.
std::string Fixed(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(number * scale) / scale;
    return fmt::format("{:.{}f}", std::isfinite(rounded) ? rounded + 0.0 : number, decimals);
}

/// Adds one to the last of the decimal digits. True when that carries past the first, which then stands for 10.
bool AddOneAtTheEnd(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    return true;
}

/// As "1.235E+004": the mantissa's fifteen significant digits, which is all that a double holds for certain, rounded
/// half away from zero to `decimals`, and an exponent of three digits at least.
std::string Scientific(double number, int decimals, char letter) {
    constexpr int kDigits = 15;
    const std::string printed = fmt::format("{:.{}e}", std::abs(number), kDigits - 1);
    std::string digits = printed.substr(0, 1) + printed.substr(2, kDigits - 1);
    int exponent = std::stoi(printed.substr(printed.find('e') + 1));
    if (decimals + 1 < kDigits) {
        const bool roundsUp = digits[decimals + 1] >= '5';
        digits.resize(decimals + 1);
        if (roundsUp && AddOneAtTheEnd(digits)) {
            digits.front() = '1';
            ++exponent;
        }
    }
    digits.resize(decimals + 1, '0');
    const std::string mantissa = decimals > 0 ? digits.substr(0, 1) + "." + digits.substr(1) : digits;
    return fmt::format("{}{}{}{}{:03}", number < 0 ? "-" : "", mantissa, letter, exponent < 0 ? '-' : '+',
                       std::abs(exponent));
}

std::string Grouped(std::string number) {
    const int first = number.starts_with('-');
    for (int comma = static_cast<int>(Cut(number, '.').first.size()) - 3; comma > first; comma -= 3) {
        number.insert(number.begin() + comma, ',');
    }
    return number;
}

std::string ByPicture(double number, std::string_view style) {
    const std::size_t first = style.find_first_of("0#");
    if (first == style.npos) {
        Refuse(style);
    }
    const std::size_t end = style.find_last_of("0#") + 1;
    const auto [wholePicture, decimalsPicture] = Cut(style.substr(first, end - first), '.');
    const double scaled = style.find('%') == style.npos ? number : number * 100;
    const std::string digits = Fixed(std::abs(scaled), static_cast<int>(decimalsPicture.size()));

    auto [whole, decimals] = Cut(digits, '.');
    while (decimals.ends_with('0') && std::ssize(decimals) > std::ranges::count(decimalsPicture, '0')) {
        decimals.remove_suffix(1);
    }
    std::string text = fmt::format("{:0>{}}", whole == "0" ? "" : whole, std::ranges::count(wholePicture, '0'));
    if (wholePicture.find(',') != wholePicture.npos) {
        text = Grouped(text);
    }
    const bool negative = number < 0 && digits.find_first_not_of("0.") != digits.npos;
    return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", style.substr(0, first), text, decimals.empty() ? "" : ".",
                       decimals, style.substr(end));
}

std::string StyledNumber(const FormatValue& number, std::string_view style) {
    const auto* whole = std::get_if<std::int64_t>(&number.value);
    const double real = whole ? static_cast<double>(*whole) : std::get<double>(number.value);
    const std::optional<int> digits = ParseNumber<std::uint8_t>(style.substr(1));
    if (!std::isfinite(real)) {
        return number.text;
    }
    if (style.size() > 1 && !digits) {
        return ByPicture(real, style);
    }
    const int letter = std::toupper(static_cast<unsigned char>(style.front()));
    if (whole && letter == 'D') {
        return fmt::format("{:0{}}", *whole, digits.value_or(0) + (*whole < 0));
    }
    if (whole && letter == 'X') {
        return fmt::format(fmt::runtime(style.front() == 'X' ? "{:0{}X}" : "{:0{}x}"), number.bits, digits.value_or(0));
    }
    switch (letter) {
        case 'F':
            return Fixed(real, digits.value_or(2));
        case 'N':
            return Grouped(Fixed(real, digits.value_or(2)));
        case 'P':
            return Grouped(Fixed(real * 100, digits.value_or(2))) + " %";
        case 'E':
            return Scientific(real, digits.value_or(6), style.front());
        case 'G':
            return digits ? fmt::format("{:.{}G}", real, *digits) : number.text;
        default:
            return ByPicture(real, style);
    }
}

std::string StyledDate(DateTime date, std::string_view style) {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", date.Year()}, {"MM", date.Month()},
                                                       {"dd", date.Day()},    {"HH", date.Hour()},
                                                       {"mm", date.Minute()}, {"ss", date.Second()}};
    std::string text(style);
    for (const auto& [letters, number] : fields) {
        for (std::size_t found = text.find(letters); found != text.npos; found = text.find(letters)) {
            text.replace(found, letters.size(), fmt::format("{:0{}}", number, letters.size()));
        }
    }
    return text;
}

std::string Styled(const FormatValue& value, std::string_view style, const FormatProvider& provider) {
    if (std::holds_alternative<std::monostate>(value.value)) {
        return value.text;
    }
    if (const auto* date = std::get_if<DateTime>(&value.value)) {
        return style.empty() ? value.text : StyledDate(*date, style);
    }
    std::string number = style.empty() ? value.text : StyledNumber(value, style);
    for (char& mark : number) {
        mark = mark == '.' ? provider.decimalSeparator : (mark == ',' ? provider.groupSeparator : mark);
    }
    return number;
}

std::string Filled(std::string_view placeholder, const FormatProvider& provider, std::span<const FormatValue> values) {
    const auto [place, style] = Cut(placeholder, ':');
    const auto [indexText, widthText] = Cut(place, ',');
    const std::optional<std::size_t> index = ParseValue<std::size_t>(indexText);
    const std::optional<short> width = widthText.empty() ? 0 : ParseValue<short>(widthText);
    if (!index || *index >= values.size() || !width) {
        Refuse(placeholder);
    }
    const std::string text = Styled(values[*index], style, provider);
    const std::string padding(std::max(std::abs(*width) - CodeUnits(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string CompositeFormat(std::string_view format, const FormatProvider& provider,
                            std::span<const FormatValue> values) {
    std::string text;
    while (!format.empty()) {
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
            Refuse(format);
        }
    }
    return text;
}

}  // namespace Zanvo
