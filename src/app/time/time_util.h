#pragma once

#include "app/app.h"
#include "engine/platform/clock.h"

namespace fendrake::TimeUtil {

inline constexpr int SecondsForOneMinute = 60;
inline constexpr int SecondsForOneHour = 60 * SecondsForOneMinute;
inline constexpr int SecondsForOneDay = 24 * SecondsForOneHour;
inline constexpr int SecondsForOneYear = 365 * SecondsForOneDay;

/// In UTC, unlike TimeManager::Now.
inline DateTime Now() {
    return Clock::UtcNow();
}

inline int Year() {
    return Now().Year();
}
inline int Month() {
    return Now().Month();
}
inline int Day() {
    return Now().Day();
}
inline int Hour() {
    return Now().Hour();
}
inline int Minute() {
    return Now().Minute();
}
inline int Second() {
    return Now().Second();
}
int Millisecond();

/// The start of 1970 in UTC, as a local time of that day; taken once a run.
DateTime StartTime();
std::int64_t NowTimeStamp();
DateTime TimeStamp2DateTime(std::int64_t timeStamp);
std::int64_t DateTime2TimeStamp(DateTime local);

/// Until that hour next strikes.
std::int64_t GetSecondsToNextHour(int hour);
inline std::int64_t GetSecondsToNextDay() {
    return GetSecondsToNextHour(0);
}

/// "05:09" or "01:01:01"; whole days are dropped.
std::string ToTimeString(float seconds);
/// "5MIN", "2HOUR" or "1HOUR30MIN"; whole days are dropped.
std::string ToVideoTimeString(float seconds);
/// "1D1H1M", "1H1M1S" or "1M1S".
std::string ToTimeStrings(int seconds);

}  // namespace fendrake::TimeUtil
