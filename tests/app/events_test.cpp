/*
 * Drives event dispatch, pooled behaviours, task queues, scene identities, observable values and
 * time formatting. Many tests hang small listeners on an event and let them append a letter to a
 * shared `trace`, so that one string comparison shows both who ran and in what order. Queues and
 * behaviours move on when the test runs frames or calls them by hand, and the time tests swap the
 * platform's clock for one with known values.
 */
#include "app/model/trigger_value.h"
#include "app/scene/identity_manager.h"
#include "app/time/task_queue_manager.h"
#include "app/time/time_util.h"
#include "engine/platform/platform.h"
#include "support/allocations.h"
#include "support/app_test.h"

namespace fendrake {
namespace {

// A listener that registers itself when built and passes each call on to its delegate. A result of
// true from the delegate ends the dispatch, so handlers with a lower priority are not reached.
struct Ear : Object {
    explicit Ear(Delegate<bool()> reaction, int priority = 0, EventKey key = ViewEvent::OnMerge) : reaction(reaction) {
        EventManager::Instance().AddListener(key, *this, &Ear::Hear, priority);
    }
    bool Hear() { return reaction(); }

    // Kept as a member because Hear runs long after the constructor has returned.
    Delegate<bool()> reaction;
};

class EventsTest : public AppTest {
protected:
    // Builds a delegate that adds `mark` to the trace and returns `stops`. It captures the
    // fixture, so it must not be called once the test is over.
    Delegate<bool()> Noting(char mark, bool stops = false) {
        return [this, mark, stops] {
            trace += mark;
            return stops;
        };
    }

    std::string trace;
};

TEST_F(EventsTest, HighPrioritiesAndNewerHandlersGoFirstUntilOneStops) {
    // Built in an order unlike the expected one. Priority 100 goes first, then the two at 0 with
    // the newer ahead of the older, then the one at -100, which stops the dispatch before -200.
    // The last ear listens to another event.
    const Ear unheard(Noting('x'), -200), stopper(Noting('s', true), -100), older(Noting('o'));
    const Ear newer(Noting('n')), first(Noting('f'), 100), other(Noting('?'), 0, ViewEvent::OnNewUIOpen);
    Dispatch(ViewEvent::OnMerge);
    EXPECT_EQ(trace, "fnos");
}

TEST_F(EventsTest, HandlersMayAddRemoveDestroyAndDispatchAgain) {
    const Ear last(Noting('l'));
    auto destroyed = std::make_unique<Ear>(Noting('d'));
    const Ear removed(Noting('r'));
    std::vector<std::unique_ptr<Ear>> added;
    // Built last among equals, so it runs first and changes the list while the outer dispatch is
    // still walking it. Removing itself before it dispatches again keeps the nested call from
    // recursing without end.
    const Ear meddler([&] {
        EventManager::Instance().RemoveListenner(ViewEvent::OnMerge, removed, &Ear::Hear);
        EventManager::Instance().RemoveListenner(ViewEvent::OnMerge, meddler, &Ear::Hear);
        destroyed.reset();
        // The vector outside the lambda owns the new ear, which would otherwise die at the end of
        // the handler.
        added.push_back(std::make_unique<Ear>(Noting('a'), -1));
        Dispatch(ViewEvent::OnMerge);
        trace += '|';
        return false;
    });
    Dispatch(ViewEvent::OnMerge);
    // The nested dispatch reaches the last ear and the added one, giving "la". After the bar the
    // outer one reaches just the last ear: the removed and destroyed ears are skipped, and the ear
    // added meanwhile is not heard by a dispatch that had already begun.
    EXPECT_EQ(trace, "la|l");
}

struct Till : GameBehaviour {
    static void Describe(Type<Till>& type) {
        // With 30 characters the name outgrows the inline buffer of common std::string
        // implementations, so a copy made during dispatch would show in the allocation count.
        type.Extends<GameBehaviour>().Listen("a sale with a rather long name", "OnSale", &Till::OnSale);
        type.ListenAll<BuffEvent>("OnSale", &Till::OnSale);
    }
    bool ListenEventOnlyActive() const override { return onlyActive; }
    // Takes two numbers, though the events carry one or three: a surplus argument is dropped and a
    // missing tip counts as 0.
    void OnSale(int price, int tip) { takings += price + tip; }

