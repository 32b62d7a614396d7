#include "framework/core/util/time_util.h"

#include "engine/platform/platform.h"
#include "support/engine_test.h"

namespace Zanvo::Util::TimeUtil {
namespace {

using FrameworkTimeTest = EngineTest;

TEST_F(FrameworkTimeTest, StampsCountFromTheLocalEpoch) {
    const DateTime local(1970, 1, 2, 8);
    Platform::Current().clock = std::make_shared<ManualClock>(local, std::chrono::hours(8));
    EXPECT_EQ(NowTimeStamp(), 86400 - 28800);
    UseUtcTime() = false;
    EXPECT_EQ(NowTimeStamp(), 86400);
    EXPECT_EQ(TimeStamp2DateTime(86400), local);
    EXPECT_EQ(TimeStamp2DateTime(INT64_MAX), DateTime::Max());
}

TEST_F(FrameworkTimeTest, AnHourThatHasBegunIsAwaitedTomorrow) {
    clock->Set({2026, 1, 5, 10, 30});
    EXPECT_EQ(GetSecondsToNextHour(10), 84600);
    EXPECT_EQ(GetSecondsToNextHour(30), 45000);
    clock->Set({2026, 1, 5});
    EXPECT_EQ(GetSecondsToNextDay(), 86400);
}

}  // namespace
}  // namespace Zanvo::Util::TimeUtil
