/*
 * Drives the small widgets of the home screen, such as counters, buttons, prices and labels, and
 * checks what they show and what a tap on them does. A test typically writes a model's value,
 * dispatches the matching event or runs some frames, and then reads a part's text, image or active
 * state by name. Where the home screen has no widget in the state a test needs, the test builds
 * one from a prefab or from XML that it writes itself.
 */
#include <optional>

#include "app/config/shop_tables.h"
#include "app/events/events.h"
#include "app/windows/ui_manager.h"
#include "engine/assets/resources.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/floor/launch_platform_item.h"
#include "home/screens/widgets/price_text.h"
#include "host/home/home_screen_test.h"
#include "services/ads/ad_interface.h"
#include "shop/boosts/buff_controller.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_model.h"
#include "shop/rewards/unlock_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/store/store_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

/// The small widgets of the real home screen.
class HomeWidgets : public HomeScreenTest {
protected:
    // Looks among hidden parts too, since many checks ask whether a part is inactive. Callers use
    // the result unchecked, so both names must exist.
    static Ref<SceneObject> Part(std::string_view owner, std::string_view name) {
        return Find(owner)->FindDeep(name, Search::IncludeInactive);
    }
    static std::string Text(std::string_view owner, std::string_view name) {
        return Part(owner, name)->GetComponent<ui::Text>()->GetText();
    }
    void Click(std::string_view owner, std::string_view name) {
        const Ref<SceneObject> part = Part(owner, name);
        // A failed ASSERT leaves only this helper, not the test that called it: the tap is skipped
        // and the test goes on.
        ASSERT_TRUE(part->IsActive()) << name;
        Tap(MiddleOf(*part));
    }
    /// As though the snack of that level had just been made, and its announcement closed.
    void Reach(int level) {
        // The level is written before the event goes out, so that a listener which reads the model
        // finds the new one.
        GetModel<GameModel>().MaxElementLevel = level;
        Dispatch(GameEvent::OnElementMaxLevelUpdate);
        RunSeconds(1);
        while (UIManager::CurrentWindowType() != WindowType::Main) {
            UIManager::CurrentWindow()->Close();
            RunSeconds(1);
        }
    }
};

TEST_F(HomeWidgets, ThePlayersLevelShowsWithTheGiftOfTheNextLevelThatHasOne) {
    // Taken from the table rather than written as a number, so the test holds when the rewards
    // change. If row 4 gave no diamonds and row 5 did, the expected text would be "Lv.5".
    const Ref<const LevelValue> next =
        GetConfig<LevelValueCfg>()->Find([](const LevelValue& row) { return row.id > 3 && row.DiamondsReward > 0; });
    ASSERT_TRUE(next);
    GetModel<StateModel>().Level = 3;
    Dispatch(GameStateEvent::OnMainExp);
    SceneObject& panel = *Find("PlayerLevel");
    // Switching the panel off and on makes it read the models anew, which is needed again below
    // when levelDiamonds is written without an event.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(Text("PlayerLevel", "Number"), "3");
    EXPECT_EQ(Text("PlayerLevel", "Reward"), fmt::format("Lv.{}", next->id));
    EXPECT_TRUE(Part("PlayerLevel", "Later")->IsActive());
    EXPECT_FALSE(Part("PlayerLevel", "Ready")->IsActive());

    // Diamonds that wait come before those to come, and the gift shows that they do until it is tapped.
    GetModel<RewardModel>().levelDiamonds = {2};
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(Text("PlayerLevel", "Reward"), "Lv.2");
    ASSERT_TRUE(Part("PlayerLevel", "Ready")->IsActive());
    EXPECT_FALSE(Part("PlayerLevel", "Later")->IsActive());
    // The list is emptied while the panel still shows the waiting gift. The tap must then make it
    // read the list again and fall back to the next level with a gift.
    GetModel<RewardModel>().levelDiamonds.clear();
    Click("PlayerLevel", "Ready");
    RunFrames();
    EXPECT_EQ(Text("PlayerLevel", "Reward"), fmt::format("Lv.{}", next->id));
}

