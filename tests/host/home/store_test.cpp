/*
 * Works the store, technology and shop level windows by tapping their buttons, then checks the
 * purse, the models and the texts on screen. StoreTest starts from a fixed progress with no free
 * offer due, and single tests change that before they open a window, since the window is filled
 * from the models. Some tests go below the buttons and move a ScrollLoop directly, to see how rows
 * and bar items are reused. TechnologyTagTest replaces the technology table before the game
 * starts.
 */
#include "app/scene/identity_manager.h"
#include "engine/assets/resources.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "home/screens/store/technology_view.h"
#include "home/screens/widgets/scroll_loop.h"
#include "host/home/shop_window_test.h"
#include "shop/guide/guide_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

using testing::ElementsAre, testing::EndsWith, testing::HasSubstr;

class StoreTest : public ShopWindowTest {
protected:
    /// Snacks up to level 5 then cost coins, and up to 7 diamonds.
    void SetUp() override {
        // The base must come first, because it starts the game whose models are set here.
        ShopWindowTest::SetUp();
        SetProgress(9, 2);
        // Setting both times to now keeps the free offers from replacing the prices. A test that
        // wants the video offer clears lastVideoTime again.
        GetModel<StoreModel>().lastVideoTime = GetModel<StoreModel>().lastElementFreeLeveUpTime = Clock::Now();
    }

    static int Bought(int level) { return ShopController::Ins().GetGoodsByLevel(level)->buyTimes; }
    // Takes a colour other than white as red, so it is meaningful only for price labels.
    static bool IsRed(std::string_view price) {
        return Visible(price)->GetComponent<ui::Text>()->color != Color::White();
    }
};

TEST_F(StoreTest, EachLevelIsSoldInItsOwnWay) {
    // The discount applies to coin prices: level 5 shows its tag, and level 6, sold for diamonds,
    // has none.
    GetModel<TechnologyModel>().curLevels[TechnologyType::Discount] = 1;
    Purse().CurrentMoney = Money(0);
    Purse().Diamond = 100;
    Open(WindowType::Store);
    ExpectPresentable();
    EXPECT_THAT(TextOf("Snack5/Discount"), EndsWith("% OFF"));
    EXPECT_FALSE(Visible("Snack6/Discount"));

    EXPECT_TRUE(IsRed("Snack5/Buy/Label"));
    // This click comes with an empty purse and must buy nothing. The count of 1 after the second
    // click proves it, as a purchase here would make it 2.
    Click("Snack5/Buy");
    Purse().CurrentMoney = ToMoney(1e9);
    // The window has not been reopened, so the label must follow the purse by itself.
    EXPECT_FALSE(IsRed("Snack5/Buy/Label"));
    const std::string firstPrice = TextOf("Snack5/Buy");
    Click("Snack5/Buy");
    EXPECT_EQ(Bought(5), 1);
    // The price depends on how often the level was bought, so the first purchase changes it.
    EXPECT_NE(TextOf("Snack5/Buy"), firstPrice);

    Click("Snack6/Buy");
    EXPECT_EQ(Purse().Diamond, 100 - GetRow<ElemtValueCfg>(6)->sanckDemond);
}

TEST_F(StoreTest, TheFreeOfferIsInViewAndEndsOnceTaken) {
    SetProgress(16, 3);
    // An empty time lies long enough in the past for the video offer to be due. It must be cleared
    // before the window opens.
    GetModel<StoreModel>().lastVideoTime = {};
    Open(WindowType::Store);
    // With snacks made up to level 16 the offer falls on level 12. Its row is found without
    // scrolling, which shows that the list opens on it.
    EXPECT_EQ(TextOf("Snack12/Buy"), "FREE");
    EXPECT_EQ(TextOf("Snack15/Buy"), "");
    ExpectPresentable();
    Click("Snack12/Buy");
    WatchVideo();
    EXPECT_NE(TextOf("Snack12/Buy"), "FREE");
}

TEST_F(StoreTest, RowsFirstFilledAtTheEndStillShowEveryLevel) {
    SetProgress(LastElementLevel(), 8);
    Open(WindowType::Store);
    ScrollLoop& list = *Visible("StoreView")->GetComponent<ScrollLoop>();
    // The list jumps to its end first, so that rows are created there, and is then sent back to
    // level 1. Rows that kept only what they first held would leave gaps among levels 1 to 12.
    list.SetIndex(list.ItemCount() - 1);
    Visible("StoreView")->SendMessage("SelectCurElement", std::array{Argument(1)});
    for (int level = 1; level <= 12; ++level) {
        EXPECT_TRUE(Visible(fmt::format("Snack{}", level))) << level;
    }
}

TEST_F(StoreTest, TechnologiesListWhatComesNextFirst) {
    GetModel<TechnologyModel>().curLevels[TechnologyType::Earnings] = 1;
    Purse().CurrentMoney = ToMoney(1e9);
    Open(WindowType::Store, "TechnologyView");
    // Earnings stands at level 1, so the first item is its level 2, and buying it brings level 3
    // to the top.
    Click("item0/Buy");
    ExpectPresentable();

    std::vector<std::string> order;
    for (const TechnologyModel::Row& row : TechnologiesInListOrder() | std::views::take(5)) {
        order.push_back(fmt::format("{} {}", TypeOf(*row), row->Level));
    }
    // The next level of each technology comes first, then the owned ones from the highest down,
    // then those further off. The item at index 2 is therefore Earnings 2, just bought.
    EXPECT_THAT(order, ElementsAre("Earnings 3", "Discount 1", "Earnings 2", "Earnings 1", "Earnings 4"));
    EXPECT_EQ(TextOf("item2/Buy"), "Owned");
}

