/*
 * Plays the shop floor and the table from their prefabs: customers, drags, rewards, table places,
 * the opening box and the online gift. The tests change the model, a controller or the pointer,
 * let the engine run, and then read the scene objects or the model back. Time moves through the
 * frames that a test runs, so the waits between an action and its check are part of what is
 * tested.
 */
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "home/screens/customers/actor_factory.h"
#include "home/screens/customers/game_customer.h"
#include "home/screens/drag/dragable.h"
#include "home/screens/table/element_item_view.h"
#include "home/screens/table/table_slot_item.h"
#include "host/home/shop_window_test.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

// The attributes of the two views name objects by path, so renaming an object here means changing
// the attribute too. Gift/Label and Gift/RedDot are not declared below and have to come with the
// icon button prefab.
constexpr std::string_view kCounters = R"(<Object name="Counters" anchor="stretch">
  <Object name="Money" use="Prefabs/Home/Money">
    <MoneyView collectCoinsAnimtor="Burst"/>
    <Object name="Burst" use="Prefabs/Home/Burst" icon="Sprites/Icons/coin" position="0 -800"/>
  </Object>
  <Object name="Online">
    <OnlineView view="Gift" image="Fill" gold="Gift/Label" dueTag="Gift/RedDot"/>
    <Object name="Gift" use="Prefabs/Kit/IconButton">
      <Object name="Fill"><Image sprite="Sprites/Fx/ring" fill="Radial"/></Object>
    </Object>
  </Object>
</Object>)";

/// The shop floor and the table of the home screen, over the bare one.
class FloorTest : public ShopWindowTest {
protected:
    void SetUp() override {
        ShopWindowTest::SetUp();
        Instantiate(*Resources::Load<SceneObject>("Prefabs/Scene/Shop"));
        Instantiate(*Resources::Load<SceneObject>("Prefabs/Scene/Table"));
        RunFrames(2);
    }

    // Kept out of SetUp so that a test can prepare the model before the views first run. The
    // counters are hung under the window that is current at the time of the call, so call this
    // before opening another one.
    void ShowCounters() {
        WriteAsset("Fixtures/Counters.xml", kCounters);
        Instantiate(*Resources::Load<SceneObject>("Fixtures/Counters"), UIManager::CurrentWindow()->Owner());
        RunFrames(2);
    }
    static GameModel& Game() { return GetModel<GameModel>(); }
    static const std::vector<Ref<Actor>>& Customers() { return ActorFactory::Instance()->Actors(); }
    /// A shelf with that snack on it.
    static Element& Display(int level) {
        // The slot is added first because the result of FindEmptyShelfSlot is dereferenced
        // unchecked. The snack starts on the table and is then dropped on the shelf as the
        // controller does it.
        Game().AddShelfSlot();
        Element& element = Place(level);
        GameController::Ins().DropElementToShelf(element, *Game().FindEmptyShelfSlot());
        return element;
    }
    /// What stands on each place of the table that has no slot: "ad" for a video button, else the lock's name.
    static std::vector<std::string> StandIns() {
        const Ref<SceneObject> table = Find("Slots");
        std::vector<std::string> found;
        for (const Ref<TableSlotItem>& view : table->GetComponentsInChildren<TableSlotItem>(Search::IncludeInactive)) {
            if (view->Owner().IsActiveSelf()) {
                continue;
            }
            for (const Ref<SceneObject>& other : table->Children()) {
                if (other->IsActiveSelf() && other->Position() == view->Owner().Position()) {
                    found.push_back(other->Name().starts_with("AdTableSlotBtn") ? "ad" : other->Name());
                }
            }
        }
        return found;
    }
    // Counts sixty frames to the second, so a limit of 40 seconds gives up after 2400 frames. The
    // condition is tested before each frame and once more after the last, so a change made by the
    // final frame still counts.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) {
                return true;
            }
            RunFrames();
        }
        return done();
    }
};

TEST_F(FloorTest, ACustomerPaysForTheShelvedSnacksAndIsToldWhenItHasLeft) {
    const Element& shown = Display(3);
    Display(2);
    const Ref<Actor> customer = ActorFactory::Instance()->AddActor(nullptr);
    double paidFor = -1;
    std::vector<int> goods;
    int left = 0;
    // Cost and goods are copied at the check-out, because the expectations run only after the
    // customer has left.
    customer->onCheckOut += {customer, [&] {
                                 paidFor = customer->customer->cost;
                                 goods = customer->customer->goods;
                             }};
    customer->onDestroy += [&] { ++left; };

    ASSERT_TRUE(RunUntil([&] { return left > 0; }, 40));
    EXPECT_EQ(paidFor, shown.Vo()->sanckEarning + GameModel::GetElementByCfg(2).sanckEarning);
    EXPECT_THAT(goods, testing::ElementsAre(3, 2));
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(std::ranges::count(Customers(), customer));
    // The sale does not use up the snack: it stays on the shelf, still selling.
    EXPECT_EQ(shown.state(), Element::State::Selling);
}

