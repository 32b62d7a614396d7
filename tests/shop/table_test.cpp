/*
 * Checks what happens to elements on the table and the shelves: dropping, merging, selling, boxes
 * that open in time, income, boosts and saves. Most tests place elements, then dispatch the input
 * event a player would cause or let frames and seconds run, and compare the result with Table().
 * Small watcher objects count events that leave no trace in the models. Timed tests step just
 * short of a deadline and then past it, so the order of the waits matters.
 */
#include "app/app_hooks.h"
#include "app/reflection/type_extend.h"
#include "app/save/serialize_manager.h"
#include "battle/loadout/develop_model.h"
#include "engine/platform/preferences.h"
#include "framework/core/util/byte_extension.h"
#include "shop/boosts/buff_controller.h"
#include "shop/shop_test.h"

namespace fendrake {
namespace {

using TableTest = ShopTest;
using namespace testing;
using enum Element::State;

// Looks the model up on every call, so it may be used after a reload, when older references to
// slots or elements may no longer belong to the current game.
TableSlot& Slot(int index) {
    return *GetModel<GameModel>().tableSlots().at(index);
}

TEST_F(TableTest, AFreshGameHasOneSnackAndALoadedOneGetsNoMore) {
    // SetUp has emptied the queue, so the game is started anew to see what a fresh start puts on
    // the table.
    RestartEngine();
    StartRules();
    RunFrames(2);
    SaveAndReload();
    // Frames run again after the reload, to give a second first snack the chance to appear if the
    // start repeated it.
    RunFrames(2);
    EXPECT_EQ(Table(), "1");
    EXPECT_EQ(std::ssize(Game().tableSlots()), BasicCfg().DefaultField + GameModel::kExtraSlots);
    EXPECT_EQ(Slot(0).element()->levelTrigger, 1);
    EXPECT_EQ(Diamonds(), BasicCfg().InitialDiamonds);
}

TEST_F(TableTest, ControllersAreMadeStartedAndTickedInAFixedOrder) {
    std::vector<std::string_view> names;
    for (const ClassType* type : TypeExtend::GetSubTypes<IController>()) {
        names.push_back(type->name);
    }
    // ElementsAre compares the order as well as the names. The list is almost alphabetical, but
    // StateController comes before ShopController, so sorting it would be wrong. A new controller
    // has to be added here at its place.
    EXPECT_THAT(names, ElementsAre("AvatarController", "BuffController", "GameController", "GuideController",
                                   "PropController", "RewardController", "SigninController", "StateController",
                                   "ShopController", "TechnologyController", "UnLockController"));
}

TEST_F(TableTest, TheExtraSlotsAreSavedUnderTheirVipKeysAndReadUnderTheirOldOnes) {
    namespace Nrbf = Zanvo::Nrbf;
    // The last slot of the table is an extra one. The element put there is the evidence that the
    // extra slots were read back.
    Dispatch(InputEvent::DropElementToTableSlot, Place(2), *Game().tableSlots().back());
    Nrbf::Graph save = Nrbf::Decode(*SerializeManager::SerializeToBytes(ModelManager::Instance()));
    const std::map<std::string, std::string> formerKeys = {
        {"viptableSlots", "extraTableSlots"}, {"isVIP", "isExtra"}, {"VipDiamondReward", "DailyDiamondReward"}};
    std::set<std::string> keys;
    for (Nrbf::Node& node : save.nodes) {
        if (node.layout) {
            // Layouts are held as shared constants, so a copy is renamed and then put in place of
            // the node's layout. The keys are collected before renaming, because the checks below
            // are about what was really written.
            Nrbf::Layout former = *node.layout;
            keys.insert(former.memberNames.begin(), former.memberNames.end());
            for (std::string& key : former.memberNames) {
                key = formerKeys.contains(key) ? formerKeys.at(key) : key;
            }
            node.layout = std::make_shared<const Nrbf::Layout>(former);
        }
    }
    // The current save must use the left-hand names of the map and none of the right-hand ones.
    EXPECT_THAT(keys, IsSupersetOf({"viptableSlots", "isVIP", "VipDiamondReward", "vip", "IsVipGiftGived"}));
    EXPECT_THAT(keys, Not(Contains(AnyOf("extraTableSlots", "isExtra", "DailyDiamondReward"))));

    // Stores the renamed save where the game looks for it, so the restart has to read the former
    // keys.
    Preferences::SetString("GameData", Zanvo::ByteExtension::ToBase64String(Nrbf::Encode(save)));
    RestartEngine();
    StartRules();
    const auto kept = Game().tableSlots().back()->element();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Level(), 2);
}

TEST_F(TableTest, ADropMovesSwapsOrMerges) {
    Element& first = Place(1);
    Element& boxed = Place(1, Boxing);
    Place(2);
    // Slot 4 is empty, so this is a move. Slot 2 then holds a 2, which differs from the dragged 1,
    // so the two change places and the 2 lands on slot 4.
    Dispatch(InputEvent::DropElementToTableSlot, first, Slot(4));
    EXPECT_EQ(Table(), ". 1 2 . 1");
    Dispatch(InputEvent::DropElementToTableSlot, first, Slot(2));
    EXPECT_EQ(Table(), ". 1 1 . 2");
    // The element already lies on slot 2; dropping it on its own slot must not merge it with
    // itself.
    ExpectRefused([&] { Dispatch(InputEvent::DropElementToTableSlot, first, Slot(2)); });

    // Equal levels merge even when the target is still boxed. The boxed element is the one that
    // remains: it opens and becomes the 2 on slot 1.
    Dispatch(InputEvent::DropElementToTableSlot, first, Slot(1));
    EXPECT_EQ(boxed.state(), Idle);
    SaveAndReload();
    EXPECT_EQ(Table(), ". 2 . . 2");
}

TEST_F(TableTest, ANewLevelPaysOnceAndBecomesTheTank) {
    SetGold(0);
    // C++ doesn't fix which Place runs first, so either element may get the earlier slot; nothing
    // below depends on it.
    GameController::Ins().MergeElement(Place(1), Place(1));
    GameController::Ins().MergeElement(Place(1), Place(1));
    // Both merges make a 2, but only the first 2 is a new level, so the reward is paid once.
    EXPECT_EQ(Gold(), Game().GetElementByCfg(2).SanckReward);
    EXPECT_EQ(Game().NowTankLevel, 2);
}

TEST_F(TableTest, MergingStopsAtTheShopsLimitAndTheLastLevel) {
    const std::pair<int, GameMessageType> limits[] = {
        {ShopController::Ins().CurrentInfo().MaxSnackLv(), GameMessageType::ShopLevelLimt},
        {LastElementLevel(), GameMessageType::ElementMaxLevelLimit}};
    for (const auto& [level, message] : limits) {
        Element& first = Place(level);
        Element& second = Place(level);
        ExpectRefused([&] { GameController::Ins().MergeElement(first, second); }, {message});
    }
    // Only the pair of the last level is counted; the earlier pair, at the shop's limit, stopped
    // being the highest when these came.
    EXPECT_EQ(Game().maxLvElementCount, 2);
}

TEST_F(TableTest, AtHomeBoxesOpenAndTheLowestPairMergesFirst) {
    Place(3);
    Place(3);
    Place(1);
    Place(1, Boxing);
    RunSeconds(10);
    EXPECT_EQ(Table(), "3 3 1 1") << "another window is in front";

    ShowHome();
    // A tenth of a second before the box opens. The two 3s could merge already, but they wait for
    // the lower pair, boxed or not.
    RunSeconds(static_cast<float>(BasicCfg().BoxOpenTime) - 0.1f);
    EXPECT_EQ(Table(), "3 3 1 1") << "the lowest pair is still boxed";
    // Long enough for the box to open and one merge to follow, but not a second one. The 1s become
    // a 2 on the earlier slot of the pair, and the 3s follow in the next wait.
    RunSeconds(0.75f);
    EXPECT_EQ(Table(), "3 3 2");
    RunSeconds(0.75f);
    EXPECT_EQ(Table(), "4 . 2");
}

// The extra slots take the places after the ordinary ones of their day, which the ordinary slots reach as they grow.
TEST_F(TableTest, AnExtraSlotPairsWithTheOrdinarySlotAtItsPlace) {
    const std::shared_ptr<TableSlot> extra = Game().extraTableSlots.front();
    // Positions count from 0, so an ordinary slot shares the extra slot's position only once there
    // are more than pos ordinary slots. Growing is finished before the search, as it could
    // invalidate the iterator.
    while (std::ssize(Game().normaltableSlots) <= extra->pos) {
        Game().AddTableSlot();
    }
    const auto ordinary = std::ranges::find(Game().normaltableSlots, extra->pos, &TableSlot::pos);
    ASSERT_NE(ordinary, Game().normaltableSlots.end());
    Element& first = Place(2);
    Element& second = Place(2);
    Dispatch(InputEvent::DropElementToTableSlot, first, **ordinary);
    Dispatch(InputEvent::DropElementToTableSlot, second, *extra);
    ASSERT_EQ((*ordinary)->element(), &first);
    ASSERT_EQ(extra->element(), &second);

    const auto pair = Game().FindCanMergeElement();
    ASSERT_TRUE(pair);
    // Both slots have the same position, yet they must count as two places, with the ordinary
    // slot's element first.
    EXPECT_EQ((*pair)[0], &first);
    EXPECT_EQ((*pair)[1], &second);
}

// A save may keep an extra slot with a gap before it; the slot that fills the gap takes the table's count then.
TEST_F(TableTest, AnExtraSlotMadeForAGapIsNumberedByTheSlotsOnTheTable) {
    std::vector<std::shared_ptr<TableSlot>>& extras = Game().extraTableSlots;
    const int normal = static_cast<int>(Game().normaltableSlots.size());
    const int kept = extras[2]->pos;
    extras[0] = nullptr;
    extras[1] = nullptr;
    Game().UpdateExtraSlots();
    // When the first gap is filled, the table holds the ordinary slots and one kept extra, which
    // gives normal + 1. The second gap counts the newly filled one too, so it gets normal + 2. The
    // kept slot isn't renumbered.
    EXPECT_EQ(extras[0]->pos, normal + 1);
    EXPECT_EQ(extras[1]->pos, normal + 2);
    EXPECT_EQ(extras[2]->pos, kept);
}

TEST_F(TableTest, APairAtTheShopsLimitWaitsWithoutAWord) {
    const int limit = ShopController::Ins().CurrentInfo().MaxSnackLv();
    Place(limit);
    Place(limit);
    ShowHome();
    RunSeconds(3);
    EXPECT_EQ(Table(), fmt::format("{0} {0}", limit));
    // Merging this pair by hand does bring ShopLevelLimt. The automatic merge tries again and
    // again, so it has to stay quiet.
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(TableTest, FreeBoxesBeginAfterTheTutorialAndWaitForRoom) {
    const auto spacing = static_cast<float>(BasicCfg().GetBoxSpacng);
    Element& spare = Place(2);
    // More than one spacing passes, but the merge step of the guide isn't finished, so no box
    // arrives.
    RunSeconds(spacing + 1);
    EXPECT_EQ(Table(), "2");

    GuideController::Ins().FinshGuide(GuideStep::MergeGuide);
    while (Game().FindEmptyTableSlot()) {
        Place(2);
    }
    // Three spacings with a full table. The queue must stay empty, or the boxes held back would
    // all arrive once there was room.
    RunSeconds(3 * spacing);
    EXPECT_TRUE(Game().queue.empty());
    // The spare was placed first, so selling it frees slot 0. The waiting box takes it within the
    // next frames, and only then does the timer start again at a full spacing.
    Dispatch(InputEvent::DeleteElement, spare);
    RunFrames();
    EXPECT_EQ(Slot(0).element()->state(), Boxing);
    EXPECT_EQ(State().BoxTimer, spacing);
}

TEST_F(TableTest, AShelfShowsAnElementThatStaysOnTheTable) {
    for (int added = 0; added < 3; ++added) {
        Game().AddShelfSlot();
    }
    // Three slots were added, which doesn't reach the second place of the second shelf, so that
    // one is still locked.
    ShelfSlot& locked = *Game().shelfes.at(1)->shelfSlots.at(1);
    Element& shown = Place(1);
    Element& boxed = Place(1, Boxing);
    ExpectRefused([&] { Dispatch(InputEvent::DropElementToShelf, shown, locked); });
    ExpectRefused([&] { Dispatch(InputEvent::OnDragToFloor, boxed); });

    Dispatch(InputEvent::OnDragToFloor, shown);
    // Dragging an element that is already on show moves it on to the next free place, here from 0
    // to 1, and doesn't show it twice.
    Dispatch(InputEvent::OnDragToFloor, shown);
    SaveAndReload();
    const auto& slots = Game().shelfes.front()->shelfSlots;
    EXPECT_FALSE(slots[0]->element());
    // The shelf and the table must share one element after loading, not hold two equal copies.
    EXPECT_EQ(slots[1]->element(), Slot(0).element());
    EXPECT_EQ(Game().GetSellingElements().size(), 1u);

    // The shown element goes into the merge, so its shelf place has to be cleared with it.
    GameController::Ins().MergeElement(*Slot(0).element(), *Slot(1).element());
    EXPECT_FALSE(slots[1]->element());
}

TEST_F(TableTest, AnElementIsSoldOnlyOnce) {
    // Owns the element beyond the sale, so its value can still be read and the same element
    // offered for sale again.
    const std::shared_ptr<Element> element = Place(5).shared_from_this();
    SetGold(0);
    Dispatch(InputEvent::DeleteElement, element);
    EXPECT_EQ(Gold(), std::floor(element->Vo()->sanckGold * BasicCfg().SaleElemt));
    ExpectRefused([&] { Dispatch(InputEvent::DeleteElement, element); });
}

struct SaleWatcher : Object {
    void OnSold(const Element& element) { levels.push_back(element.Level()); }

    std::vector<int> levels;
};

TEST_F(TableTest, InAutoMergeModeAFullTableWithoutAPairOffersItsLowest) {
    GameSetting::Current().IsAutoMerge = true;
    SaleWatcher watcher;
    EventManager::Instance().AddListener(GameEvent::OnAutoSoldElement, watcher, &SaleWatcher::OnSold);
    // Levels fall from 20 by one, so no two elements can pair up. With n slots the last one placed
    // is 21 - n, for example 9 on a table of 12, and it's the lowest. Only the event sent with the
    // table full may offer anything, hence exactly one entry.
    for (int level = 20; Game().FindEmptyTableSlot(); --level) {
        Place(level);
        Dispatch(InputEvent::AutoMerge);
    }
    EXPECT_THAT(watcher.levels, testing::ElementsAre(21 - std::ssize(Game().tableSlots())));
}

TEST_F(TableTest, IncomeIsPaidInWholeCoinsEvenDuringTheTutorial) {
    Place(1);
    Place(2, Boxing);
    SetGold(0);
    // Stops the controllers' scaled time, and income must come in all the same.
    ControllerManager::Instance().TimeScale = 0;
    RunSeconds(2.1f);
    // The rate is 4.8 a second, and the boxed element earns its share too. Each second pays the
    // whole part, 4, and 2.1 seconds hold two payments.
    EXPECT_EQ(Gold(), 2 * 4) << "(1 + 2.2) * 1.5 a second";

    BuffController::Ins().AddBuff(BuffId::kEarnings);
    // The boost is added to the factor 1.5 before multiplying; it doesn't multiply the result.
    EXPECT_NEAR(Game().GetAutoProfitPreSecond(), 3.2 * (1.5 + GetRow<BuffVauleCfg>(BuffId::kEarnings)->Vaule), 1e-4);
}

TEST_F(TableTest, BoostsOfAKindAddUpToALimitAndStandStillWhileAway) {
    // A copy of the row, since it's needed again after the reload.
    const BuffVaule speed = *GetRow<BuffVauleCfg>(BuffId::kSpeed);
    EXPECT_EQ(BuffController::Ins().GetBuffTimeByType(BuffType::SpeedMultiplied), -1);
    for (int added = 0; added < 5; ++added) {
        BuffController::Ins().AddBuff(speed.id);
    }
    ExpectRefused([] { RewardController::Ins().BuyCharm(false); });
    CloseFor(std::chrono::hours(1));

    BuffController& boosts = BuffController::Ins();
    // Five boosts were added, but the time stops at BuffMaxTime, and the hour away has taken
    // nothing from it.
    EXPECT_EQ(boosts.GetBuffTimeByType(BuffType::SpeedMultiplied), speed.BuffMaxTime);
    // The strength doesn't grow with the number of boosts: it's one boost's value on top of the
    // 0.5 that applies without any.
    EXPECT_EQ(boosts.GetValueByType(BuffType::SpeedMultiplied), speed.Vaule + 0.5f);
    boosts.Update(static_cast<float>(speed.BuffMaxTime));
    EXPECT_FALSE(boosts.HasBuff(BuffType::SpeedMultiplied));
}

TEST_F(TableTest, ABoostThatTheTableLacksHasNoKindNoStrengthAndEndsAtTheNextTick) {
    constexpr int kMissing = 99;
    ASSERT_FALSE(GetRow<BuffVauleCfg>(kMissing));
    RewardController::Ins().AddReward(RewardData::Make(RewardSource::Lottery, RewardType::EarningBuff, kMissing));
    RewardController::Ins().AddReward(RewardData::Make(RewardSource::Lottery, RewardType::SpeedBuff, kMissing));

    BuffController& boosts = BuffController::Ins();
    ASSERT_TRUE(boosts.GetBuff(kMissing));
    // There is no row to give a duration, so the timer starts at 0 and even a tick of no length
    // removes the boost.
    EXPECT_EQ(boosts.GetBuff(kMissing)->timer, 0);
    for (const BuffType kind : EnumValues<BuffType>()) {
        EXPECT_FALSE(boosts.HasBuff(kind)) << EnumName(kind);
    }
    EXPECT_EQ(boosts.GetValueByType(BuffType::SpeedMultiplied), 0.5f);
    boosts.Update(0);
    EXPECT_FALSE(boosts.GetBuff(kMissing));
}

TEST_F(TableTest, ThePropHintAsksOnlyForAPropThatCanBeTakenFurther) {
    using enum Prop::PropState;
    std::optional<bool> hint;
    GameController::Ins().OnPropHint += {this, [&hint](bool shown) { hint = shown; }};
    const auto props = GetModel<DevelopModel>().GetAllPorps();
    // Puts every prop in a state that asks for nothing, so the hint depends only on the one prop
    // changed below.
    for (const auto& prop : props) {
        prop->state = Using;
    }
    Prop& prop = *props.front();
    const auto hintFor = [&](Prop::PropState state, bool used, std::chrono::seconds untilDone) {
        prop.state = state;
        prop.IsUsed = used;
        prop.Time = Clock::Now() + untilDone;
        GameController::Ins().UpdateProps();
        // Throws if UpdateProps never reported anything, so a missing report can't pass as false.
        return hint.value();
    };
    EXPECT_FALSE(hintFor(Using, true, {}));
    EXPECT_TRUE(hintFor(UnDevelop, false, {}));
    // A prop in development asks for attention only once its time is up: a minute ahead gives no
    // hint, a second ago does.
    EXPECT_FALSE(hintFor(Developing, false, std::chrono::minutes(1)));
    EXPECT_TRUE(hintFor(Developing, false, -std::chrono::seconds(1)));
    EXPECT_TRUE(hintFor(UnLock, false, {}));
    EXPECT_FALSE(hintFor(UnLock, true, {}));
}

struct StateWatcher : Object {
    void OnState(const Element& /*element*/) { ++changes; }

    int changes = 0;
};

TEST_F(TableTest, TheLesserLookupsOfTheTable) {
    Place(3, Boxing);
    Element& firstHighest = Place(2);
    Place(2);
    Place(1);
    EXPECT_EQ(Game().GetElementCountByLevel(2), 2);
    EXPECT_EQ(Game().GetMaxLevelElement().get(), &firstHighest) << "the boxed 3 is not idle";

    // An empty table gives a new boxed element of level 1 instead of null, so a caller has to ask
    // IsOnTable whether it's real.
    const std::shared_ptr<Element> standIn = GameModel().GetMaxLevelElement();
    EXPECT_EQ(standIn->Level(), 1);
    EXPECT_EQ(standIn->state(), Boxing);
    EXPECT_FALSE(Game().IsOnTable(*standIn));

    StateWatcher watcher;
    EventManager::Instance().AddListener(GameEvent::OnElementStateUpdate, watcher, &StateWatcher::OnState);
    // A level that isn't there gives an element of level 1 in the Selling state. It's made without
    // announcing a change of state, which listeners would take for something happening on the
    // table.
    const std::shared_ptr<Element> noneOfLevel = Game().GetElementByLevel(7);
    EXPECT_EQ(noneOfLevel->Level(), 1);
    EXPECT_EQ(noneOfLevel->state(), Selling);
    EXPECT_EQ(noneOfLevel->Timer, 0);
    EXPECT_FALSE(Game().IsOnTable(*noneOfLevel));
    EXPECT_EQ(watcher.changes, 0);

    EXPECT_EQ(Game().GetEnmptyShelfPos(), 0);
    for (int added = 0; added < 2 * GameModel::kShelfPlaces; ++added) {
        Game().AddShelfSlot();
    }
    // With all places of two shelves taken, -1 means that no position is free.
    EXPECT_EQ(Game().GetEnmptyShelfPos(), -1);

    EXPECT_FALSE(Game().FindEquipPlatform());
    for (const bool locked : {true, false, false}) {
        Game().EquipPlatforms.emplace_back(std::make_shared<EquipPlatform>())->isLock = locked;
    }
    // The first platform is locked, so the first of the two open ones is returned; with none at
    // all, the result is null.
    EXPECT_EQ(Game().FindEquipPlatform(), Game().EquipPlatforms[1].get());
}

struct FloorWatcher : Object {
    void OnCustomer() { ++customers; }
    void OnLinkGame(int level) { levels.push_back(level); }

    int customers = 0;
    std::vector<int> levels;
};

TEST_F(TableTest, TheUndrivenCustomerClockGoesFasterForEveryShelvedSnack) {
    FloorWatcher watcher;
    EventManager::Instance().AddListener(GameEvent::OnAddCustomer, watcher, &FloorWatcher::OnCustomer);
    GameController& controller = GameController::Ins();
    controller.UpdateCustomer(1000);
    EXPECT_EQ(watcher.customers, 0) << "an empty shelf brings nobody";

    Game().AddShelfSlot();
    Element& shown = Place(4);
    Dispatch(InputEvent::OnDragToFloor, shown);
    const float charm = ShopController::Ins().CurrentInfo().CharmRate();
    // The shown snack and the shop's charm both speed up the clock, so the waits below are divided
    // by this rate.
    const float rate = (shown.Vo()->GuestReflash + 0.5f + 1) * (charm + 1);
    const float interval = BasicCfg().DefaultCustomerSpeed / rate;
    controller.UpdateCustomer(0.4f / rate);
    EXPECT_EQ(watcher.customers, 0);
    // Together 0.6 seconds of the sped-up clock, just past the half second after which the first
    // customer comes; the 0.4 before it wasn't enough.
    controller.UpdateCustomer(0.2f / rate);
    EXPECT_EQ(watcher.customers, 1) << "the first comes half a second early";
    controller.UpdateCustomer(0.9f * interval);
    EXPECT_EQ(watcher.customers, 1);
    // Brings the wait since the first customer to 1.1 intervals, so the next one is due.
    controller.UpdateCustomer(0.2f * interval);
    EXPECT_EQ(watcher.customers, 2);
}

TEST_F(TableTest, TheLinkInvitationWaitsForLevelSixAndAsksForOneAhead) {
    FloorWatcher watcher;
    EventManager::Instance().AddListener(GameEvent::OnLinkGameStart, watcher, &FloorWatcher::OnLinkGame);
    GameController& controller = GameController::Ins();
    Game().MaxElementLevel = 5;
    EXPECT_FALSE(controller.CheckLinkGameOpen());
    Game().MaxElementLevel = 6;
    EXPECT_TRUE(controller.CheckLinkGameOpen());
    BuffController::Ins().AddBuff(BuffId::kLinkWin);
    EXPECT_FALSE(controller.CheckLinkGameOpen()) << "not while the last win's boost runs";

    controller.StartLinkGame();
    EXPECT_THAT(watcher.levels, IsEmpty()) << "nothing has offered it";
    Game().MaxElementLevel = 2;
    // The offer is set by hand, as nothing in this test makes one. The first start uses it up, so
    // the second call sends no event.
    controller.linkGameState = GameController::LinkGameState::Offered;
    controller.StartLinkGame();
    controller.StartLinkGame();
    // Although the highest level is only 2, the level asked for must still lie from 7 to 9.
    EXPECT_THAT(watcher.levels, ElementsAre(AllOf(Ge(7), Le(9))));
    Dispatch(GameEvent::OnLinkGameClose);
    EXPECT_EQ(controller.linkGameState, GameController::LinkGameState::Idle);
}

}  // namespace
}  // namespace fendrake
