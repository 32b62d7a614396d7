/*
 * Derives local time as UTC plus the zone's offset, reading UTC from the system clock and the
 * offset from the C library's zone rules.
 */
#include "engine/platform/clock.h"

#include <ctime>

#include "engine/platform/platform.h"

namespace engine {

DateTime Clock::Now() {
    const Clock& clock = *Platform::Current().clock;
    return clock.Utc() + clock.ZoneOffset();
}

DateTime Clock::UtcNow() {
    return Platform::Current().clock->Utc();
}

DateTime SystemClock::Utc() const {
    return DateTime::UnixEpoch() + std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan SystemClock::ZoneOffset() const {
    return ZoneOffsetAt(Utc());
}

TimeSpan SystemClock::ZoneOffsetAt(DateTime utc) const {
    const auto moment =
        static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(utc - DateTime::UnixEpoch()).count());
    std::tm local{};
    localtime_r(&moment, &local);
    // tm_gmtoff counts seconds east of UTC with summer time included: 3600 for UTC+1, 7200 for
    // UTC+2.
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace engine
