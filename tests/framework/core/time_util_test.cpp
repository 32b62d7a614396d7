/*
 * Checks the conversions between DateTime values and stamps in seconds, against clocks that each
 * test sets before it asks. Stamps count from StartTime(), the Unix epoch read in the local zone,
 * while UseUtcTime() selects whether the present is taken in UTC or in local time. Both the clock
 * and that switch are shared state, so their order relative to the calls decides the results.
 */
#include "framework/core/util/time_util.h"

#include "engine/platform/platform.h"
#include "support/engine_test.h"

namespace Zanvo::Util::TimeUtil {
namespace {

using FrameworkTimeTest = EngineTest;

TEST_F(FrameworkTimeTest, StampsCountFromTheLocalEpoch) {
    const DateTime local(1970, 1, 2, 8);
    Platform::Current().clock = std::make_shared<ManualClock>(local, std::chrono::hours(8));
    // In UTC it is 00:00 on 2 January, 16 hours after the local start at 08:00 on 1 January, hence
    // 57600 seconds. Read locally, the same moment is a full day after the start.
    EXPECT_EQ(NowTimeStamp(), 86400 - 28800);
    UseUtcTime() = false;
    EXPECT_EQ(NowTimeStamp(), 86400);
    EXPECT_EQ(TimeStamp2DateTime(86400), local);
    const std::int64_t last = DateTime2TimeStamp(DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(TimeStamp2DateTime(last), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(TimeStamp2DateTime(DateTime2TimeStamp(DateTime())), DateTime());
    // One second past either end must throw, and the two extreme integers check that the range
    // test itself does not overflow.
    for (const std::int64_t outside : {last + 1, DateTime2TimeStamp(DateTime()) - 1, INT64_MAX, INT64_MIN}) {
        EXPECT_THROW(TimeStamp2DateTime(outside), std::out_of_range) << outside;
    }
}

/// A zone an hour ahead of UTC in winter and two in summer.
struct SummerTimeClock : Clock {
    explicit SummerTimeClock(DateTime utc) : utc(utc) {}

    DateTime Utc() const override { return utc; }
    TimeSpan ZoneOffset() const override { return ZoneOffsetAt(utc); }
    TimeSpan ZoneOffsetAt(DateTime moment) const override {
        return std::chrono::hours(moment.Month() >= 4 && moment.Month() <= 9 ? 2 : 1);
    }

    DateTime utc;
};

TEST_F(FrameworkTimeTest, StampsKeepTheirMeaningThroughSummerTime) {
    const auto summer = std::make_shared<SummerTimeClock>(DateTime(2026, 7, 1, 10));
    Platform::Current().clock = summer;
    UseUtcTime() = false;
    EXPECT_EQ(StartTime(), DateTime(1970, 1, 1, 1));
    const std::int64_t stamp = NowTimeStamp();
    EXPECT_EQ(TimeStamp2DateTime(stamp), DateTime(2026, 7, 1, 12));

    summer->utc = DateTime(2026, 12, 1, 10);
    // The clock's present offset is now one hour, so converting with it would give 11:00; the
    // offset has to be that of the stamped moment.
    EXPECT_EQ(TimeStamp2DateTime(stamp), DateTime(2026, 7, 1, 12));
    EXPECT_EQ(DateTime2TimeStamp(DateTime(2026, 7, 1, 12)), stamp);
}

TEST_F(FrameworkTimeTest, AnHourThatHasBegunIsAwaitedTomorrow) {
    clock->Set({2026, 1, 5, 10, 30});
    // From 10:30 to 10:00 tomorrow is 23.5 hours, or 84600 seconds.
    EXPECT_EQ(GetSecondsToNextHour(10), 84600);
    // An hour of 30 is treated as 23: 10:30 to 23:00 is 12.5 hours, or 45000 seconds.
    EXPECT_EQ(GetSecondsToNextHour(30), 45000);
    clock->Set({2026, 1, 5});
    EXPECT_EQ(GetSecondsToNextDay(), 86400);
}

}  // namespace
}  // namespace Zanvo::Util::TimeUtil
