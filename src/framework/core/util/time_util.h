#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "framework/framework.h"

/// Nested, because the game has a TimeUtil of its own.
namespace Zanvo::Util::TimeUtil {

inline constexpr std::int64_t SecondsForOneMinute = 60;
inline constexpr std::int64_t SecondsForOneHour = 60 * SecondsForOneMinute;
inline constexpr std::int64_t SecondsForOneDay = 24 * SecondsForOneHour;
inline constexpr std::int64_t SecondsForOneYear = 365 * SecondsForOneDay;

/// Whether Now reads UTC, as it does at first, or local time.
bool& UseUtcTime();
DateTime Now();
int Year();
int Month();
int Day();
int Hour();
int Minute();
int Second();
int Millisecond();

/// What the local clock read when 1970 began in UTC, by the zone's offset of that day rather than today's. Time stamps
/// are whole seconds since then.
DateTime StartTime();
/// While Now reads UTC, this is off from the true count by the zone's offset.
std::int64_t NowTimeStamp();
std::int64_t DateTime2TimeStamp(DateTime dt);
/// Throws std::out_of_range for a stamp before the year 1 or after the year 9999.
DateTime TimeStamp2DateTime(std::int64_t timeStamp);

/// Until the clock next strikes that hour; a whole day when it is striking it now.
std::int64_t GetSecondsToNextHour(int hour);
std::int64_t GetSecondsToNextDay();

}  // namespace Zanvo::Util::TimeUtil
