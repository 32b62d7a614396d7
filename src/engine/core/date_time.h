#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns. It is a std::chrono duration: `now + std::chrono::minutes(2)` works.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Saturates at the distance between the first and the last DateTime.
TimeSpan FromSeconds(double seconds);

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// A reading of a calendar and clock, without a time zone, from the year 1 to the year 9999. The default is the
/// earliest. Arithmetic stops at the two ends, and any two values can be subtracted.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// Reads "2026-01-05", "2026-01-05T09:00" or "2026-01-05T09:00:30.25".
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks; }
    /// Midnight at the start of this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// "2026-01-05T09:00:30", with a fraction when there is one.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

}  // namespace engine
