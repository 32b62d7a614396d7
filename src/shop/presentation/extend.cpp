#include "shop/presentation/extend.h"

#include "engine/localization/localization.h"
#include "engine/scene/scene_object.h"
#include "framework/core/maths/rand_util.h"
#include "framework/ui/markup/markup.h"

namespace fendrake::Extend {
namespace {

constexpr std::array unitStrs{"multi_Money_K", "multi_Money_M", "multi_Money_B", "multi_Money_G", "multi_Money_T"};
constexpr int kLetters = 26;
constexpr int kGroup = 1000;

/// Halves go up, as they read in decimal: 1.005 is stored as a hair less, and still gives 1.01.
std::int64_t RoundAsWritten(double value) {
    return RoundAwayFromZero<std::int64_t>(value * (1 + 1e-14));
}

std::string WithFourPlaces(double value) {
    if (value >= 100) {
        return fmt::format("{}", fmt::group_digits(RoundAsWritten(value)));
    }
    const int decimals = value < 10 ? 2 : 1;
    const int scale = value < 10 ? 100 : 10;
    const std::int64_t rounded = RoundAsWritten(value * scale);
    return fmt::format("{}.{:0{}}", rounded / scale, rounded % scale, decimals);
}

std::string Suffix(int thousands) {
    if (thousands <= std::ssize(unitStrs)) {
        return thousands == 0 ? std::string() : Localization::Translate(unitStrs[thousands - 1]);
    }
    const int beyond = thousands - static_cast<int>(unitStrs.size()) - 1;
    return {static_cast<char>('A' + beyond / kLetters), static_cast<char>('a' + beyond % kLetters)};
}

std::string ShortForm(double leading, int thousands, bool showSign, bool isNegative) {
    const std::string_view sign = isNegative ? "-" : "+";
    return fmt::format("{}{}{}", showSign ? sign : "", WithFourPlaces(leading), Suffix(thousands));
}

/// The last one asked for, since a purse keeps its length from one change to the next.
const Money& PowerOfAThousand(int exponent) {
    thread_local std::pair<int, Money> last{0, 1};
    if (last.first != exponent) {
        mpz_ui_pow_ui(last.second.get_mpz_t(), kGroup, exponent);
        last.first = exponent;
    }
    return last.second;
}

/// Skips at once all but the last few groups, so that the time depends little on the number's length. The count of
/// digits may be one too many, so the groups left still make more than a thousand.
std::pair<Money, int> LastFewGroups(const Money& value) {
    const auto digits = static_cast<int>(mpz_sizeinbase(value.get_mpz_t(), 10));
    const int skipped = std::max(0, (digits - 6) / 3);
    Money rest;
    mpz_tdiv_q(rest.get_mpz_t(), value.get_mpz_t(), PowerOfAThousand(skipped).get_mpz_t());
    mpz_abs(rest.get_mpz_t(), rest.get_mpz_t());
    return {rest, skipped};
}

}  // namespace

std::string NumberToString(double value, bool sign) {
    double leading = std::isnan(value) ? 0 : std::min(std::abs(value), std::numeric_limits<double>::max());
    int thousands = 0;
    for (; leading > kGroup; ++thousands) {
        leading /= kGroup;
    }
    return ShortForm(leading, thousands, sign, value < 0);
}

std::string NumberToString(const Money& value, bool sign) {
    auto [rest, thousands] = LastFewGroups(value);
    double leading = rest.get_d();
    for (; rest > kGroup; ++thousands) {
        leading = rest.get_d() / kGroup;
        rest /= kGroup;
    }
    return ShortForm(leading, thousands, sign, value < 0);
}

std::string RateToString(float rate) {
    const std::int64_t percent = RoundAsWritten(std::abs(rate * 100));
    return fmt::format("{}{}%", rate < 0 && percent > 0 ? "-" : "", fmt::group_digits(percent));
}

std::string ToHtmlColorStr(std::string_view text, Color color) {
    return Zanvo::MarkupExtension::ToMarkup(text, color);
}

bool RandomRange(float rate, float min, float max) {
    return Zanvo::RandUtil::RandFloat(min, max) < rate;
}

void ResetPosAndScale(SceneObject& object) {
    object.SetLocalPosition({});
    object.SetLocalScale(Vec3(1));
}

void ResetPosAndScale(SceneObject& object, Ref<SceneObject> parent) {
    object.SetParent(parent);
    ResetPosAndScale(object);
}

}  // namespace fendrake::Extend
