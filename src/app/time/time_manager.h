#pragma once

#include "app/model/singleton.h"
#include "engine/platform/clock.h"
#include "engine/routine/routine.h"

namespace fendrake {

/// Real time since it was made, for the log.
class Stopwatch {
public:
    std::int64_t Milliseconds() const {
        return (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1);
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// The clock that the home game's timers go by.
class TimeManager : public Singleton<TimeManager> {
public:
    /// The device's local time.
    static DateTime Now() { return Clock::Now(); }

    /// Brackets nest. Returns the milliseconds since the matching StartWatch.
    void StartWatch() { stack.emplace_back(); }
    std::int64_t StopWatch();

    /// Asks a server that answers with a plain date and time, and clears `syncRoutine` when it has answered. The game
    /// itself trusts the device's clock.
    Routine GetInternetTime(std::string endpoint);
    /// The server's time, carried on since it answered.
    DateTime NetTime() const;

    bool HaveSyncTime = false;
    DateTime LastSyncTime;
    float LastSyncGameTime = 0;
    /// The synchronisation under way, if whoever started it keeps it here.
    RoutineHandle syncRoutine;

private:
    std::vector<Stopwatch> stack;
};

}  // namespace fendrake
