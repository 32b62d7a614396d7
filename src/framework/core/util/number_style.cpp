/*
 * Writes a number by a style, which is either a letter with up to two digits, such as N2, or a
 * picture, such as #,##0.00. StyledNumber hands back the ready text of infinities and NaN and
 * sends other numbers to Standard or ByPicture. Pictures and the styles C, E, F, N and P work on a
 * Decimal, so that they round decimal digits and not a binary double. A picture is split by
 * Sections, measured by Picture, rounded by Rounded and written by Painted, which relies on the
 * counts that Picture took from the same section.
 */
#include <algorithm>
#include <cmath>

#include "framework/core/util/format_styles.h"

namespace Zanvo::format_styles {
namespace {

/// A number as formatting sees it: 0.d1d2d3... times ten to the power of `scale`, with no zero at either end of the
/// digits. Zero has no digits, and no sign.
struct Decimal {
    // The scale counts from the front: 12300 is held as "123" with scale 5, and 0.05 as "5" with
    // scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return digits.empty(); }

    /// The digit worth ten to the power of (scale - 1 - index); 0 beyond the digits on either side.
    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Dropping zeros at the back needs no change of `scale`, which counts from the front. When no
    // digit is left the whole value is reset, and that clears the sign too.
    void Trim() {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        if (digits.empty()) {
            *this = {};
        }
    }