TEST_F(HomeWidgets, TheHeartsCountTheLinkWinsAndAWinOffersTheSweetHeart) {
    EXPECT_FALSE(Part("Energy", "Hearts")->IsActive());
    Reach(6);
    ASSERT_TRUE(Part("Energy", "Hearts")->IsActive());
    // Pairs of energy and the number of the sprite expected for it. The sprites stop at 3, so an
    // energy of 7 shows the same one as 3 would. No frame runs between the assignment and the
    // check, so the assignment itself must change the image.
    for (const auto& [energy, sprite] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {7, 3}}) {
        GetModel<GameModel>().EnergyCount = energy;
        EXPECT_EQ(Part("Energy", "Hearts")->GetComponent<ui::Image>()->sprite,
                  Resources::Load<Sprite>(fmt::format("Sprites/Icons/energy_{}", sprite)))
            << energy;
    }

    EXPECT_FALSE(Part("Energy", "Offer")->IsActive());
    Dispatch(GameEvent::OnLinkGameWin);
    RunFrames();
    ASSERT_TRUE(Part("Energy", "Heart")->IsActive());
    // Must cover the heart's BuffPrice, which is read from the table below; with less, the tap
    // could not buy it.
    GetModel<StateModel>().Diamond = 25;
    Click("Energy", "Heart");
    RunSeconds(1.5f);
    EXPECT_EQ(GetModel<StateModel>().Diamond, 25 - GetRow<BuffVauleCfg>(BuffId::kHeart)->BuffPrice);
    EXPECT_TRUE(BuffController::Ins().HasBuff(BuffType::Heart));
    EXPECT_FALSE(Part("Energy", "Heart")->IsActive());
    EXPECT_TRUE(Part("Energy", "Timer")->IsActive());
    // The countdown starts near five minutes and has run for a moment by now, so both 05:00 and
    // 04:58 are accepted.
    EXPECT_THAT(Text("Energy", "Left"), testing::MatchesRegex("0[45]:[0-9][0-9]"));
}

TEST_F(HomeWidgets, TheRushButtonGlowsWhileTheShopRushes) {
    EXPECT_FALSE(Find("Rushing")->IsActive());
    BuffController::Ins().AddBuff(BuffId::kSpeed);
    RunFrames();
    EXPECT_TRUE(Find("Rushing")->IsActive());
    BuffController::Ins().RemoveBuff(BuffId::kSpeed);
    RunFrames();
    EXPECT_FALSE(Find("Rushing")->IsActive());
    // The text shows the rate with the basic one added: an EarningRate of 0.5 is written as 1.5
    // would be.
    EXPECT_EQ(Part("ShopLevel", "Rate")->GetComponentInChildren<ui::Text>()->GetText(),
              Extend::RateToString(ShopController::Ins().CurrentInfo().EarningRate() + 1));
}

TEST_F(HomeWidgets, TheLaunchPlatformNamesTheLevelOfATankBoundBeforeItWakes) {
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    // Under an inactive parent the new components do not wake, which leaves room to call SetData
    // first. It is also why the search below has to include inactive objects.
    stage->SetActive(false);
    Instantiate(*Resources::Load<SceneObject>("Prefabs/Scene/LaunchPlatform"), stage);
    const Ref<LaunchElementItem> tank = stage->GetComponentInChildren<LaunchElementItem>(Search::IncludeInactive);
    tank->SetData(Element::Make(4, Element::State::Idle));
    const LogRecorder log;
    Log::SetEnabled(true);
    // Waking happens here, after the recorder is in place and logging is on, so the line it writes
    // is caught. The 4 in that line shows that the level bound earlier was there on waking.
    stage->SetActive(true);
    EXPECT_THAT(log.lines, testing::Contains("战车出发，等级：4"));
}

