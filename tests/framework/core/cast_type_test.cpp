/*
 * Pins the conversions of CastType between texts, numbers, optionals and colours by comparing each
 * result with a literal. In these cases input that cannot be converted gives the zero value of the
 * target type rather than an exception, so callers get no signal that a stored text was bad.
 */
#include "framework/core/util/cast_type.h"

#include <gmock/gmock.h>

namespace Zanvo {
namespace {

using ObjectExtension::CastType;

TEST(CastType, ReadsStoredTextsAndGivesZeroForBadOnes) {
    // Each row lists a text and its int, float and bool readings. A comma is skipped for float, so
    // "1,5" reads as 15, while int refuses it. 3000000000 exceeds the int limit of 2147483647 but
    // fits a float.
    const std::tuple<std::string, int, float, bool> cases[] = {
        {" +42 ", 42, 42, false},  {"-4.5", 0, -4.5f, false},      {"1,5", 0, 15, false},
        {"1E+07", 0, 1e7f, false}, {"3000000000", 0, 3e9f, false}, {" tRUE ", 0, 0, true},
        {"", 0, 0, false},         {"+-1", 0, 0, false},           {"1e99", 0, 0, false},
    };
    for (const auto& [text, whole, real, flag] : cases) {
        EXPECT_EQ(std::tuple(CastType<int>(text), CastType<float>(text), CastType<bool>(text)),
                  std::tuple(whole, real, flag))
            << text;
    }
    EXPECT_EQ(CastType<int>(std::optional<std::string>()), 0);
    EXPECT_EQ(CastType<int>(std::optional<std::string>("3")), 3);
}

TEST(CastType, WritesSevenDigits) {
    const std::pair<float, std::string> cases[] = {
        {5, "5"},        {0.1f, "0.1"},     {1.0f / 3, "0.3333333"}, {9999999, "9999999"},
        {1e7f, "1E+07"}, {1e-4f, "0.0001"}, {-1e-5f, "-1E-05"},      {INFINITY, "Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(CastType<std::string>(value), text);
    }
    EXPECT_EQ(CastType<float>("Infinity"), INFINITY);
    EXPECT_EQ(CastType<std::string>(true), "True");
}

TEST(CastType, RoundsToEvenAndFailsOutOfRange) {
    EXPECT_EQ(CastType<int>(2.5f), 2);
    EXPECT_EQ(CastType<int>(3.5f), 4);
    EXPECT_EQ(CastType<int>(2147483648.0f), 0);
    EXPECT_EQ(CastType<int>(NAN), 0);
    // The value is 4294967297, whose low 32 bits are 1. A result of 0 shows that the range is
    // checked before narrowing.
    EXPECT_EQ(CastType<int>(std::int64_t{1} << 32 | 1), 0);
    EXPECT_EQ(CastType<Color>(Color::Black()), Color::Black());
    EXPECT_EQ(CastType<Color>("#ffffff"), Color::Clear());
}

}  // namespace
}  // namespace Zanvo
