/*
 * Converts between dates and second stamps, counts down to an hour of the day and formats
 * durations as text. The clock readings are in UTC, while the stamp conversions take and return
 * local times, measured from the local time of StartTime. The formatters share Duration, which
 * splits a number of seconds into days, hours, minutes and seconds.
 */
#include "app/time/time_util.h"

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/core/per_engine.h"
#include "framework/core/util/time_util.h"

namespace fendrake::TimeUtil {
namespace {

// Each part is what remains below the next larger unit: 90061 seconds give 1 day, 1 hour, 1 minute
// and 1 second.
struct Duration {
    explicit Duration(int total)
        : days(total / SecondsForOneDay),
          hours(total % SecondsForOneDay / SecondsForOneHour),
          minutes(total % SecondsForOneHour / SecondsForOneMinute),
          seconds(total % SecondsForOneMinute) {}

    int days;
    int hours;
    int minutes;
    int seconds;
};

std::int64_t WholeSeconds(TimeSpan span) {
    // Integer division drops the fraction, rounding towards zero.
    return span / std::chrono::seconds(1);
}

}  // namespace

int Millisecond() {
    return static_cast<int>(Now().TimeOfDay() / std::chrono::milliseconds(1) % 1000);
}

DateTime StartTime() {
    // The zone's offset of 1970, not today's, so that a stamp keeps its meaning through summer time.
    struct LocalEpoch {
        DateTime time = Zanvo::Util::TimeUtil::StartTime();
    };
    return PerEngine<LocalEpoch>().time;
}

std::int64_t NowTimeStamp() {
    return WholeSeconds(Now() - DateTime::UnixEpoch());
}

DateTime TimeStamp2DateTime(std::int64_t timeStamp) {
    return StartTime() + FromSeconds(static_cast<double>(timeStamp));
}

std::int64_t DateTime2TimeStamp(DateTime local) {
    // The inverse of TimeStamp2DateTime for whole seconds, as both go by the same StartTime.
    return WholeSeconds(local - StartTime());
}

std::int64_t GetSecondsToNextHour(int hour) {
    const DateTime now = Now();
    hour = std::clamp(hour, 0, 23);
    // For hour 5, 03:00 gives 7200. At 05:00 the hour counts as already struck, so the result is a
    // full day, 86400, and not 0. Hours are in UTC, and 24 is clamped to 23.
    return WholeSeconds(now.Date() + std::chrono::hours(now.Hour() >= hour ? hour + 24 : hour) - now);
}

std::string ToTimeString(float seconds) {
    const Duration time(Truncate(seconds));
    // Exactly one day reads "00:00", since the hours are what is left after whole days.
    return time.hours <= 0 ? fmt::format("{0:02}:{1:02}", time.minutes, time.seconds)
                           : fmt::format("{0:02}:{1:02}:{2:02}", time.hours, time.minutes, time.seconds);
}

std::string ToVideoTimeString(float seconds) {
    const Duration time(Truncate(seconds));
    if (time.hours <= 0) {
        // Seconds are dropped, so 45 gives "0MIN".
        return fmt::format("{0}MIN", time.minutes);
    }
    return time.minutes == 0 ? fmt::format("{0}HOUR", time.hours)
                             : fmt::format("{0}HOUR{1}MIN", time.hours, time.minutes);
}

std::string ToTimeStrings(int seconds) {
    const Duration time(seconds);
    if (time.days > 0) {
        // From one day up the seconds are left out.
        return fmt::format("{0}D{1}H{2}M", time.days, time.hours, time.minutes);
    }
    return time.hours > 0 ? fmt::format("{0}H{1}M{2}S", time.hours, time.minutes, time.seconds)
                          : fmt::format("{0}M{1}S", time.minutes, time.seconds);
}

}  // namespace fendrake::TimeUtil