// The game's customer waits only for a lesson on the screen; the controller's own flag does not hold it.
TEST_F(FloorTest, TheLinkGamesCustomerSetsOffUnlessALessonIsShowing) {
    GuideController::Ins().IsGuiding = true;
    const Ref<GameCustomer> customer = ActorFactory::Instance()->AddGameCustomer(2);
    const Vec3 start = customer->Owner().Position();
    RunSeconds(1);
    EXPECT_NE(customer->Owner().Position(), start);
}

TEST_F(FloorTest, ADragCutShortDropsNothingAndLeavesNoDragBehind) {
    Element& lifted = Place(1);
    Press(MiddleOf("Slot0"));
    Slide(MiddleOf("Slot2"));
    // Makes sure that a drag is really under way; otherwise the later check that none is left
    // would pass without proving anything.
    ASSERT_TRUE(DragableComponent::currentEventData());
    Game().RemoveElementOnTable(lifted);
    RunFrames();
    Slide(MiddleOf("Slot4"));
    EXPECT_FALSE(DragableComponent::currentEventData());
    Release();
    RunFrames();

    // Removing the lifted snack freed Slot0, so the new one lands there. A full drag to Slot4 then
    // shows that the interrupted one does not block the next.
    Place(1);
    Press(MiddleOf("Slot0"));
    Slide(MiddleOf("Slot4"));
    Release();
    RunSeconds(0.5f);
    EXPECT_FALSE(DragableComponent::currentEventData());
    EXPECT_FALSE(Game().tableSlots()[0]->element());
    EXPECT_TRUE(Game().tableSlots()[4]->element());
}

TEST_F(FloorTest, GoldShownAtOnceIsPaidUnderAnyWindowAndTheRestOnlyAtHome) {
    ShowCounters();
    const double before = Purse().CurrentMoney.Value().get_d();
    const auto gained = [before] { return Purse().CurrentMoney.Value().get_d() - before; };
    Open(WindowType::Store);
    // The last argument decides when the gold is paid: with false it waits until the store is
    // closed, with true it arrives while the store is still open. Gains are measured from the
    // start, so the final figure is 20 + 100 = 120.
    RewardController::Ins().AddReward(RewardData::Make(RewardSource::LevelUp, RewardType::Glod, 20, false));
    RunSeconds(4);
    EXPECT_EQ(gained(), 0);

    UIManager::Instance()->CloseView(WindowType::Store);
    RunSeconds(4);
    EXPECT_EQ(gained(), 20);

    Open(WindowType::Store);
    RewardController::Ins().AddReward(RewardData::Make(RewardSource::LevelUp, RewardType::Glod, 100, true));
    RunSeconds(4);
    EXPECT_EQ(gained(), 120);
}

// With 9 normal slots and 3 extra ones, 15 - 9 - 3 = 3 places are left; at the last snack no slots
// remain to be won, so all three offer videos. With 6 normal slots 6 places are left: were four
// slots still to be won, the list would be two videos, then Lock3 to Lock6. The clamp covers the
// case of more slots to win than places, where no video is offered. With 12 normal slots the list
// is empty.
TEST_F(FloorTest, PlacesBeyondTheSlotsOfferVideosFirstAndThenTheLocksOfTheSlotsStillToBeWon) {
    constexpr int kTablePlaces = 15;
    const int lastLevel = LastElementLevel();
    const auto stillToWin = [](int best) {
        int slots = 0;
        for (const ElemtValue& row : GetConfig<ElemtValueCfg>()->Rows()) {
            slots += row.id > best ? row.PlaceReward : 0;
        }
        return slots;
    };
    struct Case {
        int normalSlots;
        int bestSnack;
    };
    for (const auto [normalSlots, bestSnack] : {Case{12, lastLevel}, Case{9, lastLevel}, Case{6, 1}, Case{11, 1}}) {
        // The loop below only adds slots, so the list is emptied first; otherwise a case with
        // fewer slots than the one before would keep the surplus.
        Game().normaltableSlots.clear();
        while (std::ssize(Game().normaltableSlots) < normalSlots) {
            Game().AddTableSlot();
        }
        Game().MaxElementLevel = bestSnack;
        Dispatch(GameEvent::OnAddTableSlot);
        RunFrames();

        // The three extra slots stand after the normal ones, and the first three locks stand for them.
        const int places = kTablePlaces - normalSlots - GameModel::kExtraSlots;
        const int videos = std::clamp(places - stillToWin(bestSnack), 0, places);
        std::vector<std::string> expected(videos, "ad");
        for (int lock = GameModel::kExtraSlots; std::ssize(expected) < places; ++lock) {
            expected.push_back(fmt::format("Lock{}", lock));
        }
        EXPECT_EQ(StandIns(), expected) << normalSlots << " slots, best snack " << bestSnack;
    }
}

