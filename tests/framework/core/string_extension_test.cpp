/*
 * Covers text parsing, line slicing, composite formatting, encodings and the shared regular
 * expressions. Most tests are tables that pair an input with its exact expected text, so a new
 * rule is best added as a row. Formatting dominates: a placeholder gives an argument index, an
 * optional width and an optional style, which is either a standard letter or a picture of digits
 * or date parts. Malformed input is expected to throw, with overflow kept apart from bad syntax.
 */
#include "framework/core/util/string_extension.h"

#include <gmock/gmock.h>

#include "framework/core/util/regex_util.h"

namespace Zanvo {
namespace {

using namespace StringExtension;
using testing::ElementsAre;

TEST(StringExtension, TellsBadNumbersFromLargeOnes) {
    EXPECT_THAT(StrUtil::SplitToInt("1, -2,+3", ','), ElementsAre(1, -2, 3));
    // The comma is a group separator here, so "1,000" is one number; the list is split at '|'.
    EXPECT_THAT(StrUtil::SplitToFloat("1.5|1,000", '|'), ElementsAre(1.5f, 1000));
    EXPECT_THROW(StrUtil::SplitToInt("", ','), std::invalid_argument);
    EXPECT_THROW(ToInt("1.5"), std::invalid_argument);
    EXPECT_THROW(ToInt("3000000000"), std::overflow_error);
    // The first digit is a full-width one, which counts as a digit. Signs do not.
    EXPECT_TRUE(IsNumber("１2"));
    EXPECT_FALSE(IsNumber("") || IsNumber("-1") || IsNumber("1a"));
}

TEST(StringExtension, SlicesLines) {
    // Either break character ends a line, and the final one does not open a fourth.
    EXPECT_EQ(GetLines("a\nb\rc\r"), 3);
    EXPECT_EQ(SubStringWithLine("a\nbb\nc", 1, "\n"), "bb\nc");
    EXPECT_EQ(SubStringWithLine("a\r\nbb\r\nc", 0, 2, "\r\n"), "a\r\nbb");
    EXPECT_THAT([] { SubStringWithLine("a\nb", -1, "\n"); },
                testing::ThrowsMessage<std::out_of_range>("startLine = -1,\tlines = 3,\t Line Count : 2."));
    EXPECT_THROW(SubStringWithLine("a\nb", 1, 2, "\n"), std::out_of_range);
    EXPECT_THROW(SubStringWithLine("a\nb", 1, 0, "\n"), std::invalid_argument);
}

TEST(StringExtension, FillsPlaceholders) {
    // Doubled braces stand for literal ones. A negative width pads on the right, a positive one on
    // the left.
    EXPECT_EQ(Format("{{{1,-5}|{0,3}}}", 7, true), "{True |  7}");
    // D3 pads the digits and leaves the sign out of the count. F0 rounds 2.5 away from zero to 3,
    // unlike the cast to int, which gives 2.
    EXPECT_EQ(Format("{0:D3} {1:X2} {1:x} {2:F0} {3:N1} {4:P0}", -5, 10, 2.5f, -1234567.89, 0.256),
              "-005 0A a 3 -1,234,567.9 26 %");
    EXPECT_EQ(Format("{0:00} {1:0.##} {2:#,##0.0} {3:0%}", 7, -0.5, 12345, 0.5f), "07 -0.5 12,345.0 50%");
    EXPECT_EQ(Format("{0:N1} {1:yyyy.MM.dd HH:mm}", FormatProvider{',', '.'}, 1234.5, DateTime(2026, 1, 5, 9)),
              "1.234,5 2026.01.05 09:00");
    // Rounding can carry into the exponent: 9.96 with one decimal becomes 10.0, written 1.0E+001.
    // Negative hex numbers take the width of their type, so a short gives four digits. Padding
    // counts UTF-16 units, so the emoji fills two of its three places.
    const std::pair<std::string, std::string> numbers[] = {
        {Format("{0:E3}", 12345), "1.235E+004"},
        {Format("{0:e2}", -0.000123456), "-1.23e-004"},
        {Format("{0:E}", 1), "1.000000E+000"},
        {Format("{0:E1}", 9.96), "1.0E+001"},
        {Format("{0:E0}", 2.5e123), "3E+123"},
        {Format("{0:X} {1:x} {2:X2}", -1, static_cast<short>(-2), std::int64_t{-1}), "FFFFFFFF fffe FFFFFFFFFFFFFFFF"},
        {Format("[{0,3}|{1,-3}|{2,2}]", "中", "😀", "ab"), "[  中|😀 |ab]"},
    };
    for (const auto& [formatted, expected] : numbers) {
        EXPECT_EQ(formatted, expected);
    }
    for (const char* bad : {"{1}", "{0", "0}", "{x}", "{0:Q}"}) {
        EXPECT_THROW(Format(bad, 1), std::invalid_argument) << bad;
    }
}

TEST(StringExtension, FormatsNumbersByEveryStandardStyleAndPicture) {
    // Sections separated by semicolons serve positive, negative and zero values. The choice
    // follows the rounded value, so -0.04 at one decimal uses the zero section, and an empty
    // negative section falls back to the first with a minus sign. Each trailing comma divides by
    // 1000: 1234567890 with two becomes 1235.
    const std::pair<std::string, std::string> numbers[] = {
        {Format("{0:R} {1:R} {2:R} {3:R}", 0.1 + 0.2, 0.1f, 1e16, -7), "0.30000000000000004 0.1 1E+16 -7"},
        {Format("{0:C} {1:C2} {2:C0}", 1234.5, -5, 2.5f), "¤1,234.50 (¤5.00) ¤3"},
        {Format("{0:abc} {1:abc} {2:#}", 5, -5, 0), "abc -abc "},
        {Format("{0:0;(0)} {1:0;(0)} {2:0;(0);zero} {3:0.0;(0.0);nil}", -5, 5, 0, -0.04), "(5) 5 zero nil"},
        {Format("{0:0;;zero} {1:#,##0.00} {2:0,,}", -5, 1234567.891, 1234567890), "-5 1,234,567.89 1235"},
        {Format("{0:(###) ###-####} {1:.00} {2:0.#} {3:'#'0}", 1234567890L, 12.5, 1, 5), "(123) 456-7890 12.50 1 #5"},
        {Format("{0:0.00E+00} {1:#.#e0} {2:0‰}", 12345, 0.00012, 0.25), "1.23E+04 1.2e-4 250‰"},
        {Format("{0:F2} {1:0.00}", FormatProvider{',', '.'}, 1234.5, 0.5), "1234,50 0,50"},
    };
    for (const auto& [formatted, expected] : numbers) {
        EXPECT_EQ(formatted, expected);
    }
    // D and X need a whole number, so 1.5 is refused.
    for (const char* bad : {"{0:D}", "{0:X2}", "{0:Q1}"}) {
        EXPECT_THROW(Format(bad, 1.5), std::invalid_argument) << bad;
    }
}

TEST(StringExtension, FormatsDatesByEveryStandardStyleAndPicture) {
    const DateTime date(2026, 1, 5, 9, 7, 3);
    // A single letter names a standard style, so M gives month and day; the percent sign in %H
    // forces it to be read as a picture. FFF drops trailing zeros and, with no milliseconds, the
    // point before it. Quotes and backslashes protect literal letters.
    const std::pair<std::string, std::string> dates[] = {
        {Format("{0}", date), "01/05/2026 09:07:03"},
        {Format("{0:s}|{0:d}|{0:yy}|{0:M}|{0:MMM}|{0:%H}|{0:H:m}", date),
         "2026-01-05T09:07:03|01/05/2026|26|January 05|Jan|9|9:7"},
        {Format("{0:D}|{0:t}|{0:u}", date), "Monday, 05 January 2026|09:07|2026-01-05 09:07:03Z"},
        {Format("{0:ddd d MMMM, h:mm tt}|{0:yyyy-MM-dd HH:mm:ss.FFF}|{0:'at' HH\\h}", date + std::chrono::hours(12)),
         "Mon 5 January, 9:07 PM|2026-01-05 21:07:03|at 21h"},
    };
    for (const auto& [formatted, expected] : dates) {
        EXPECT_EQ(formatted, expected);
    }
    for (const char* bad : {"{0:H}", "{0:Q}", "{0:'open}"}) {
        EXPECT_THROW(Format(bad, date), std::invalid_argument) << bad;
    }
}

TEST(StringExtension, WorksOnWholeCharacters) {
    EXPECT_EQ(Reverse("a中😀"), "😀中a");
    // The code page has no emoji, so that character turns into a question mark while the others
    // survive the round trip.
    EXPECT_EQ(Encode("é中😀", Encoding::Utf16(), Encoding::CodePage936()), "é中?");
    EXPECT_EQ(Decompress(Compress("中 text")), "中 text");
    EXPECT_EQ(StrUtil::ToSBC("!a ~\t\n"), "！ａ\u3000～\t\n");
    EXPECT_EQ(StrUtil::ToDBC("！ａ\u3000～中"), "!a ~中");
    EXPECT_FALSE(StrUtil::IsValid(" \u3000\n"));
    EXPECT_EQ(StrUtil::ArrayToString(std::array{0.5f, 2.0f}, "; "), "0.5; 2");
}

TEST(RegexUtil, PatternsAcceptAndReject) {
    using namespace RegexUtil;
    // Each row holds a pattern, a text it must accept and a near miss it must refuse. For example,
    // RegexChinese takes exactly one character, and RegexPwdStrong wants a capital letter.
    const std::tuple<const Regex&, const char*, const char*> cases[] = {
        {RegexXml, "data.xml", "dataxml"},
        {RegexDomainName, "example.com", "example"},
        {RegexIpV4OrV6, "10.0.0.1", "10.0.0.256"},
        {RegexIpV4OrV6, "0:0:0:0:0:ffff:10.0.0.1", "0:0:10.0.0.1"},
        {RegexHtml, "<b>x</b>", "<b>x"},
        {RegexDoubleByte, "中", "é"},
        {RegexChinese, "中", "中国"},
        {RegexPwdStrong, "Biscuit42", "biscuit42"},
        {RegexEmail, "a.b@example.com", "a@b"},
    };
    for (const auto& [regex, accepted, rejected] : cases) {
        EXPECT_TRUE(IsMatch(accepted, regex)) << accepted;
        EXPECT_FALSE(IsMatch(rejected, regex)) << rejected;
    }
    // The leading byte is not valid UTF-8, and the search still has to reach the digits after it.
    EXPECT_EQ(Match("\xff level 12", R"(\d+)"), "12");
    EXPECT_THROW(IsMatch("", "("), std::invalid_argument);
}

}  // namespace
}  // namespace Zanvo
