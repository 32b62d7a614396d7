#include "framework/core/util/time_util.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/platform.h"

namespace Zanvo::Util::TimeUtil {
namespace {

struct Choice {
    bool useUtcTime = true;
};

std::int64_t WholeSeconds(TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

}  // namespace

bool& UseUtcTime() {
    return PerEngine<Choice>().useUtcTime;
}

DateTime Now() {
    return UseUtcTime() ? Clock::UtcNow() : Clock::Now();
}

int Year() {
    return Now().Year();
}

int Month() {
    return Now().Month();
}

int Day() {
    return Now().Day();
}

int Hour() {
    return Now().Hour();
}

int Minute() {
    return Now().Minute();
}

int Second() {
    return Now().Second();
}

int Millisecond() {
    return static_cast<int>(Now().TimeOfDay() / std::chrono::milliseconds(1) % 1000);
}

DateTime StartTime() {
    return DateTime::UnixEpoch() + Platform::Current().clock->ZoneOffsetAt(DateTime::UnixEpoch());
}

std::int64_t NowTimeStamp() {
    return DateTime2TimeStamp(Now());
}

std::int64_t DateTime2TimeStamp(DateTime dt) {
    return WholeSeconds(dt - StartTime());
}

DateTime TimeStamp2DateTime(std::int64_t timeStamp) {
    const DateTime start = StartTime();
    if (timeStamp < -WholeSeconds(start - DateTime::Min()) || timeStamp > WholeSeconds(DateTime::Max() - start)) {
        throw std::out_of_range(fmt::format("the time stamp {} is outside the calendar", timeStamp));
    }
    return start + std::chrono::seconds(timeStamp);
}

std::int64_t GetSecondsToNextHour(int hour) {
    const TimeSpan wait = std::chrono::hours(std::clamp(hour, 0, 23)) - Now().TimeOfDay();
    return WholeSeconds(wait > TimeSpan::zero() ? wait : wait + std::chrono::days(1));
}

std::int64_t GetSecondsToNextDay() {
    return GetSecondsToNextHour(0);
}

}  // namespace Zanvo::Util::TimeUtil
