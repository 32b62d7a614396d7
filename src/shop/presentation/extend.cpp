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
    Money rest = abs(value);
    double leading = rest.get_d();
    int thousands = 0;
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
