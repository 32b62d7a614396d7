/*
 * Opens the game's windows one after another and compares the texts they show with a table of
 * expected strings, once in English and once in Chinese. SetUp pins the models to known progress,
 * which the expected numbers rest on. Each row of the table holds a function that brings up its
 * window or widget and returns the text of one object, found by name. All rows share one running
 * game and run in order, so a model that one row changes stays changed for those after it unless
 * the row puts it back.
 */
#include "app/events/events.h"
#include "app/windows/ui_manager.h"
#include "engine/assets/resources.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "home/screens/handbook/hand_book_view.h"
#include "host/home/home_screen_test.h"
#include "services/ads/ad_interface.h"
#include "shop/rewards/signin_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/store/store_model.h"
#include "shop/store/technology_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr float kSettleSeconds = 0.8f;

/// The texts that the home screen's windows and widgets write for themselves, as the player reads them.
class HomeTextsTest : public HomeScreenTest {
protected:
    // The base comes first, since it starts the game whose models are set here.
    void SetUp() override {
        HomeScreenTest::SetUp();
        GameModel& game = GetModel<GameModel>();
        game.MaxElementLevel = 9;
        game.NowTankLevel = 5;
        GetModel<StoreModel>().StoreLevel = 2;
        GetModel<StoreModel>().lastVideoTime = GetModel<StoreModel>().lastElementFreeLeveUpTime = Clock::Now();
        GetModel<TechnologyModel>().curLevels[TechnologyType::Discount] = 1;
        GetModel<SigninModel>().IsSignined = true;
    }

    // Windows can lie on one another, so this closes the top one, waits and looks again. It
    // returns only once the main window is on top.
    void GoHome() {
        while (UIManager::CurrentWindowType() != WindowType::Main) {
            UIManager::CurrentWindow()->Close();
            RunSeconds(kSettleSeconds);
        }
    }
    /// Over the home screen alone.
    Ref<SceneObject> Open(WindowType window, std::string_view tab = {}) {
        // A window left open by the row before is closed and shown again, so its texts come from
        // the models and the language as they are now.
        GoHome();
        UIManager::Instance()->ShowView(window, tab);
        RunSeconds(kSettleSeconds);
        return UIManager::CurrentWindow()->Owner();
    }
    // Hangs the prefab under the window now on top, so the caller chooses the parent by what it
    // opened last. The two frames give its components time to start and write their texts.
    Ref<SceneObject> Place(std::string_view prefab) {
        const Ref<SceneObject> shown =
            Instantiate(*Resources::Load<SceneObject>(prefab), UIManager::CurrentWindow()->Owner());
        RunFrames(2);
        return shown;
    }
    // A missing object becomes a text such as "(no Snack5/Level)", so the comparison fails with
    // the name in its message and no null reference is followed.
    static std::string Shown(SceneObject& root, std::string_view names) {
        const Ref<SceneObject> found = Visible(root, names);
        return found ? TextOf(*found) : fmt::format("(no {})", names);
    }
};

