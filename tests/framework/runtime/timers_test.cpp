/*
 * Checks when timers, delays, routines, time channels and real-time animation act, counted in
 * frames of an eighth of a second. A test sets up calls to the shared fire action, then runs
 * Firings, which ticks the engine and returns the frame numbers on which fire was called.
 * Numbering starts again at 1 with every run, while the timers keep their progress between runs.
 * Scaled and real time are told apart by setting the game's scale to 0.
 */
#include "engine/routine/time.h"
#include "framework/core/runtime/behaviour_extension.h"
#include "framework/core/timers/delay.h"
#include "framework/core/timers/real_time_animation.h"
#include "framework/core/timers/time_share.h"
#include "framework/core/timers/timer.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using testing::ElementsAre;

struct Counter : Component {
    Routine Count() {
        // The count goes up when the routine resumes, so it equals the number of frames waited
        // for.
        for (;; ++count) {
            co_await NextFrame{};
        }
    }

    int count = 0;
};

struct Timing : EngineTest {
    /// The frames, an eighth of a second each, on which `fire` is called.
    std::vector<int> Firings(int frames) {
        fired.clear();
        for (frame = 1; frame <= frames; ++frame) {
            // An eighth is exact in binary, so the times add up without rounding and a limit can
            // be met exactly.
            runningEngine->Tick(0.125f);
        }
        return fired;
    }

    // Stays 0 until the first tick, which marks calls made at once.
    int frame = 0;
    std::vector<int> fired;
    Action fire = [this] { fired.push_back(frame); };
    Ref<Counter> host = SceneObject::Create("Host")->AddComponent<Counter>();
};

TEST_F(Timing, TimersFireOnTheirTimelines) {
    // A delay must be exceeded, while an interval need only be reached: a delay of 0.5 s fires on
    // frame 5, an interval of 0.5 s on frame 4. Each interval is counted from the last firing, so
    // 0.3 s gives 3, 6, 9, with the overshoot dropped. Without a delay the first firing waits one
    // interval, and a count of zero or less repeats without end.
    const struct {
        float delay;
        float interval;
        int count;
        std::vector<int> frames;
    } cases[] = {
        {0.3f, 0, 1, {3}},         {0, 0, 1, {1}},           {0, 0.3f, 3, {3, 6, 9}}, {0.5f, 0.25f, 2, {5, 7}},
        {0, 0.5f, -2, {4, 8, 12}}, {1.25f, -3, 0, {11, 12}},
    };
    for (const auto& each : cases) {
        const int key = Timer::Ins()->CreateTimerEvent(fire, each.delay, each.interval, each.count, true);
        EXPECT_EQ(Firings(12), each.frames) << "timer " << key;
        // A timer that has used up its count keeps its place until it is stopped.
        EXPECT_EQ(Timer::Ins()->Count(), 1);
        Timer::Ins()->Stop(key);
        EXPECT_THROW(Timer::Ins()->Stop(key), std::out_of_range);
    }
}

TEST_F(Timing, OnlyRealTimeRunsWhileTheGameStandsStill) {
    Time::SetScale(0);
    for (const bool scaled : {true, false}) {
        Timer::Ins()->Delay(fire, 0.125f, scaled);
        ExecuteDelay(*host, fire, 0.25f, scaled);
        Delay::Ins()->Invoke(fire, 0.375f, scaled);
    }
    EXPECT_THAT(Firings(8), ElementsAre(1, 2, 3));
    Time::SetScale(1);
    // No scaled time passed during the first run, so the scaled calls still have their whole waits
    // ahead.
    EXPECT_THAT(Firings(8), ElementsAre(1, 2, 3));
}