    /// Keeps the first `count` digits, rounding half away from zero.
    void RoundTo(int count) {
        if (count >= std::ssize(digits)) {
            return;
        }
        // The last place to keep lies before the first digit by more than one place, so the number
        // is less than a tenth of a unit there: 0.04 with no decimals has scale -1 and becomes
        // zero.
        if (count < 0) {
            *this = {};
            return;
        }
        const bool up = digits[count] >= '5';
        digits.resize(count);
        if (up) {
            // A carry turns nines into zeros, which are not stored at the end, so they are
            // dropped. If nothing remains, the carry makes a new first digit: 9.996 to two places
            // goes from "9996" with scale 1 to "1" with scale 2, which is 10. In the same way 0.5
            // with no decimals becomes 1.
            while (!digits.empty() && digits.back() == '9') {
                digits.pop_back();
            }
            if (digits.empty()) {
                digits = "1";
                ++scale;
            } else {
                ++digits.back();
            }
        }
        Trim();
    }
};

Decimal DecimalOf(const FormatValue& number) {
    Decimal decimal;
    if (const auto* whole = std::get_if<std::int64_t>(&number.value)) {
        // Negating as unsigned keeps the smallest std::int64_t exact, since its magnitude does not
        // fit the signed type.
        const std::uint64_t magnitude = *whole < 0 ? 0 - static_cast<std::uint64_t>(*whole) : *whole;
        decimal.digits = std::to_string(magnitude);
        decimal.negative = *whole < 0;
    } else {
        // As "1.23450000000000e+04": the digits that the value's type holds for certain.
        const double real = std::get<double>(number.value);
        const std::string printed = fmt::format("{:.{}e}", std::abs(real), number.significant - 1);
        decimal.digits = printed.substr(0, 1) + printed.substr(2, number.significant - 1);
        // For 12345.0 with 15 significant digits the printed exponent is 4, which gives 4 - 15 + 1
        // = -10 here and 5 once the length is added below.
        decimal.scale = std::stoi(printed.substr(printed.find('e') + 1)) - static_cast<int>(decimal.digits.size()) + 1;
        decimal.negative = std::signbit(real);
    }
    // Until here `scale` is the power of ten of the last digit, for both kinds of number. Adding
    // the length moves the point before the first digit, and it has to happen before Trim shortens
    // the digits.
    decimal.scale += static_cast<int>(decimal.digits.size());
    decimal.Trim();
    return decimal;
}

double DoubleOf(const FormatValue& number) {
    const auto* whole = std::get_if<std::int64_t>(&number.value);
    return whole ? static_cast<double>(*whole) : std::get<double>(number.value);
}

std::string Grouped(std::string_view whole, char separator) {
    std::string text;
    for (std::size_t index = 0; index < whole.size(); ++index) {
        text += whole[index];
        const std::size_t left = whole.size() - 1 - index;
        // `left` counts the digits still to come, so 1234567 gets a separator with 6 and with 3 of
        // them left, and none at the end.
        if (left > 0 && left % 3 == 0) {
            text += separator;
        }
    }
    return text;
}

/// The unsigned digits rounded to `decimals` places, grouped or not.
std::string Fixed(Decimal& number, int decimals, bool grouped, const FormatProvider& provider) {
    // This rounds the caller's own number, so that the caller then tests the sign of what is
    // printed: -0.004 in F2 gives 0.00 without a minus. It comes before the whole digits are read
    // because a carry can add one.
    number.RoundTo(number.scale + decimals);
    std::string whole;
    for (int index = 0; index < number.scale; ++index) {
        whole += number.At(index);
    }
    whole = whole.empty() ? "0" : whole;
    std::string text = grouped ? Grouped(whole, provider.groupSeparator) : whole;
    if (decimals > 0) {
        text += provider.decimalSeparator;
        for (int place = 0; place < decimals; ++place) {
            // The index may be negative: 0.05 has scale -1, so its two places are read at -1 and 0
            // and give 0 and 5.
            text += number.At(number.scale + place);
        }
    }
    return text;
}

/// As "1.235E+004": the mantissa rounded to `decimals` places, and an exponent of three digits at least.
std::string Scientific(Decimal number, int decimals, char letter, const FormatProvider& provider) {
    number.RoundTo(decimals + 1);
    std::string mantissa(1, number.At(0));
    if (decimals > 0) {
        mantissa += provider.decimalSeparator;
        for (int place = 1; place <= decimals; ++place) {
            mantissa += number.At(place);
        }
    }
    // The scale is one more than the exponent, as the point stands before the first digit. It is
    // read after rounding, since a carry changes it: 9.96 with one decimal becomes 1.0 with
    // exponent 1.
    const int exponent = number.IsZero() ? 0 : number.scale - 1;
    return fmt::format("{}{}{}{}{:03}", number.negative ? "-" : "", mantissa, letter, exponent < 0 ? '-' : '+',
                       std::abs(exponent));
}

// The style must have passed IsStandard, so it has a first character. C, F, N and P look at the
// sign only after Fixed has rounded the number, and that order must stay.
std::string Standard(const FormatValue& value, std::string_view style, const FormatProvider& provider) {
    const auto* whole = std::get_if<std::int64_t>(&value.value);
    // None is -1. The style has at most two digits after its letter.
    const int precision = style.size() > 1 ? ParseNumber<int>(style.substr(1)).value_or(0) : -1;
    const auto places = [precision](int otherwise) { return precision < 0 ? otherwise : precision; };
    Decimal number = DecimalOf(value);
    switch (std::toupper(static_cast<unsigned char>(style.front()))) {
        case 'C': {
            const std::string amount = provider.currencySymbol + Fixed(number, places(2), true, provider);
            return number.negative ? "(" + amount + ")" : amount;
        }
        case 'D':
            if (!whole) {
                Refuse(style);
            }
            // The width includes the minus sign, so a negative number gets one more: -42 in D5 has
            // width 6 and becomes -00042.
            return fmt::format("{:0{}}", *whole, places(0) + (*whole < 0));
        case 'E':
            return Scientific(number, places(6), style.front(), provider);
        case 'F': {
            const std::string text = Fixed(number, places(2), false, provider);
            return number.negative ? "-" + text : text;
        }
        case 'G':
            // Without a precision, or with a precision of 0, the value's own text is used.
            return WithDecimalSeparator(precision > 0 ? fmt::format("{:.{}G}", DoubleOf(value), precision) : value.text,
                                        provider);
        case 'N': {
            const std::string text = Fixed(number, places(2), true, provider);
            return number.negative ? "-" + text : text;
        }
        case 'P': {
            // Two more powers of ten make a percentage, and they must be added before Fixed
            // rounds: 0.12345 becomes 12.345 and then 12.35.
            number.scale += 2;
            const std::string text = Fixed(number, places(2), true, provider) + " %";
            return number.negative ? "-" + text : text;
        }
        case 'R':
            return WithDecimalSeparator(whole ? value.text : value.roundTrip, provider);
        case 'X':
            if (!whole) {
                Refuse(style);
            }
            return fmt::format(fmt::runtime(style.front() == 'X' ? "{:0{}X}" : "{:0{}x}"), value.bits, places(0));
        default:
            Refuse(style);
    }
}

constexpr std::string_view kPerMille = "‰";

/// The sections of a picture, split at the semicolons that stand outside quotes.
std::vector<std::string_view> Sections(std::string_view picture) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t index = 0; index < picture.size(); ++index) {
        const char mark = picture[index];
        if (quote) {
            quote = mark == quote ? 0 : quote;
        } else if (mark == '\'' || mark == '"') {
            quote = mark;
        } else if (mark == '\\') {
            // The character after a backslash is passed over, so an escaped semicolon does not
            // split and an escaped quote opens nothing.
            ++index;
        } else if (mark == ';' && sections.size() < 2) {
            // After two splits the rest is one section, so a further semicolon stays in the third
            // as plain text.
            sections.push_back(picture.substr(start, index - start));
            start = index + 1;
        }
    }
    sections.push_back(picture.substr(start));
    return sections;
}