    bool onlyActive = false;
    int takings = 0;
};

TEST_F(EventsTest, ABehaviourListensUntilItIsPooledAndDispatchAllocatesNothing) {
    const Ref<SceneObject> original = SceneObject::Create("till");
    original->AddComponent<Till>();
    const Ref<Till> till = GameBehaviour::Spawn<Till>(original);
    // With onlyActive still false, an inactive object must go on hearing events.
    till->Owner().SetActive(false);
    EXPECT_EQ(AllocationsIn([] { Dispatch("a sale with a rather long name", 1, 2, 3); }), 0u);
    EXPECT_EQ(till->takings, 3);

    GameBehaviour::DeSpawn(till->Owner());
    // The second call must not pool the object twice. If it did, both spawns below would hand out
    // the same Till.
    GameBehaviour::DeSpawn(till->Owner());
    // Sent while the Till lies in the pool, so these 10 must not appear in its takings.
    Dispatch(BuffEvent::OnAddBuff, 10);
    RunFrames();
    EXPECT_EQ(GameBehaviour::Spawn<Till>(original), till);
    EXPECT_NE(GameBehaviour::Spawn<Till>(original), till);
    Dispatch(BuffEvent::OnRemoveBuff, 100);

    till->onlyActive = true;
    till->SetEnabled(false);
    Dispatch(BuffEvent::OnRemoveBuff, 1000);
    // 3 from the first sale (1 + 2) and 100 after the second spawn. The 1000 is not heard, because
    // the behaviour is disabled and now listens only while active.
    EXPECT_EQ(till->takings, 103);
}

struct Cashbox : Object {
    static void Describe(Type<Cashbox>& type) {
        // Both keys share one method under the name "Take", so a lookup by that name stays
        // unambiguous.
        type.Listen(ShopEvent::OnBuyGoods, "Take", &Cashbox::Take).Listen(ShopEvent::OnCrit, "Take", &Cashbox::Take);
        // "Close" is given to two different methods on purpose, which makes binding by that name
        // an error.
        type.Action("Open", &Cashbox::Open).Action("Close", &Cashbox::Close).Action("Close", &Cashbox::Lock);
    }
    void Take(int price) { takings += price; }
    void Open() { ++opened; }
    void Close() {}
    void Lock() {}