TEST_F(FloorTest, ABoxOpensWithItsOwnAnimationEvenAfterItHasChangedPlaces) {
    const std::shared_ptr<Element> box = Element::Make(3, Element::State::Boxing);
    Game().AddElementOnTable(box, *Game().FindEmptyTableSlot());
    RunFrames();
    ElementItemView& view = *Find("Slot0")->GetComponentInChildren<ElementItemView>();
    const Ref<SceneObject> shown = view.Owner();
    // Moved to another place, a box rests with its animator off.
    view.ShowExchangeAnim(shown->Position());
    ASSERT_FALSE(shown->Find("Box")->GetComponent<Animator>()->IsEnabled());

    // Leaving Boxing for Idle starts the opening. The animator has to come back on at once, while
    // the snack and its halo stay hidden until the box has gone, which takes less than half a
    // second.
    box->SetState(Element::State::Idle);
    EXPECT_TRUE(shown->Find("Box")->IsActive());
    EXPECT_TRUE(shown->Find("Box")->GetComponent<Animator>()->IsEnabled());
    EXPECT_FALSE(shown->Find("Snack")->IsActive());
    EXPECT_FALSE(shown->FindDeep("Halo", Search::IncludeInactive)->IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_FALSE(shown->Find("Box")->IsActive());
    EXPECT_TRUE(shown->Find("Snack")->IsActive());
}

TEST_F(FloorTest, AnOpeningBoxShakesFiftyTimesInAQuarterOfASecond) {
    const std::shared_ptr<Element> box = Element::Make(3, Element::State::Boxing);
    Game().AddElementOnTable(box, *Game().FindEmptyTableSlot());
    RunFrames();
    const Ref<SceneObject> shown = Find("Slot0")->GetComponentInChildren<ElementItemView>()->Owner().Find("Box");
    const float rest = shown->AnchoredPosition().x;

    // A thousand steps of 1/4000 s make the quarter second, which leaves twenty steps for each of
    // the fifty swings. At sixty frames a second there would be only fifteen frames in all, too
    // few to see them.
    box->SetState(Element::State::Idle);
    // Fine steps, so that every swing to either side is seen.
    constexpr float kStep = 1.0f / 4000;
    int turns = 0;
    float last = 0;
    float widest = 0;
    for (int step = 0; step < 1000; ++step) {
        runningEngine->Tick(kStep);
        const float offset = shown->AnchoredPosition().x - rest;
        // A negative product means that the box has changed sides. An offset of exactly zero is
        // not kept in last, so a step that lands on the resting place hides no crossing: 3, 0, -2
        // still counts as one turn.
        if (offset * last < 0) {
            ++turns;
        }
        if (offset != 0) {
            last = offset;
        }
        widest = std::max(widest, std::abs(offset));
    }
    // Each swing ends where the next begins: fifty of them cross the resting place forty-nine times.
    EXPECT_EQ(turns, 49);
    EXPECT_GT(widest, 40);
    EXPECT_LE(widest, 50);
}

TEST_F(FloorTest, TheOnlineGiftReturnsWithTheNewDay) {
    // The count and the times are set before the counters appear, because the reset to zero is
    // expected from the online view within its first two frames.
    Game().RewardCount = 20;
    Game().DateTime = Clock::Now() - std::chrono::hours(24);
    Game().RewardTime = Clock::Now() - std::chrono::hours(23);
    ShowCounters();
    EXPECT_EQ(Game().RewardCount, 0);
    EXPECT_TRUE(Find("Gift")->IsActive());
}

}  // namespace
}  // namespace fendrake