TEST_F(StoreTest, TheTechnologyBarBuysOnlyTheNextLevel) {
    Purse().CurrentMoney = ToMoney(1e9);
    Open(WindowType::Store);
    Instantiate(*Resources::Load<SceneObject>("Prefabs/Widgets/TechnologyBar"), UIManager::CurrentWindow()->Owner());
    RunFrames();
    // There are coins enough for either item, so a refusal is not a matter of price. Earnings
    // staying at 0 while Discount reaches 1 shows that just one of the two clicks bought
    // something.
    Click("TechnologyBar/item2");
    Click("TechnologyBar/item1");
    EXPECT_EQ(GetModel<TechnologyModel>().LevelOf(TechnologyType::Earnings), 0);
    EXPECT_EQ(GetModel<TechnologyModel>().LevelOf(TechnologyType::Discount), 1);
    ExpectPresentable();
}

TEST_F(StoreTest, TheShopGrowsOnceItsBestSnackIsMade) {
    Open(WindowType::ShopLevelUp);
    // The shop is at level 2, so the list begins with level 3, the next to be reached. Its lock
    // names snack level 12, which the second half of the test then grants.
    EXPECT_EQ(Visible("Levels/Content")->Child(0)->Name(), "ShopLevel3");
    EXPECT_THAT(TextOf("ShopLevel3/Locked"), HasSubstr("12"));
    ExpectPresentable();

    SetProgress(12, 2);
    Purse().CurrentMoney = ToMoney(1e12);
    // The window is opened again after the progress and the purse have changed, so that it is
    // filled from the new values.
    Open(WindowType::ShopLevelUp);
    ExpectPresentable();
    Click("ShopLevel3/Upgrade");
    EXPECT_EQ(Current(), WindowType::ShopLevelUpConfirm);
    ExpectPresentable();
    Click("Ok");
    EXPECT_EQ(Visible("Levels/Content")->Child(0)->Name(), "ShopLevel4");
}

TEST_F(StoreTest, TheShopBarKeepsItsIdentitiesWhenItsItemsShift) {
    Open(WindowType::ShopLevelUp);
    ScrollLoop& bar = *Visible("ShopBar")->GetComponent<ScrollLoop>();
    // Moving to 4 and back to 3 makes the bar reuse its items for other levels. Each must then be
    // registered under the level it now shows, not the one it had before.
    bar.SetIndex(4);
    bar.SetIndex(3);
    for (const Ref<SceneObject>& item : bar.gridRect->Children()) {
        // The digits after "item" are the index in the bar, which starts at the shop's lowest
        // snack: item3 stands for level 3 + MinSnackLv.
        const int level = std::stoi(item->Name().substr(4)) + ShopController::Ins().CurrentInfo().MinSnackLv;
        EXPECT_EQ(IdentityManager::Instance().GetObj(fmt::format("SnackbarItem{}", level)), item) << level;
    }
}

TEST_F(StoreTest, TheOpeningTutorialGivesOneLevelAway) {
    SetProgress(1, 1);
    // With no coins, a snack that arrives can only have been given. The guide step is set before
    // the window opens, so that the bar is filled under it.
    Purse().CurrentMoney = Money(0);
    GuideController::Ins().CurrentGuide = GuideStep::StartGuide;
    Open(WindowType::ShopLevelUp);
    ExpectPresentable();
    Click("ShopBar/item1");
    EXPECT_EQ(GetModel<GameModel>().tableSlots()[0]->element()->state(), Element::State::Boxing);
}

TEST_F(StoreTest, TheShopBarTurnsBackToTheBestSnackForGoldWheneverItIsFilled) {
    Open(WindowType::ShopLevelUp);
    ScrollLoop& bar = *Visible("ShopBar")->GetComponent<ScrollLoop>();
    const ShopController& shop = ShopController::Ins();
    // The bar counts from the shop's lowest snack, so a level becomes an index by taking
    // MinSnackLv away.
    bar.SetIndex(shop.MaxGlodCanBuyLevel() - shop.CurrentInfo().MinSnackLv);
    const Vec2 centred = bar.gridRect->AnchoredPosition();
    bar.SetIndex(0);
    // Makes sure that the bar has really moved off. Without this the last check would pass even if
    // the event did nothing.
    ASSERT_NE(bar.gridRect->AnchoredPosition(), centred);
    Dispatch(GameEvent::OnAddCustomer);
    EXPECT_EQ(bar.gridRect->AnchoredPosition(), centred);
}

/// Technologies whose tags differ from their names.
class TechnologyTagTest : public ShopWindowTest {
protected:
    // The table must be written before the base starts the game and loads it. Its tags are
    // ShopLevel texts and its names Technology texts, so a row that showed the name for the tag
    // would fail.
    void SetUp() override {
        WriteAsset("Configs/TechnologyValueCfg.csv",
                   "id,Level,BuffName1,BuffEffect,BuffPrice,TagName,Icon,Buff_name,Buff_desc\n"
                   "101,1,1,0.1,492,ShopLevel/1,tech_earning,Technology/Earning,Technology/EarningDetail\n"
                   "201,1,2,0.03,700,ShopLevel/2,tech_discount,Technology/Discount,Technology/DiscountDetail\n");
        ShopWindowTest::SetUp();
    }
};

TEST_F(TechnologyTagTest, ATechnologysRowReadsItsLevelAndItsTag) {
    Open(WindowType::Store, "TechnologyView");
    for (const auto& [item, tag] : {std::pair("item0", "ShopLevel/1"), std::pair("item1", "ShopLevel/2")}) {
        EXPECT_THAT(TextOf(fmt::format("{}/Title", item)), HasSubstr(Localization::Translate(tag))) << item;
    }
    ExpectPresentable();
}

}  // namespace
}  // namespace fendrake