TEST_F(HomeWidgets, APriceTurnsRedWhileTheGoldOrDiamondsFallShortAndAnyOtherKeepsItsColour) {
    WriteAsset("Fixtures/Price.xml", R"(<Object name="Price" use="Prefabs/Kit/Label"><PriceTextCtr/></Object>)");
    const Ref<SceneObject> label =
        Instantiate(*Resources::Load<SceneObject>("Fixtures/Price"), UIManager::CurrentWindow()->Owner());
    RunFrames();
    PriceTextCtr& price = *label->GetComponent<PriceTextCtr>();
    ui::Text& text = *label->GetComponent<ui::Text>();
    // Read before the first SetValue, while no price has coloured the label yet; this is the
    // colour that kOwn expects back.
    const Color own = text.color;
    price.SetText("FREE");
    GetModel<StateModel>().CurrentMoney = Money(99);
    GetModel<StateModel>().Diamond = 5;
    enum Shown { kOwn, kRed, kAsItWas };
    struct Case {
        BuyType currency;
        double value;
        bool setColor;
        Shown shown;
    };
    // With 99 gold and 5 diamonds, a price of 100 gold or 6 diamonds falls short and turns red,
    // while 99 gold is just enough. Without setColor the label takes its own colour even when
    // diamonds are short. A price in neither currency leaves the colour untouched when setColor is
    // given.
    for (const auto& [currency, value, setColor, shown] :
         {Case{BuyType::Glod, 100, true, kRed}, Case{BuyType::Glod, 99, true, kOwn},
          Case{BuyType::Dimond, 6, true, kRed}, Case{BuyType::Dimond, 6, false, kOwn},
          Case{BuyType::AdReward, 7, true, kAsItWas}, Case{BuyType::AdReward, 7, false, kOwn}}) {
        // Has to differ from the label's own colour, or a colour put back could not be told from
        // one left alone.
        const Color before = Color::FromRgba(0x7ddb57ff);
        text.color = before;
        price.SetValue(currency, value, setColor);
        const std::string name = fmt::format("{} {} {}", currency, value, setColor);
        if (shown == kRed) {
            EXPECT_NE(text.color, own) << name;
            EXPECT_NE(text.color, before) << name;
        } else {
            EXPECT_EQ(text.color, shown == kOwn ? own : before) << name;
        }
    }
    EXPECT_EQ(text.GetText(), "7");
}

TEST_F(HomeWidgets, TheQuickBuyGreysWhileTheMoneyIsShortOfThePriceEvenByAFraction) {
    Goods& goods = *ShopController::Ins().GetGoodsByLevel(ShopController::Ins().QuickBuyLevel());
    goods.buyTimes = 1;
    const double price = goods.currentPrice();
    // The test needs a price with a fraction, or rounding down and up would give the same sum. At
    // a price of 103.5, for example, 103 is too little and 104 is enough.
    ASSERT_NE(price, std::floor(price));
    const ui::Text& label = *Find("QuickBuy")->Find("Price/Label")->GetComponent<ui::Text>();
    for (const auto& [money, short_] :
         std::vector<std::pair<double, bool>>{{std::floor(price), true}, {std::ceil(price), false}}) {
        GetModel<StateModel>().CurrentMoney = ToMoney(money);
        RunFrames();
        EXPECT_EQ(label.color != Color(), short_) << money;
    }
}

// Nothing on the home screen holds the free-offer item, so it stands on a fixture of its own.
TEST_F(HomeWidgets, TheFreeOfferItemBuysTheVideosSnackAtOnce) {
    // The XML ties the component's fields to the child objects by name, and the button to its
    // handler by class and method, so the names on both sides must match exactly.
    WriteAsset("Fixtures/FreeOffer.xml", R"(<Object name="FreeOffer" size="200">
      <HitArea/><Button onClick="StoreRewardItem.OnClickBuyBtn"/>
      <StoreRewardItem lv_lab="Level" icon="Snack" shdow="Shadow"/>
      <Object name="Shadow"><Image/></Object><Object name="Snack"><Image/></Object>
      <Object name="Level" use="Prefabs/Kit/Label"/></Object>)");
    GetModel<StoreModel>().lastVideoTime = {};
    for (int frame = 0; frame < 600 && !ADInterface::IsRewardedVideoReady(); ++frame) {
        RunFrames();
    }
    Reach(8);
    const int level = ShopController::Ins().VideoRewardLevel();
    const Ref<SceneObject> offer =
        Instantiate(*Resources::Load<SceneObject>("Fixtures/FreeOffer"), UIManager::CurrentWindow()->Owner());
    RunFrames();
    EXPECT_EQ(offer->Find("Level")->GetComponent<ui::Text>()->GetText(), fmt::format("Lv.{}", level));
    EXPECT_TRUE(offer->Find("Snack")->GetComponent<ui::Image>()->sprite);
    Tap(MiddleOf(*offer));
    // The snack is earned by the video, so the test waits until the video has gone and then gives
    // the snack time to reach the table.
    while (ADInterface::IsRewardedVideoShowing()) {
        RunFrames();
    }
    RunSeconds(1.5f);
    EXPECT_EQ(GetModel<GameModel>().GetElementCountByLevel(level), 1);
    EXPECT_FALSE(ShopController::Ins().CanBuyElementByFree());
}

