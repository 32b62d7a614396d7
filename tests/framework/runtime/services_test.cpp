/*
 * Checks the services that live as long as the engine: scene singletons, the main thread
 * dispatcher, step chains, and the receivers of log messages and unhandled exceptions. The tests
 * record what ran, and in which order, as letters appended to one string. Work is queued first and
 * happens when frames are run, so the string is compared after each advance.
 */
#include <thread>

#include "framework/core/common/recivers.h"
#include "framework/core/runtime/async_task.h"
#include "framework/core/runtime/main_thread_dispatcher.h"
#include "framework/core/runtime/scene_singleton.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

struct Board : SceneSingleton<Board> {};
// A second singleton type shows that ending one leaves the other usable.
struct Shelf : SceneSingleton<Shelf> {};

struct Services : EngineTest {
    // The action holds a pointer to the fixture, so it must not run after the test has ended.
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    std::string notes;
};

TEST_F(Services, ASingletonIsMadeOnceAndOutlastsScenes) {
    WriteAsset("Scenes/Empty.xml", "<Scene/>");
    const Ref<Board> board = Board::Ins();
    EXPECT_EQ(board->Owner().Name(), "Board");
    Scene::Load("Empty");
    EXPECT_TRUE(board);
    EXPECT_EQ(Board::Ins(), board);
    RestartEngine();
    EXPECT_TRUE(Board::Ins());
}

TEST_F(Services, DestroyingAnyInstanceEndsTheSingletonUntilAnotherIsCreated) {
    const Ref<Board> first = SceneObject::Create("First")->AddComponent<Board>();
    const Ref<Board> second = SceneObject::Create("Second")->AddComponent<Board>();
    EXPECT_EQ(Board::Ins(), first);
    // second was not the current instance, yet destroying it empties Ins, and Ins does not fall
    // back to first. Only a newly created component fills it again.
    DestroyNow(second->Owner());
    EXPECT_FALSE(Board::Ins());
    EXPECT_TRUE(Shelf::Ins());
    const Ref<Board> third = SceneObject::Create("Third")->AddComponent<Board>();
    EXPECT_EQ(Board::Ins(), third);
}

TEST_F(Services, TheDispatcherRunsOtherThreadsActionsInOrder) {
    MainThreadDispatcher::Init();
    // The thread is joined before any frame runs, so all its requests are queued by then and notes
    // is touched by the main thread alone.
    std::thread([this] {
        MainThreadDispatcher::ExecuteDelay(Note('d'), 0.5f);
        MainThreadDispatcher::ExecuteUpdate([this] {
            MainThreadDispatcher::ExecuteUpdate(Note('n'));
            MainThreadDispatcher::ExecuteLateUpdate(Note('l'));
        });
        MainThreadDispatcher::ExecuteUpdate({});
        MainThreadDispatcher::ExecuteUpdate(Note('a'));
        MainThreadDispatcher::ExecuteUpdate(Note('b'));
    }).join();
    RunFrames();
    // The first action queues n and l while the update queue is running: n has to wait for the
    // next frame, but l still makes this frame's late update. The empty action is skipped.
    EXPECT_EQ(notes, "abl");
    RunFrames();
    MainThreadDispatcher::ExecuteFixedUpdate(Note('f'));
    RunSeconds(0.6f);
    EXPECT_EQ(notes, "ablnfd");
}

TEST_F(Services, AFailingActionPutsTheRestOffAndRepeatsNothing) {
    MainThreadDispatcher::Init();
    MainThreadDispatcher::ExecuteUpdate(Note('a'));
    MainThreadDispatcher::ExecuteUpdate([] { throw std::runtime_error("broken"); });
    MainThreadDispatcher::ExecuteUpdate(Note('b'));
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("broken"));
    // The failure ends this frame's run, so b comes a frame later, and neither a nor the failing
    // action runs again.
    EXPECT_EQ(notes, "a");
    RunFrames(2);
    EXPECT_EQ(notes, "ab");
}

TEST_F(Services, AChainOfAnyStepTypeWaitsForEachCondition) {
    struct Step : SingleTask {};
    AsyncTask<Step> chain(Note('!'));
    bool ready = false;
    chain.Append(Note('a'));
    chain.Append(Note('b'), [&] { return ready; });
    chain.Append(Note('c'));
    chain.Execute();
    // Starting a running chain again has no effect, so a is noted once.
    chain.Execute();
    RunFrames(3);
    // A condition is tested after its own action: b has run, and c is what waits.
    EXPECT_EQ(notes, "ab");
    ready = true;
    RunFrames();
    EXPECT_EQ(notes, "abc!");
    EXPECT_TRUE(chain.IsFinish());
    EXPECT_FALSE(chain.IsExcute());
}

TEST_F(Services, AChainMayBeDestroyedByItsOwnStep) {
    auto chain = std::make_unique<AsyncTask<>>(Note('!'));
    // The running step destroys the chain that holds it, so neither the next step nor the final
    // action may follow.
    chain->Append([&] { chain.reset(); });
    chain->Append(Note('b'));
    chain->Execute();
    RunFrames();
    EXPECT_EQ(notes, "");
}

TEST_F(Services, TheLogIsPassedOnByLevelUntilTheEngineEnds) {
    LogReciver::Ins().onLogWarning = [this](std::string_view message, std::string_view) { notes += message; };
    Log::Info("a");
    Log::Warning("b");
    // The handler does not outlive the engine, so c goes unheard.
    RestartEngine();
    Log::Warning("c");
    EXPECT_EQ(notes, "b");
}

TEST_F(Services, AnUnhandledExceptionIsSeenBeforeTheEnd) {
    ExceptionReciver::Ins().onUnhandledException = [](const ExceptionReciver&, const std::exception* failure) {
        // The death test runs its statement in another process and matches what that prints to
        // stderr, so the handler must print there.
        fmt::print(stderr, "seen {}\n", failure->what());
    };
    EXPECT_DEATH(std::thread([] { throw std::runtime_error("stray"); }).join(), "seen stray");
}

}  // namespace
}  // namespace Zanvo