TEST_F(Timing, ATimerMayClearTheTableOrThrow) {
    Timer::Ins()->Interval([] { Timer::Ins()->StopAll(); }, 0);
    Timer::Ins()->Interval(fire, 0);
    // The first timer empties the table during the walk, so the second one must not fire even in
    // that same frame.
    EXPECT_THAT(Firings(2), ElementsAre());

    Timer::Ins()->Delay([] { throw std::runtime_error("broken"); }, 0.1f);
    Firings(1);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("broken"));
    // The delay had been used up before its action threw, so the error does not come back.
    Firings(3);
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Timing, TheDailyTimerAimsAtTheNextSuchHour) {
    clock->Set(DateTime(2026, 1, 31, 10, 30));
    EXPECT_EQ(Timer::GetSecondsToNextHour(11), 1800);
    // Nine has passed today, so the wait is 22.5 hours, into the next month.
    EXPECT_EQ(Timer::GetSecondsToNextHour(9), 81000);
    // Hours above 23 are cut to 23: from 10:30 that is 12.5 hours, or 45000 seconds.
    EXPECT_EQ(Timer::GetSecondsToNextHour(25), 45000);
    clock->Set(DateTime(2026, 1, 31, 10));
    // On the very hour the wait is a whole day, not zero.
    EXPECT_EQ(Timer::GetSecondsToNextHour(10), 86400);
}

TEST_F(Timing, DeferredCallsComeAtTheirMoments) {
    // An empty condition means the call is made at once, before any frame.
    ExecuteWhen(*host, fire, {});
    EXPECT_THAT(fired, ElementsAre(0));
    ExecuteWhen(*host, fire, [this] { return frame == 3; });
    ExecuteWhen(
        *host,
        [this] {
            ExecuteNextFrame(*host, fire);
            ExecuteEndOfFrame(*host, fire);
        },
        [this] { return frame == 5; });
    // Both calls are requested on frame 5; the end-of-frame one still falls in it, the other on 6.
    EXPECT_THAT(Firings(8), ElementsAre(3, 5, 6));
}

TEST_F(Timing, ADelayEndsWithItsHostUnlessItHasNone) {
    Delay::Ins()->Invoke(fire, 0.25f, true, host);
    ExecuteDelay(
        *host, [this] { DestroyNow(host->Owner()); }, 0.125f);
    EXPECT_THAT(Firings(4), ElementsAre());
    // The host is gone by now, and a delay given an empty host runs as one without a host.
    Delay::Ins()->Invoke(fire, 0.25f, true, host);
    EXPECT_THAT(Firings(4), ElementsAre(2));
}

TEST_F(Timing, RestartingARoutineStopsItsEarlierRun) {
    RestartRoutine(*host, &Counter::Count);
    RestartRoutine(*host, &Counter::Count);
    Co(*host, [this]() -> Routine {
        co_await Seconds{0.25f};
        fire();
    });
    EXPECT_THAT(Firings(4), ElementsAre(2));
    // Had both runs gone on, four frames would have counted 8.
    EXPECT_EQ(host->count, 4);
}

TEST_F(Timing, ChannelsMultiplyWithTheGlobalScale) {
    using namespace Timers;
    // The deltas below are those of the last frame, so one has to run first.
    Firings(1);
    TimeShare::SetTimeScale("Enemy", 0.5f);
    TimeShare::SetGlobalTimeScale(2);
    const auto enemy = host->Owner().AddComponent<TimeShareBehaviour>();
    enemy->key = "Enemy";
    // 0.125 s times the channel's 0.5 times the global 2; the next line leaves out the 2.
    EXPECT_EQ(enemy->DeltaTime(), 0.125f);
    EXPECT_EQ(enemy->DeltaTimeWithoutGlobal(), 0.0625f);
    enemy->singleMode = true;
    EXPECT_EQ(enemy->DeltaTime(), 0.5f);
    EXPECT_THROW(TimeShare::SetTimeScale("", 1), std::invalid_argument);
}

TEST_F(Timing, ARealTimeAnimationPlaysOnceWhileTheGameStandsStill) {
    AnimationSet set;
    set.initial = "Grow";
    set.clips = {{.name = "Grow", .tracks = {{.keys = {{{0, Vec4(1)}, {1, Vec4(3)}}}}}}};
    host->Owner().AddComponent<Animator>()->SetController(set);
    Time::SetScale(0);
    const auto player = host->Owner().AddComponent<RealTimeAnimation>();
    Firings(4);
    // Half of the one-second clip has played, halfway from 1 to 3.
    EXPECT_NEAR(host->Owner().LocalScale().x, 2, 1e-4f);
    Firings(5);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(host->Owner().LocalScale().x, 3);
    // The clip set is local to this test while the host belongs to the fixture, so the animated
    // object goes first.
    DestroyNow(host->Owner());
}

}  // namespace
}  // namespace Zanvo
