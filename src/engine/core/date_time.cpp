#include "engine/core/date_time.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr TimeSpan kLongest = chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay - TimeSpan(1);

chrono::sys_days DayOf(DateTime moment) {
    return kFirstDay + chrono::floor<chrono::days>(TimeSpan(moment.Ticks()));
}

TimeSpan Bounded(TimeSpan span) {
    return std::clamp(span, -kLongest, kLongest);
}

std::optional<DateTime> ParseDate(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '-');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const int year = ParseNumber<int>(parts[0]).value_or(0);
    const int month = ParseNumber<int>(parts[1]).value_or(0);
    const int day = ParseNumber<int>(parts[2]).value_or(0);
    const DateTime date(year, month, day);
    const bool exists = date.Year() == year && date.Month() == month && date.Day() == day;
    return exists ? std::optional(date) : std::nullopt;
}

std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 2 && parts.size() != 3) {
        return std::nullopt;
    }
    const unsigned hour = ParseNumber<unsigned>(parts[0]).value_or(24);
    const unsigned minute = ParseNumber<unsigned>(parts[1]).value_or(60);
    const double second = parts.size() == 3 ? ParseNumber<double>(parts[2]).value_or(60) : 0;
    if (hour >= 24 || minute >= 60 || !(second >= 0 && second < 60)) {
        return std::nullopt;
    }
    return chrono::hours(hour) + chrono::minutes(minute) + FromSeconds(second);
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
    return Bounded(TimeSpan(RoundAwayFromZero<std::int64_t>(seconds * TimeSpan::period::den)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(std::clamp(year, 1, 9999)) / month / day;
    const TimeSpan time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    *this = DateTime() + (date - kFirstDay + time);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime moment;
    moment.ticks = std::clamp<std::int64_t>(ticks, 0, kLongest.count());
    return moment;
}

DateTime DateTime::Max() {
    return FromTicks(kLongest.count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::size_t split = text.find('T');
    const std::optional<DateTime> date = ParseDate(text.substr(0, split));
    const std::optional<TimeSpan> time = split == text.npos ? TimeSpan{} : ParseTimeOfDay(text.substr(split + 1));
    return date && time ? std::optional(*date + *time) : std::nullopt;
}

DateTime DateTime::Date() const {
    return DateTime() + (DayOf(*this) - kFirstDay);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfYear() const {
    return static_cast<int>((DayOf(*this) - DayOf({Year(), 1, 1})).count()) + 1;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay() / chrono::hours(1));
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay() / chrono::minutes(1) % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay() / chrono::seconds(1) % 60);
}

std::string DateTime::ToString() const {
    const std::int64_t fraction = ticks % TimeSpan::period::den;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       fraction == 0 ? "" : fmt::format(".{:07}", fraction));
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks(ticks + Bounded(span).count());
}

DateTime DateTime::operator-(TimeSpan span) const {
    return *this + -Bounded(span);
}

}  // namespace engine
