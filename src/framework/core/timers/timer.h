#pragma once

#include "framework/core/runtime/scene_singleton.h"

namespace Zanvo {

/// One timer: an optional first delay, then a firing every interval.
class TimerEvent {
public:
    /// Negative values count as 0.
    TimerEvent(Action action, float delay, float interval, int count, bool timeScale);

    /// One frame's step.
    void Update();
    /// Counts from zero again. A delay that has run out stays spent.
    void Start();
    void Stop() { enable = false; }
    void DoAction();

    int key;
    Action action;
    bool enable = true;
    /// -1 once it has run out.
    float delay;
    float interval;
    /// How often it fires; 0 for ever.
    int count;
    /// Whether it counts scaled time, rather than real time.
    bool timeScale;

private:
    bool IsSpent() const { return count > 0 && firings >= count; }

    float time = 0;
    int firings = 0;
};

/// The table of timers, each known by the key that made it. A finished timer stays in the table until it is stopped.
class Timer : public SceneSingleton<Timer> {
public:
    /// Fires once.
    int Delay(Action action, float delay, bool timeScale = true);
    int Delay(Action action, float delay, float interval, int count, bool timeScale);
    int Delay(Action action, float delay, float interval, bool timeScale);
    int Interval(Action action, float interval, int count, bool timeScale);
    int Interval(Action action, float interval, bool timeScale = true);
    /// Fires daily at that hour of the local clock.
    int UpdateTimer(Action action, int hour, int count = 0);
    int CreateTimerEvent(Action action, float delay, float interval, int count, bool timeScale);

    static std::int64_t GetSecondsToNextHour(int hour);

    // A key that is not in the table throws std::out_of_range.
    std::shared_ptr<TimerEvent> GetTimerEvent(int key) const;
    void Stop(int key);
    void Stop(std::span<const int> keys);

    void StopAll();
    int Count() const;

private:
    void Update() override;
};

}  // namespace Zanvo