    int takings = 0;
    int opened = 0;
};

TEST_F(EventsTest, AnActionOrHandlerIsBoundAndUnboundByItsName) {
    // The fixture does not register Cashbox, so its class is asked for once before anything is
    // bound by name.
    static_cast<void>(ClassOf<Cashbox>());
    Cashbox box;
    EventDispatcher& shop = EventManager::Instance().GetDispatcher(typeid(ShopEvent));
    shop.AddListener(ShopEvent::OnShopLevelUp, box, "Take");
    // Open takes no argument although the event carries one. It is called by both dispatches,
    // while Take is gone before the second and keeps its 5.
    shop.AddListener(ShopEvent::OnShopLevelUp, box, "Open", 1);
    Dispatch(ShopEvent::OnShopLevelUp, 5);
    shop.RemoveListenner(ShopEvent::OnShopLevelUp, box, "Take");
    Dispatch(ShopEvent::OnShopLevelUp, 7);
    EXPECT_EQ(box.takings, 5);
    EXPECT_EQ(box.opened, 2);
    EXPECT_TRUE(EventDispatcher::GetMethodInfo(box, "Take") == Method(&Cashbox::Take));
    // A handler bound to two keys is still one method; two methods under one name are not.
    EXPECT_THROW(shop.AddListener(ShopEvent::OnCrit, box, "Count"), std::invalid_argument);
    EXPECT_THROW(shop.AddListener(ShopEvent::OnCrit, box, "Close"), std::invalid_argument);
}

TEST_F(EventsTest, ATriggerValueTellsOfChangesOnly) {
    TriggerValue<int> lives = 3;
    lives.Setter = [](int value) { return std::max(value, 0); };
    lives.OnUpdate += [&] { trace += lives.ToString(); };
    lives.OnValueChange += [&](int old, int now) { trace += fmt::format("{}>{} ", old, now); };
    lives = 3;
    // 3 - 5 gives -2, which the setter raises to 0 before anyone is told. OnValueChange then
    // reports "3>0 " ahead of OnUpdate's "0"; the assignment of an equal 3 before it reported
    // nothing.
    lives = lives - 5;
    EXPECT_EQ(trace, "3>0 0");
}

TEST_F(EventsTest, AQueuePlaysOneStepAtATimeAndOutlivesAFailedOne) {
    TaskQueueManager& queues = TaskQueueManager::Instance();
    // The dot marks the event that tells of a finished queue.
    const Ear dry(Noting('.'), 0, "TaskQueueComple");
    queues.Enqueue("Animtor", Noting('a'), true, 0.1f);
    queues.Enqueue(
        "Animtor", [] { throw std::runtime_error("jammed"); }, true, 0);
    queues.Enqueue("Animtor", Noting('b'), true, 0);
    // Execute alone plays no step, as the empty trace shows; the steps run inside ExecuteOnMain.
    queues.Execute();
    EXPECT_EQ(trace, "");
    queues.ExecuteOnMain();
    queues.ExecuteOnMain();
    EXPECT_EQ(trace, "a");
    // From here on the queue is driven by the frames that RunSeconds plays.
    Engine::On(Phase::Input, [&] { queues.ExecuteOnMain(); });
    RunSeconds(0.3f);
    EXPECT_EQ(trace, "ab.");
    // The step that throws is logged under its queue's name, and neither the next step nor the
    // closing event is lost.
    EXPECT_EQ(TakeErrors(), "Animtor: jammed\n");
}

TEST_F(EventsTest, AnIdentityCanBeAwaitedAndReplaced) {
    IdentityManager& identities = IdentityManager::Instance();
    const Ref<SceneObject> first = SceneObject::Create("first");
    // Asked for before any such object exists, so the task has to stay pending until one is
    // registered.
    const Task<Ref<SceneObject>> waiting = identities.Get(Identity::Global("QuickBuy"));
    // With the first value true, the two middle strings play no part: the component answers to
    // Identity::Global("QuickBuy").
    first->AddComponent<ViewIdentity>()->identity = {true, "ignored", "too", "QuickBuy"};
    RunFrames();
    identities.ReigsterIdentity("QuickBuy", SceneObject::Create("second"));
    EXPECT_EQ(waiting.Result(), first);
    // Destroying the first object must not take the entry away, since it belongs to the second by
    // now.
    DestroyNow(first);
    EXPECT_EQ(identities.GetObj("QuickBuy")->Name(), "second");
}

TEST_F(EventsTest, DurationsAreSpelledForTheTimers) {
    // The fraction is cut off, not rounded: 65.9 seconds are one minute and 5 seconds.
    EXPECT_EQ(TimeUtil::ToTimeString(65.9f), "01:05");
    // Whole days drop out: 25 hours leave 1 hour.
    EXPECT_EQ(TimeUtil::ToTimeString(25 * 3600), "01:00:00");
    EXPECT_EQ(TimeUtil::ToVideoTimeString(7200), "2HOUR");
    EXPECT_EQ(TimeUtil::ToVideoTimeString(5400), "1HOUR30MIN");
    // 90061 is 86400 + 3600 + 60 + 1, and the last second is not shown.
    EXPECT_EQ(TimeUtil::ToTimeStrings(90061), "1D1H1M");
    clock->Set({2026, 1, 5, 23, 30});
    // The result, 84600 seconds, reaches from 23:30 to 23:00 on the next day, so an hour of 25
    // counts as 23.
    EXPECT_EQ(TimeUtil::GetSecondsToNextHour(25), 23 * 3600 + 1800);
}

/// A zone an hour ahead of UTC in winter and two in summer; it is summer.
struct SummerClock : Clock {
    DateTime Utc() const override { return {2026, 7, 1, 10}; }
    TimeSpan ZoneOffset() const override { return ZoneOffsetAt(Utc()); }
    TimeSpan ZoneOffsetAt(DateTime utc) const override {
        return std::chrono::hours(utc.Month() >= 4 && utc.Month() <= 9 ? 2 : 1);
    }
};

TEST_F(EventsTest, StampsCountFromTheLocalTimeOf1970TakenOnce) {
    Platform::Current().clock = std::make_shared<SummerClock>();
    // The offset is that of January 1970, one hour, and not the two hours that hold at the clock's
    // present date.
    EXPECT_EQ(TimeUtil::StartTime(), DateTime(1970, 1, 1, 1));
    EXPECT_EQ(TimeUtil::TimeStamp2DateTime(3600), DateTime(1970, 1, 1, 2));
    Platform::Current().clock = std::make_shared<ManualClock>(DateTime(2026, 1, 5, 9), std::chrono::hours(8));
    // The new clock is eight hours ahead, but the start was already taken and stays at one
    // o'clock. Were it taken again, stamps made earlier would stand for other times.
    EXPECT_EQ(TimeUtil::StartTime(), DateTime(1970, 1, 1, 1));
    EXPECT_EQ(TimeUtil::DateTime2TimeStamp(DateTime(1970, 1, 2, 1)), 86400);
}

}  // namespace
}  // namespace fendrake