/// Where the exponent of "E+00" or "e0" starts, with how many digits: none where the letter has no 0 after it.
std::optional<std::size_t> ExponentAt(std::string_view section, std::size_t letter) {
    // Picture and Painted both ask here whether a letter starts an exponent, so they cannot
    // disagree. The E in "0 EUR" has no 0 after it and stays plain text.
    std::size_t next = letter + 1;
    if (next < section.size() && (section[next] == '+' || section[next] == '-')) {
        ++next;
    }
    return next < section.size() && section[next] == '0' ? std::optional(next) : std::nullopt;
}

/// What a section of a picture asks of the number.
struct Picture {
    int integerPlaces = 0;
    int fractionPlaces = 0;
    int integerZeros = 0;
    int fractionZeros = 0;
    bool grouped = false;
    /// The powers of ten that percent and per mille signs and commas before the point apply.
    int scaling = 0;
    bool scientific = false;

    // `firstZero` and `lastZero` are positions in the count of placeholders, because places
    // between an outer zero and the point are written even where they are marked #. The picture
    // #,##0.00 gives 4 integer places with 1 zero, 2 fraction places with 2 zeros, and grouping.
    explicit Picture(std::string_view section) {
        int placeholders = 0;
        int firstZero = -1;
        int lastZero = 0;
        int point = -1;
        int commaAt = -1;
        int commas = 0;
        for (std::size_t index = 0; index < section.size(); ++index) {
            const char mark = section[index];
            if (mark == '\'' || mark == '"') {
                index = std::min(section.find(mark, index + 1), section.size());
            } else if (mark == '\\') {
                ++index;
            } else if (mark == '#' || mark == '0') {
                firstZero = mark == '0' && firstZero < 0 ? placeholders : firstZero;
                ++placeholders;
                lastZero = mark == '0' ? placeholders : lastZero;
            } else if (mark == '.' && point < 0) {
                point = placeholders;
            } else if (mark == ',' && placeholders > 0 && point < 0) {
                // Commas with no placeholder between them form one run. When a later run starts,
                // the earlier one must have stood between placeholders, so it means grouping; the
                // last run is judged after the loop.
                if (commaAt == placeholders) {
                    ++commas;
                    continue;
                }
                grouped = grouped || commaAt >= 0;
                commaAt = placeholders;
                commas = 1;
            } else if (mark == '%') {
                scaling += 2;
            } else if (section.substr(index).starts_with(kPerMille)) {
                // The sign takes several bytes, but a match can begin only at its first, so it is
                // counted once.
                scaling += 3;
            } else if ((mark == 'E' || mark == 'e') && ExponentAt(section, index)) {
                scientific = true;
                index = section.find_first_not_of('0', *ExponentAt(section, index));
                // Jumps over the zeros of the exponent, which would otherwise count as
                // placeholders. The step back makes up for the loop's own increment.
                index = std::min(index, section.size()) - 1;
            }
        }
        point = point < 0 ? placeholders : point;
        if (commaAt >= 0) {
            // A run that ends the integer places divides by a thousand for each comma: 0,, gives a
            // scaling of -6, so 12345678 prints as 12. The picture #,##0, both groups and divides.
            if (commaAt == point) {
                scaling -= 3 * commas;
            } else {
                grouped = true;
            }
        }
        integerPlaces = point;
        fractionPlaces = placeholders - point;
        integerZeros = firstZero >= 0 && firstZero < point ? point - firstZero : 0;
        fractionZeros = std::max(lastZero - point, 0);
    }
};

