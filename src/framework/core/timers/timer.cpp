/*
 * Keeps timers in one table and steps the enabled ones once a frame. The Delay, Interval and
 * UpdateTimer calls only choose arguments for CreateTimerEvent, which adds the timer and returns
 * its key. A timer first waits out its delay, if it has one, and then fires by its interval until
 * its count is used up. It then merely disables itself: Timer::Stop or StopAll must be called to
 * take it out of the table.
 */
#include "framework/core/timers/timer.h"

#include "engine/platform/clock.h"
#include "engine/routine/time.h"

namespace Zanvo {
namespace {

constexpr std::chrono::seconds kDay = std::chrono::days(1);

struct TimerTable {
    auto Find(int key) {
        const auto found = std::ranges::find(timers, key, &TimerEvent::key);
        if (found == timers.end()) {
            throw std::out_of_range(fmt::format("no timer has the key {}", key));
        }
        return found;
    }

    std::vector<std::shared_ptr<TimerEvent>> timers;
    // Only ever counts up, even across StopAll, so an old key can't come to mean a newer timer.
    int nextKey = 0;
};

TimerTable& Table() {
    return PerEngine<TimerTable>();
}

}  // namespace

TimerEvent::TimerEvent(Action action, float delay, float interval, int count, bool timeScale)
    : key(Table().nextKey++),
      action(std::move(action)),
      delay(std::max(delay, 0.0f)),
      interval(std::max(interval, 0.0f)),
      count(std::max(count, 0)),
      timeScale(timeScale) {}

void TimerEvent::Update() {
    time += timeScale ? Time::Delta() : Time::UnscaledDelta();
    if (delay > 0) {
        if (time >= delay) {
            // Below 0 marks the delay as spent, so that later frames go to the interval branch.
            delay = -1;
            // A full interval is credited at once, so the first firing comes on the next frame
            // rather than an interval later. With delay 2 and interval 5, it fires just after 2 s,
            // then about every 5 s.
            time = interval;
            // A timer that fires once has no interval to wait for and fires in the very frame its
            // delay ends.
            if (count == 1) {
                DoAction();
                Stop();
            }
        }
    } else if (time >= interval && !IsSpent()) {
        // Starts again from 0 and drops any excess, so there is at most one firing a frame: with
        // an interval of 1 s and frames of 0.4 s, it fires every 1.2 s. An interval of 0 fires
        // every frame.
        time = 0;
        DoAction();
    }
    if (IsSpent()) {
        Stop();
    }
}

void TimerEvent::Start() {
    time = 0;
    firings = 0;
    enable = true;
}

void TimerEvent::DoAction() {
    // Counted before the call, so that an action which calls Start leaves the count at 0 rather
    // than 1.
    ++firings;
    action();
}

int Timer::Delay(Action action, float delay, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, 0, 1, timeScale);
}

int Timer::Delay(Action action, float delay, float interval, int count, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, count, timeScale);
}

int Timer::Delay(Action action, float delay, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, 0, timeScale);
}

int Timer::Interval(Action action, float interval, int count, bool timeScale) {
    return CreateTimerEvent(std::move(action), 0, interval, count, timeScale);
}

int Timer::Interval(Action action, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), 0, interval, 0, timeScale);
}

int Timer::UpdateTimer(Action action, int hour, int count) {
    return CreateTimerEvent(std::move(action), GetSecondsToNextHour(hour), kDay.count(), count, false);
}

int Timer::CreateTimerEvent(Action action, float delay, float interval, int count, bool timeScale) {
    const auto timer = std::make_shared<TimerEvent>(std::move(action), delay, interval, count, timeScale);
    Table().timers.push_back(timer);
    return timer->key;
}

std::int64_t Timer::GetSecondsToNextHour(int hour) {
    const DateTime now = Clock::Now();
    const DateTime today = now.Date() + std::chrono::hours(Clamp(hour, 0, 23));
    // An hour that has been reached exactly counts as past. For hour 5, a clock at 20:00 gives
    // 32400 s, and one at 05:00 sharp gives a whole day, 86400 s.
    const DateTime next = today > now ? today : today + kDay;
    return std::chrono::duration_cast<std::chrono::seconds>(next - now).count();
}

// The caller shares ownership, so the event outlives its removal from the table, but Timer::Update
// no longer steps it.
std::shared_ptr<TimerEvent> Timer::GetTimerEvent(int key) const {
    return *Table().Find(key);
}

void Timer::Stop(int key) {
    Table().timers.erase(Table().Find(key));
}

// Removes the keys in order. An unknown or repeated key throws when it is reached, with the
// earlier ones already gone.
void Timer::Stop(std::span<const int> keys) {
    for (const int key : keys) {
        Stop(key);
    }
}

void Timer::StopAll() {
    Table().timers.clear();
}

// Includes timers that are finished or disabled but not yet removed.
int Timer::Count() const {
    return static_cast<int>(Table().timers.size());
}

void Timer::Update() {
    const auto& timers = Table().timers;
    // Goes by index and reads the size again each time, because an action may add timers and so
    // move the vector's storage. Timers added this way get their first step in the same pass.
    for (std::size_t index = 0; index < timers.size(); ++index) {
        // A copy, since its action may take it out of the table.
        if (const std::shared_ptr<TimerEvent> timer = timers[index]; timer->enable) {
            timer->Update();
        }
    }
}

}  // namespace Zanvo