TEST_F(HomeTextsTest, EachTextReadsAsTheScreenWritesItInBothLanguages) {
    struct Case {
        const char* text;
        std::function<std::string()> shown;
        const char* english;
        const char* chinese;
    };
    const int quickBuy = ShopController::Ins().QuickBuyLevel();
    // The table keeps bare character pointers, so these strings are named locals that outlive it;
    // the c_str() of a temporary would dangle.
    const std::string quickBuyText = fmt::format("Lv.{}", quickBuy);
    const int firstOnSale = ShopController::Ins().CurrentInfo().MinSnackLv;
    const std::string firstOnSaleText = fmt::format("LV.{}", firstOnSale);
    const std::vector<Case> cases = {
        {"handbook card",
         [&] {
             const Ref<SceneObject> book = Open(WindowType::Handbook);
             for (const Ref<HandBookItemView>& card : book->GetComponentsInChildren<HandBookItemView>()) {
                 if (card->elemt->level == 2) {
                     return Shown(card->Owner(), "Level");
                 }
             }
             return std::string("(no card)");
         },
         "LV.2", "LV.2"},
        {"handbook selection", [&] { return Shown(*Open(WindowType::Handbook), "Facts/Level"); }, "LV.9", "LV.9"},
        {"store level", [&] { return Shown(*Open(WindowType::Store, "StoreView"), "Snack5/Level"); }, "5", "5"},
        {"store discount", [&] { return Shown(*Open(WindowType::Store, "StoreView"), "Snack5/Discount"); }, "3% OFF",
         "3% OFF"},
        {"store free offer",
         [&] {
             GetModel<StoreModel>().lastVideoTime = {};
             // The offer needs a loaded video as well as a lapsed wait. Loading takes frames, and
             // the limit of 600 turns a video that never comes into a failed comparison instead of
             // an endless loop.
             for (int frame = 0; frame < 600 && !ADInterface::IsRewardedVideoReady(); ++frame) {
                 RunFrames();
             }
             const std::string shown = Shown(*Open(WindowType::Store, "StoreView"),
                                             fmt::format("Snack{}/Buy", ShopController::Ins().VideoRewardLevel()));
             // Starts the wait again, so that the rows after this one meet the store as SetUp left
             // it.
             GetModel<StoreModel>().lastVideoTime = Clock::Now();
             return shown;
         },
         "FREE", "FREE"},
        {"research level and tag", [&] { return Shown(*Open(WindowType::Store, "TechnologyView"), "item0/Title"); },
         "LV.1 Secret Recipes", "LV.1 独家秘方"},
        {"research effect", [&] { return Shown(*Open(WindowType::Store, "TechnologyView"), "item0/Effect"); }, "10%",
         "10%"},
        {"research bar",
         [&] {
             // Opened only for its effect: Place puts the bar under whichever window is on top.
             Open(WindowType::Handbook);
             return Shown(*Place("Prefabs/Widgets/TechnologyBar"), "item0/Level");
         },
         "LV.1", "LV.1"},
        {"shop bar",
         [&] {
             const Ref<SceneObject> window = Open(WindowType::ShopLevelUp);
             return Shown(*window, "ShopBar/item0/Level");
         },
         firstOnSaleText.c_str(), firstOnSaleText.c_str()},
        {"free upgrade, bought",
         [&] {
             const Ref<SceneObject> window = Open(WindowType::FreeUpgrade);
             const std::shared_ptr<Element> bought = Element::Make(3, Element::State::Idle);
             // The result of FindEmptyTableSlot is used unchecked, so the table must have a free
             // slot each time this row runs, once for each language.
             GetModel<GameModel>().AddElementOnTable(bought, *GetModel<GameModel>().FindEmptyTableSlot());
             Dispatch(ShopEvent::OnCrit, *bought);
             RunSeconds(kSettleSeconds);
             return Shown(*window, "Origin/Level");
         },
         "lv.3", "lv.3"},
        {"free upgrade, offered", [&] { return Shown(UIManager::CurrentWindow()->Owner(), "Target/Level"); }, "lv.5",
         "lv.5"},
        {"new gear",
         [&] {
             // The first snack level that unlocks a piece of gear.
             GetModel<GameModel>().MaxElementLevel = 5;
             const Ref<SceneObject> lines = Open(WindowType::UnLockElement)->Find("Rewards");
             // Put back as soon as the window has written its lines, because the other rows count
             // on level 9.
             GetModel<GameModel>().MaxElementLevel = 9;
             return TextOf(*lines->Child(lines->ChildCount() - 1));
         },
         "New gear unlocked", "解锁新装备"},
        {"sign-in hours", [&] { return Shown(*Open(WindowType::Signin), "Day3/Reward/Amount"); }, "x1h", "x1h"},
        {"tip jar at its limit",
         [&] {
             GetModel<GameModel>().RewardCount = 20;
             return Shown(*Open(WindowType::Reward), "Wait");
         },
         "Reached The Limit", "Reached The Limit"},
        {"ranking row", [&] { return Shown(*Open(WindowType::Rank), "item0/Name"); }, "ID:28034063", "ID:28034063"},
        {"ranking, behind every row", [&] { return Shown(*Open(WindowType::Rank), "Self/Place"); }, "100+", "100+"},
        {"quick buy",
         [&] {
             GoHome();
             return Shown(*Find("QuickBuy"), "Level");
         },
         quickBuyText.c_str(), quickBuyText.c_str()},
        {"launch platform",
         [&] {
             GoHome();
             Dispatch(GameEvent::OnLaunchPlatformUpdate);
             RunFrames();
             return Shown(*Find("LaunchPlatform"), "Caption/Rank");
         },
         "Lv. 5", "Lv. 5"},
    };
    // The whole table runs in one language before the other, so the first row in Chinese meets the
    // state that the last row in English left.
    for (const char* language : {"English", "Chinese"}) {
        Localization::SetLanguage(language);
        for (const Case& row : cases) {
            EXPECT_EQ(row.shown(), Localization::Language() == Localization::kChinese ? row.chinese : row.english)
                << row.text << " in " << language;
        }
    }
}

}  // namespace
}  // namespace fendrake
