/*
 * Spells an amount in Chinese capital numerals. The constructors reduce it to whole hundredths,
 * and ToString feeds these to a Speller: first fen and jiao, then groups of four digits with
 * rising units. The Speller eats its value from the low end, so the order of the calls decides
 * which unit a digit gets.
 */
#include "framework/data/local/chinese_money.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "framework/core/util/regex.h"

namespace Zanvo {
namespace {

constexpr std::array<std::string_view, 10> kDigit{"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
constexpr std::string_view kTenThousand = "万";
constexpr std::string_view kHundredMillion = "亿";

std::optional<std::int64_t> Hundredths(std::string_view amount) {
    static const Regex decimal(R"(-?[0-9]+(\.[0-9]*)?)");
    if (decimal.Find(amount) != amount) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an amount", amount));
    }
    const std::size_t point = amount.find('.');
    const std::string_view fraction = point == amount.npos ? "" : amount.substr(point + 1, 2);
    // Joins the whole part to exactly two decimals: "5" gives 500, "5.6" gives 560 and "5.678"
    // gives 567.
    const auto hundredths = ParseNumber<std::int64_t>(fmt::format("{}{:0<2}", amount.substr(0, point), fraction));
    // The smallest std::int64_t has no positive counterpart, and ToString needs the absolute
    // value.
    return hundredths == std::numeric_limits<std::int64_t>::min() ? std::nullopt : hundredths;
}

/// Spells a number from its lowest digit up, each piece going in front of the last.
class Speller {
public:
    explicit Speller(std::int64_t value) : value(value) {}

    const std::string& Text() const { return text; }

    /// Takes a digit for each unit. A run of zeros between two digits is spoken as one.
    void ParseSection(std::initializer_list<std::string_view> units) {
        isAllZero = true;
        for (auto unit = units.begin(); unit != units.end() && value > 0; ++unit) {
            const std::int64_t digit = value % 10;
            if (digit != 0) {
                MarkZeros();
                text.insert(0, *unit).insert(0, kDigit[digit]);
                isAllZero = false;
            }
            isPreZero = digit == 0;
            value /= 10;
        }
    }

    /// Takes four digits and their unit. "万" is left out when they are all zero.
    void ParseGroup(std::string_view unit) {
        if (value == 0) {
            return;
        }
        // A zero at the top of the group below has to be spoken: 100500 gives 壹拾万零伍佰元.
        MarkZeros();
        // The 亿 left by an empty third group gives way to the new unit: 1 followed by sixteen
        // zeros is 壹亿亿元, not 壹亿亿亿元.
        if (unit == "亿亿" && text.starts_with(kHundredMillion)) {
            text.erase(0, kHundredMillion.size());
        }
        if (unit != kTenThousand || value % 10'000 != 0) {
            text.insert(0, unit);
        }
        ParseSection({"", "拾", "佰", "仟"});
    }

private:
    void MarkZeros() {
        // Zeros at the low end of a section stay silent, as no digit has been spelled there yet:
        // 1005 gives 壹仟零伍元, but 1500 gives 壹仟伍佰元.
        if (isPreZero && !isAllZero) {
            text.insert(0, kDigit[0]);
        }
    }

    std::int64_t value;
    std::string text;
    bool isAllZero = true;
    bool isPreZero = true;
};

}  // namespace

ChineseMoney::ChineseMoney(std::string_view amount) : money100(Hundredths(amount)) {}

ChineseMoney::ChineseMoney(double amount) {
    // Infinity and not-a-number leave money100 empty, which ToString reports as out of range.
    if (std::isfinite(amount)) {
        // Room for the longest double without an exponent.
        std::array<char, 400> text;
        money100 =
            Hundredths({text.data(), std::to_chars(text.begin(), text.end(), amount, std::chars_format::fixed).ptr});
    }
}

std::string ChineseMoney::ZeroString() const {
    return std::string(kDigit[0]) + yuan;
}

std::string ChineseMoney::ToString() const {
    if (!money100) {
        return "金额超出范围";
    }
    if (money100 == 0) {
        return ZeroString();
    }
    Speller speller(std::abs(*money100));
    speller.ParseSection({fen, jiao});
    // Five groups take twenty digits, and the largest amount has seventeen before the point, so
    // nothing is left over.
    for (const std::string_view unit :
         std::array<std::string_view, 5>{yuan, kTenThousand, kHundredMillion, kTenThousand, "亿亿"}) {
        speller.ParseGroup(unit);
    }
    return (*money100 < 0 ? "负" : "") + speller.Text();
}

}  // namespace Zanvo
