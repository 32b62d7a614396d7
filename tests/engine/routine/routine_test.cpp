/*
 * Runs coroutines frame by frame and checks in which frame they go on, what ends them and where
 * their exceptions go. Mark adds the current frame number to trace, so one string shows both the
 * order and the timing. The routines are started on host, whose state decides whether they live
 * on, and worker tasks bring their results back to the main thread.
 */
#include <thread>

#include "engine/animation/tweener.h"
#include "engine/routine/task.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Host : public Component {};

class RoutineTest : public EngineTest {
public:
    // This has to be public: the tests derive from the fixture and take the address as
    // &RoutineTest::Mark, which protected access would not allow.
    void Mark() { trace += fmt::format("{} ", Time::FrameCount()); }

protected:
    Routine MarkAfter(float seconds) {
        co_await Seconds{seconds};
        Mark();
    }

    Routine WaitForEverything() {
        Mark();
        co_await NextFrame{};
        Mark();
        co_await EndOfFrame{};
        Mark();
        co_await MarkAfter(0.11f);
        co_await Until([&] { return Time::FrameCount() == 20; });
        Mark();
        co_await host->StartRoutine(MarkAfter(0.01f));
        Mark();
    }

    static Routine Pause(float seconds) { co_await Seconds{seconds}; }

    Routine SwitchOffThenGoOn() {
        co_await NextFrame{};
        host->Owner().SetActive(false);
        // Reactivating the host does not bring its routines back. The running step still reaches
        // its Mark, but the wait after it never ends.
        host->Owner().SetActive(true);
        Mark();
        co_await NextFrame{};
        Mark();
    }

    Routine Fail() {
        co_await NextFrame{};
        throw std::runtime_error("burnt");
    }

    Routine AwaitFailure() {
        co_await Fail();
        Mark();
    }

    Routine AwaitWorkers() {
        const std::thread::id main = std::this_thread::get_id();
        const Task<bool> elsewhere = RunOnWorker([main] { return std::this_thread::get_id() != main; });
        EXPECT_TRUE(co_await elsewhere);
        EXPECT_EQ(std::this_thread::get_id(), main);
        co_await TaskDelay(110);
        Mark();
        const Task<> failing = RunOnWorker([] { throw std::runtime_error("spilt"); });
        co_await failing;
    }

    Ref<Host> host = SceneObject::Create("host")->AddComponent<Host>();
    std::string trace;
};

TEST_F(RoutineTest, ResumesEachKindOfWaitOnItsFrame) {
    const RoutineHandle handle = host->StartRoutine(WaitForEverything());
    EXPECT_EQ(trace, "0 ");
    RunFrames(30);
    // At 60 frames a second 0.11 seconds is 6.6 frames, so the wait begun in frame 1 ends in frame
    // 8. The routine started on the host marks frame 21, and the one awaiting its handle goes on a
    // frame later.
    EXPECT_EQ(trace, "0 1 1 8 20 21 22 ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EndsWhenStoppedOrWithItsHostButCompletesTheRunningStep) {
    host->StartRoutine(MarkAfter(0.1f));
    host->StartRoutine(SwitchOffThenGoOn());
    StartDetached(MarkAfter(0.1f)).Stop();
    RunFrames(10);
    host->StartRoutine(MarkAfter(0.1f));
    DestroyNow(host);
    RunFrames(10);
    // The lone mark is from the step that was running when the host was switched off; the other
    // three routines end before their wait is over.
    EXPECT_EQ(trace, "1 ");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutinesThatAwaitIt) {
    host->StartRoutine(AwaitFailure());
    RunFrames(3);
    EXPECT_EQ(TakeErrors(), "burnt\n");
    EXPECT_EQ(trace, "");
}

TEST_F(RoutineTest, TasksResumeOnTheMainThreadAndInRealTime) {
    // Game time stands still, so MarkAfter never finishes, while TaskDelay counts real time.
    Time::SetScale(0);
    host->StartRoutine(MarkAfter(0.01f));
    host->StartRoutine(AwaitWorkers());
    RunFrames(20);
    EXPECT_EQ(trace, "9 ");
    EXPECT_EQ(TakeErrors(), "spilt\n");
}

TEST_F(RoutineTest, RoutinesAndTweensThatComeAndGoAllocateNothingOnceWarm) {
    const auto comeAndGo = [&] {
        for (int round = 0; round < 20; ++round) {
            host->StartRoutine(Pause(0.01f));
            Animate::Move(host->Owner(), {1, 2, 0}, 0.01f);
            RunFrames(2);
        }
    };
    // The first pass may allocate whatever is later reused, so only the second is measured.
    comeAndGo();
    EXPECT_EQ(AllocationsIn(comeAndGo), 0u);
}

TEST_F(RoutineTest, DelayedCallsSurviveDeactivationUntilCancelled) {
    host->InvokeRepeating({this, &RoutineTest::Mark}, 0.04f, 0.05f);
    host->Invoke([&] { host->CancelInvoke({this, &RoutineTest::Mark}); }, 0.16f);
    host->Owner().SetActive(false);
    RunFrames(30);
    // Calls fall due at 0.04, 0.09 and 0.14 seconds, in frames 3, 6 and 9. The cancellation at
    // 0.16 comes before the next one at 0.19.
    EXPECT_EQ(trace, "3 6 9 ");
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(RoutineTest, AFixedStepOfZeroOrAHugeFrameCannotStallTheGame) {
    int steps = 0;
    Engine::On(Phase::PhysicsStep, [&] { ++steps; });
    Time::SetFixedDelta(0);
    // An hour in one frame is cut to the largest delta, and a step of zero must not ask for
    // endless physics steps.
    runningEngine->Tick(3600);
    EXPECT_EQ(Time::Delta(), Time::MaxDelta());
    EXPECT_LE(steps, 20);
}

}  // namespace
}  // namespace engine