/// Writes the number by one section of a picture, without its sign.
std::string Painted(std::string_view section, const Picture& picture, Decimal number, int exponent,
                    const FormatProvider& provider) {
    std::string whole;
    for (int index = 0; index < number.scale; ++index) {
        whole += number.At(index);
    }
    if (std::ssize(whole) < picture.integerZeros) {
        whole.insert(0, picture.integerZeros - whole.size(), '0');
    }
    std::string fraction;
    for (int place = 0; place < picture.fractionPlaces; ++place) {
        fraction += number.At(number.scale + place);
    }
    // Only zeros that the picture does not demand are dropped: in 0.0## the fraction of 1.5
    // shrinks from 500 to 5, while that of 2 keeps a single 0.
    while (std::ssize(fraction) > picture.fractionZeros && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string text;
    int placeholder = 0;
    bool inFraction = false;
    // `power` is the power of ten that the digit is worth, which is also the number of whole
    // digits after it.
    const auto wholeDigit = [&](int power) {
        text += whole[whole.size() - 1 - power];
        if (picture.grouped && power > 0 && power % 3 == 0) {
            text += provider.groupSeparator;
        }
    };
    for (std::size_t index = 0; index < section.size(); ++index) {
        const char mark = section[index];
        if (mark == '\'' || mark == '"') {
            const std::size_t close = std::min(section.find(mark, index + 1), section.size());
            text += section.substr(index + 1, close - index - 1);
            index = close;
        } else if (mark == '\\') {
            text += section.substr(index + 1, 1);
            ++index;
        } else if ((mark == '#' || mark == '0') && !inFraction) {
            // The first placeholder also writes the digits that the picture has no place for. With
            // 12345 in #,##0 it is worth 10 to the power of 3, so it writes 1, 2 and the
            // separator, and the others write 3, 4 and 5. A placeholder above the number's highest
            // digit writes nothing.
            const int power = picture.integerPlaces - 1 - placeholder++;
            for (int left = std::ssize(whole) - 1; left >= power && placeholder == 1; --left) {
                wholeDigit(left);
            }
            if (placeholder > 1 && power < std::ssize(whole)) {
                wholeDigit(power);
            }
        } else if (mark == '#' || mark == '0') {
            const int place = placeholder++ - picture.integerPlaces;
            text += place < std::ssize(fraction) ? fraction.substr(place, 1) : "";
        } else if (mark == '.') {
            // Without a place before the point, the whole digits stand before it all the same.
            for (int left = std::ssize(whole) - 1; left >= 0 && placeholder == 0 && !inFraction; --left) {
                wholeDigit(left);
            }
            // The point goes when no fraction is left, so 5 in 0.## is just 5.
            if (!inFraction && !fraction.empty()) {
                text += provider.decimalSeparator;
            }
            inFraction = true;
        } else if (mark == ',') {
            continue;
        } else if ((mark == 'E' || mark == 'e') && ExponentAt(section, index)) {
            const std::size_t digitsAt = *ExponentAt(section, index);
            const std::size_t end = std::min(section.find_first_not_of('0', digitsAt), section.size());
            // A negative exponent shows its minus whatever the picture says, but a plus must be
            // asked for: an exponent of 4 gives E+04 for E+00, and E04 for E00 or E-00.
            const char sign = exponent < 0 ? '-' : (section[index + 1] == '+' ? '+' : '\0');
            text += mark;
            text += sign ? std::string(1, sign) : "";
            text += fmt::format("{:0{}}", std::abs(exponent), end - digitsAt);
            index = end - 1;
        } else {
            text += mark;
        }
    }
    return text;
}

/// The number rounded for the picture, and the exponent that it then has, if the picture asks for one.
std::pair<Decimal, int> Rounded(Decimal number, const Picture& picture) {
    number.scale += picture.scaling;
    if (!picture.scientific) {
        number.RoundTo(number.scale + picture.fractionPlaces);
        return {number, 0};
    }
    // For 12345 in 0.00E+00 this keeps 1 + 2 digits, "123". The scale of 5 then splits into an
    // exponent of 4 and a scale of 1, which prints as 1.23E+04. The exponent is taken after
    // rounding so that it includes a carry.
    number.RoundTo(picture.integerPlaces + picture.fractionPlaces);
    const int exponent = number.IsZero() ? 0 : number.scale - picture.integerPlaces;
    number.scale = number.IsZero() ? 0 : picture.integerPlaces;
    return {number, exponent};
}

/// Positive numbers take the first section, negative ones the second and zero the third; a section that is missing or
/// empty gives way to the first, and a number that only rounds to zero takes the third. Only the first section writes
/// a minus sign.
std::string ByPicture(const FormatValue& value, std::string_view style, const FormatProvider& provider) {
    const std::vector<std::string_view> sections = Sections(style);
    const auto section = [&](std::size_t index) {
        return index < sections.size() && !sections[index].empty() ? index : 0;
    };
    const Decimal number = DecimalOf(value);
    std::size_t chosen = section(number.IsZero() ? 2 : (number.negative ? 1 : 0));
    auto [rounded, exponent] = Rounded(number, Picture(sections[chosen]));
    // With 0.00;(0.00);none the number -0.001 becomes zero in the second section, so the third
    // takes over. Rounding starts again from the untouched number, as sections can differ in their
    // places and scaling.
    if (rounded.IsZero() && section(2) != chosen) {
        chosen = section(2);
        std::tie(rounded, exponent) = Rounded(number, Picture(sections[chosen]));
    }
    const std::string text = Painted(sections[chosen], Picture(sections[chosen]), rounded, exponent, provider);
    return number.negative && !rounded.IsZero() && chosen == 0 ? "-" + text : text;
}

}  // namespace

std::string WithDecimalSeparator(std::string text, const FormatProvider& provider) {
    std::ranges::replace(text, '.', provider.decimalSeparator);
    return text;
}

// N2 passes, while D123 is too long and 0.00 does not start with a letter, so those two are
// pictures. An unknown letter alone, such as Q, passes too and ends in the default case of
// Standard.
bool IsStandard(std::string_view style) {
    return !style.empty() && style.size() <= 3 && std::isalpha(static_cast<unsigned char>(style.front())) &&
           style.find_first_not_of("0123456789", 1) == style.npos;
}

std::string StyledNumber(const FormatValue& number, std::string_view style, const FormatProvider& provider) {
    const auto* real = std::get_if<double>(&number.value);
    // DecimalOf cannot take these values: they print without an exponent, and std::stoi would
    // throw.
    if (real && !std::isfinite(*real)) {
        return number.text;
    }
    return IsStandard(style) ? Standard(number, style, provider) : ByPicture(number, style, provider);
}

}  // namespace Zanvo::format_styles