// Each button names its feature as its window does, or by a word of that name where the button has room for one, and
// the notice that announces the feature names it as the window does, in every language.
TEST_F(HomeWidgets, EachButtonBearsTheNameOfItsWindowAndOfItsFeature) {
    struct Case {
        const char* button;
        WindowType window;
        std::optional<UnlockType> feature;  // none for a button that is always open
    };
    const Case cases[] = {
        {"Spin", WindowType::Lottery, UnlockType::Lottery},
        {"Event", WindowType::BoxEvent, std::nullopt},
        {"Tasks", WindowType::Mission, std::nullopt},
        {"Workshop", WindowType::Prop, UnlockType::Develop},
        {"TimeMachine", WindowType::Boosts, UnlockType::TimeMachine},
        {"AutoMerge", WindowType::AutoMerge, std::nullopt},
        {"Charm", WindowType::Charm, std::nullopt},
        {"ShopLevel", WindowType::ShopLevelUp, UnlockType::ShopLevelUp},
    };
    for (const Case& one : cases) {
        const Ref<UIWindow> window = UIManager::Instance()->ShowView(one.window);
        RunFrames(2);
        for (const char* language : {"Chinese", "English"}) {
            // The language changes while the window is open, so the title and the button's label
            // must both follow without being shown again.
            Localization::SetLanguage(language);
            RunFrames(2);
            const std::string title =
                window->Owner().FindDeep("Ribbon")->Find("Title")->GetComponent<ui::Text>()->GetText();
            // The title must contain the label, not the other way round: "Merge" on a button fits
            // a window called "Auto Merge", but the longer name on the button would fail.
            EXPECT_THAT(title, testing::HasSubstr(Text(one.button, "Label"))) << one.button << " in " << language;
            if (one.feature) {
                // The rows of UnlockInfoCfg are keyed by the number of the enum value. Here the
                // names must be equal, not merely contain one another.
                EXPECT_EQ(title,
                          Localization::Translate(GetRow<UnlockInfoCfg>(static_cast<int>(*one.feature))->NameKey))
                    << one.button << " in " << language;
            }
        }
        window->Close();
        RunSeconds(1);
    }
}

// A name of one line sits as low on its button as the names of the buttons beside it do, though it has room for two.
TEST_F(HomeWidgets, ANameOfOneLineSitsLevelWithTheNamesBesideIt) {
    // In canvas pixels.
    const auto middleOfLine = [](std::string_view button) {
        const SceneObject& label = *Part(button, "Label");
        const ui::Text& text = *label.GetComponent<ui::Text>();
        const Vec2 alignment = FractionOf(text.align);
        // Finds the middle of the written block from the point it is aligned to. With a label 40
        // high and a block 20 high, alignment 0 gives 0 + 20 * 0.5 = 10, and alignment 0.5 gives
        // 20 + 0 = 20.
        const Vec2 middle = label.LocalRect().At(alignment) + text.Block().Extent() * (Vec2(0.5f) - alignment);
        // Goes through world space into that of the interface's root, so that labels under
        // different parents can be compared.
        return UIManager::Instance()->Owner().InverseTransformPoint(label.TransformPoint(Vec3(middle, 0))).y;
    };
    Localization::SetLanguage("Chinese");
    RunFrames(2);
    const std::pair<const char*, const char*> neighbours[] = {
        {"TimeMachine", "Endless"}, {"AutoMerge", "Challenge"}, {"Charm", "Challenge"}, {"ShopLevel", "Store"}};
    for (const auto& [button, beside] : neighbours) {
        EXPECT_NEAR(middleOfLine(button), middleOfLine(beside), 1.5f) << button;
    }
}

}  // namespace
}  // namespace fendrake
