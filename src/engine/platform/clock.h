#pragma once

#include "engine/core/date_time.h"

namespace engine {

/// The device's calendar and clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time, by the running engine's clock.
    static DateTime Now();
    static DateTime UtcNow();

    virtual DateTime Utc() const = 0;
    /// How far local time is ahead of UTC.
    virtual TimeSpan ZoneOffset() const = 0;
    /// How far it was ahead at that moment of UTC, with the zone's rules of the day (summer time among them). This
    /// clock's zone has always had today's offset unless it says otherwise.
    virtual TimeSpan ZoneOffsetAt(DateTime /*utc*/) const { return ZoneOffset(); }
    /// The engine tells the clock how long each frame took.
    virtual void OnFrame(TimeSpan /*elapsed*/) {}
};

class SystemClock : public Clock {
public:
    DateTime Utc() const override;
    TimeSpan ZoneOffset() const override;
    TimeSpan ZoneOffsetAt(DateTime utc) const override;
};

/// A clock that moves only with the engine's frames, or when it is told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime local, TimeSpan zoneOffset = {}) : local(local), zoneOffset(zoneOffset) {}

    void Set(DateTime localTime) { local = localTime; }
    void Advance(TimeSpan span) { local = local + span; }

    DateTime Utc() const override { return local - zoneOffset; }
    TimeSpan ZoneOffset() const override { return zoneOffset; }
    void OnFrame(TimeSpan elapsed) override { Advance(elapsed); }

private:
    DateTime local;
    TimeSpan zoneOffset;
};

}  // namespace engine
