/*
 * Pins down the edge cases of the small value types: enum names, number conversions, angles, dates
 * and identifiers. The tests share no state beyond the two enums declared at the top.
 */
#include "engine/core/date_time.h"
#include "engine/core/guid.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/numbers.h"
#include "engine/core/type_name.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Values count on from the last explicit one, so Mint is 8. The gaps matter too: 3 has no name and
// is formatted as a number.
NAMED_ENUM(Flavour, Plain, 草莓 = 7, Mint, Sour = -1);

struct Jar {
    NAMED_MEMBER_ENUM(Lid, Off, On);
};

TEST(NamedEnum, KnowsNamesAndValues) {
    EXPECT_EQ(fmt::format("{} {} {}", Flavour::草莓, Flavour{3}, Jar::Lid::On), "草莓 3 On");
    EXPECT_EQ(EnumFromName<Flavour>("Mint"), Flavour{8});
    EXPECT_EQ(EnumFromName<Flavour>("Sour"), Flavour::Sour);
    EXPECT_EQ(EnumFromName<Flavour>("mint"), std::nullopt);
    EXPECT_EQ(ShortName(typeid(std::pair<Jar::Lid, Guid>)), "pair<Lid, Guid>");
}

TEST(Numbers, SaturateInsteadOfOverflowing) {
    EXPECT_EQ(Truncate(1e30), INT_MAX);
    EXPECT_EQ(Truncate<std::int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    EXPECT_EQ(RoundToEven(2.5), 2);
    EXPECT_EQ(RoundAwayFromZero(-2.5), -3);
}

TEST(Math, EulerAnglesComeBack) {
    const Vec3 angles{20, 200, 310};
    // Angles come back in the range they were given in, 310 and not -50.
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
    EXPECT_LT(glm::distance(FromEuler({0, 0, 90}) * Vec3{1, 0, 0}, Vec3{0, 1, 0}), 1e-5f);
}

TEST(DateTime, CountsTicksFromTheYearOneAndStopsAtItsEnds) {
    // 719162 days of 864000000000 ticks each, a tick being 100 nanoseconds.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31T23:59:59.9999999");
    // Adding past the end stays at the end instead of wrapping round.
    EXPECT_EQ(DateTime::Max() + TimeSpan::max(), DateTime::Max());
    EXPECT_EQ(DateTime::Max() - (DateTime::Max() - DateTime::Min()), DateTime::Min());
    EXPECT_EQ(DateTime::Parse("2024-12-31T09:05")->DayOfYear(), 366);
    // In turn: no leap year, an hour past 23, a missing day, and no date at all.
    for (const char* wrong : {"2023-02-29", "2024-01-01T24:00", "2024-01", "soon"}) {
        EXPECT_EQ(DateTime::Parse(wrong), std::nullopt) << wrong;
    }
}

using GuidTest = EngineTest;

TEST_F(GuidTest, SurvivesItsTextForm) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
}

}  // namespace
}  // namespace engine
