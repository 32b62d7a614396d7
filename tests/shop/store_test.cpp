/*
 * Checks the rules for spending in the shop: which purchases are accepted, what they do to prices,
 * and how shop levels, technologies, features and skins open up. The tests call the controllers
 * directly or dispatch input events, then read the models back. Many reload the save before the
 * final checks, so they also prove that the result was stored. Refusals go through ExpectRefused,
 * where leaving out the messages means that the player must be told nothing.
 */
#include "shop/rewards/unlock_controller.h"
#include "shop/shop_test.h"
#include "shop/skins/avatar_controller.h"
#include "shop/store/technology_model.h"

namespace fendrake {
namespace {

using StoreTest = ShopTest;

void Buy(int level, BuyType type) {
    ShopController::Ins().BuyElement(level, type, BuyOut::QuickBuy);
}

double PriceOf(int level) {
    return ShopController::Ins().GetGoodsByLevel(level)->currentPrice();
}

TEST_F(StoreTest, OnlyGoldPurchasesRaiseThePrice) {
    const double first = PriceOf(2);
    const std::int64_t diamonds = Diamonds();
    Game().MaxElementLevel = 2;
    // Exactly one purchase's worth, so a balance of 0 at the end shows that neither the diamond
    // purchase nor the guide's took gold.
    SetGold(first);
    Buy(2, BuyType::Glod);
    Buy(2, BuyType::Dimond);
    Buy(2, BuyType::Guide);
    SaveAndReload();

    EXPECT_EQ(Table(), "2 2 2");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Diamonds(), diamonds - Game().GetElementByCfg(2).sanckDemond);
    // Three elements were bought, but the price grew by a single step of increase2, the one for
    // gold.
    EXPECT_NEAR(PriceOf(2), first * (1 + BasicCfg().increase2), 1e-3);
    EXPECT_EQ(Game().GetIdleElements().size(), 2u) << "the tutorial's comes in a box";
}

TEST_F(StoreTest, ARefusedPurchaseChangesNothing) {
    // One coin short of the price, the nearest case that must still fail.
    SetGold(PriceOf(1) - 1);
    State().Diamond = 0;
    ExpectRefused([] { Buy(1, BuyType::Glod); }, {GameMessageType::NoEnoughMoney});
    ExpectRefused([] { Buy(1, BuyType::Dimond); }, {GameMessageType::NoEnoughDiamond});

    // With this much gold, the refusals below can't come from a lack of money.
    SetGold(1e30);
    ExpectRefused([] { Buy(0, BuyType::Glod); });
    ExpectRefused([] { Buy(3, BuyType::Glod); });
    ExpectRefused([] { Buy(2, BuyType::AdReward); });
    ExpectRefused([] { Buy(LastElementLevel(), BuyType::Guide); }, {GameMessageType::ShopLevelLimt});
    // Amounts that aren't finite must not reach the balance. Adding infinity is ignored silently,
    // while taking NaN away is answered as if the money were short.
    ExpectRefused([] { StateController::Ins().AddMoney(INFINITY); });
    ExpectRefused([] { StateController::Ins().MinusMoney(NAN); }, {GameMessageType::NoEnoughMoney});
    // Level 1 is affordable now, so once the table is full the missing slot is the reason left for
    // refusing it.
    while (Game().FindEmptyTableSlot()) {
        Place(1);
    }
    ExpectRefused([] { Buy(1, BuyType::Glod); }, {GameMessageType::NoTableSlot});
}

// With a highest level of 10, the caps rise as more elements of that level are counted: 4 give 8
// for diamonds and 6 for gold, 5 to 8 give 9 and 7, and 9 give 10 and 8. With a highest level of 3
// both caps are 2.
TEST_F(StoreTest, TheCapsTrailTheHighestLevel) {
    const struct {
        int highest, lastLevelCount, diamondCap, goldCap;
    } cases[] = {{3, 0, 2, 2}, {10, 4, 8, 6}, {10, 5, 9, 7}, {10, 8, 9, 7}, {10, 9, 10, 8}};
    for (const auto& one : cases) {
        Game().MaxElementLevel = one.highest;
        Game().maxLvElementCount = one.lastLevelCount;
        EXPECT_EQ(ShopController::Ins().MaxDimondCanBuyLevel(), one.diamondCap);
        EXPECT_EQ(ShopController::Ins().MaxGlodCanBuyLevel(), one.goldCap);
    }
}

TEST_F(StoreTest, TheQuickBuyTakesTheCheapestRoute) {
    ShopController& shop = ShopController::Ins();
    Game().MaxElementLevel = 10;
    for (int level = 1; level < 6; ++level) {
        // Many past purchases make levels 1 to 5 dear, so building a 6 out of them costs more than
        // buying it at the cap.
        shop.GetGoodsByLevel(level)->buyTimes = 200;
    }
    EXPECT_EQ(shop.QuickBuyLevel(), 6);
    // Two equal elements merge into the next level, so four 4s make a 6. With level 4 back at its
    // first price and level 6 raised by 20 purchases, that route is the cheaper one.
    shop.GetGoodsByLevel(4)->buyTimes = 0;
    shop.GetGoodsByLevel(6)->buyTimes = 20;
    EXPECT_EQ(shop.QuickBuyLevel(), 4);
}

class FreeShopTest : public StoreTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so both tables are in place before
    // the game is set up. Their single rows give the shop a discount of the whole price.
    FreeShopTest() {
        WriteAsset("Configs/StoreLevelInfoCfg.csv", "id,MaxSnackLv,Cost,DiscountLv\n1,40,0,1\n");
        WriteAsset("Configs/TechnologyValueCfg.csv", "id,Level,BuffName1,BuffEffect\n201,1,2,1\n");
    }
};

// The shop level's discount scales every route alike; when it takes the whole price, no route is cheaper than
// buying at the cap.
TEST_F(FreeShopTest, TheQuickBuyWeighsItsRoutesAfterTheShopLevelsDiscount) {
    ShopController& shop = ShopController::Ins();
    // Stops here if the written tables weren't used, since the result below would then say nothing
    // about a full discount.
    ASSERT_EQ(shop.CurrentInfo().DiscountRate(), 1);
    Game().MaxElementLevel = 10;
    // Without the discount this would make level 6 dear. At a price of nothing the other routes
    // merely tie with it, and a tie stays with the cap.
    shop.GetGoodsByLevel(6)->buyTimes = 200;
    EXPECT_EQ(shop.QuickBuyLevel(), 6);
}

TEST_F(StoreTest, LuckyPurchasesAreSpacedOutAndUpgradeByTwo) {
    Game().MaxElementLevel = 10;
    // A reference into the model, so it follows each new offer. The lambda below returns a copy,
    // which keeps `offered` fixed for the later comparison.
    const DateTime& lastOffer = GetModel<StoreModel>().lastElementFreeLeveUpTime;
    const auto buyMany = [&](int level) {
        for (int bought = 0; bought < 100; ++bought) {
            // Gold is refilled and the bought element removed each time, so neither an empty purse
            // nor a full table cuts the hundred purchases short.
            SetGold(1e30);
            Buy(level, BuyType::Glod);
            Game().RemoveElementOnTable(*Game().GetElementByLevel(level));
        }
        return lastOffer;
    };
    // The time is still the default one, so a hundred purchases of level 4 brought no offer; level
    // 5 does bring one.
    EXPECT_EQ(buyMany(4), DateTime());
    const DateTime offered = buyMany(5);
    EXPECT_EQ(offered, Clock::Now());
    clock->Advance(std::chrono::seconds(10));
    // Ten seconds after the last offer, another hundred purchases must leave its time as it was.
    EXPECT_EQ(buyMany(5), offered);

    ShopController::Ins().UpgradeElement(Place(5), true);
    RunFrames();
    EXPECT_EQ(Table(), "7");
}

TEST_F(StoreTest, TheShopRisesWithItsBestSnackAndBringsSkins) {
    SetGold(1e30);
    // There is gold enough but no snack good enough, and this is refused silently. Below, the
    // snack is there and the gold isn't, which the player is told.
    ExpectRefused([] { ShopController::Ins().LevelUp(); });
    Place(ShopController::Ins().CurrentInfo().MaxSnackLv());
    SetGold(0);
    ExpectRefused([] { ShopController::Ins().LevelUp(); }, {GameMessageType::NoEnoughMoney});

    // An element of the last level meets the snack requirement of every shop level, so the loop
    // needs only gold and ends at the top.
    Place(LastElementLevel());
    SetGold(1e30);
    // Measured after both elements are placed, so a later rise comes from the shop's levels and
    // not from a fuller table.
    const double income = Game().GetAutoProfitPreSecond();
    while (ShopController::Ins().CanLevelUp()) {
        ShopController::Ins().LevelUp();
    }
    SaveAndReload();
    const ShopController& shop = ShopController::Ins();
    EXPECT_EQ(shop.CurrentInfo().MaxSnackLv(), LastElementLevel());
    EXPECT_EQ(shop.CurrentInfo().MinSnackLv, shop.PreviousInfo()->MaxSnackLv() - 5);
    EXPECT_GT(Game().GetAutoProfitPreSecond(), income);
    EXPECT_EQ(AvatarController::Ins().GetCurrentAvatarID(AvatarType::Floor), 3);
    // The skins that the shop's levels bring are the player's; the others are still for sale.
    for (const Ref<AvatarData>& skin : AvatarController::Ins().GetAvatarListByState(AvatarData::State::UnLock)) {
        // None of the skins still for sale may carry an ID that a shop level lists as its
        // SkinGroupID.
        EXPECT_FALSE(std::ranges::any_of(GetConfig<StoreLevelInfoCfg>()->Rows(), [&](const auto& level) {
            return level.SkinGroupID == skin->ID();
        })) << skin->uid;
    }
}

TEST_F(StoreTest, TechnologiesAreBoughtInOrder) {
    const auto buy = [](int level) {
        Dispatch(InputEvent::BuyTechnology, TechnologyModel::GetTechnologyVo(TechnologyType::Discount, level));
    };
    const double fullPrice = PriceOf(1);
    ExpectRefused([&] { buy(1); }, {GameMessageType::NoEnoughMoney});
    SetGold(1e30);
    // Level 2 is refused although there is gold for it, because level 1 comes first. A level
    // already owned is refused too, also without a message.
    ExpectRefused([&] { buy(2); });
    buy(1);
    ExpectRefused([&] { buy(1); });
    buy(2);
    SaveAndReload();
    // Owning both levels takes 6 percent off the full price, measured before either was bought.
    EXPECT_NEAR(PriceOf(1), fullPrice * 0.94, 1e-3);
}

TEST_F(StoreTest, FeaturesOpenAtTheirLevelAndAgainAtEachStart) {
    const int level = UnLockController::Ins().GetInfo(UnlockType::Lottery).Value();
    // One level below the required one, so the feature must stay closed until the next element
    // arrives.
    Place(level - 1);
    EXPECT_FALSE(UnLockController::Ins().IsUnlock(UnlockType::Lottery));
    Place(level);
    EXPECT_TRUE(UnLockController::Ins().IsUnlock(UnlockType::Lottery));
    SaveAndReload();
    EXPECT_TRUE(UnLockController::Ins().IsUnlock(UnlockType::Lottery));
    // Guards against a reload that opens every feature, not just those whose level was reached.
    EXPECT_FALSE(UnLockController::Ins().IsUnlock(UnlockType::Develop));
}

TEST_F(StoreTest, ASkinIsWornOnceOwnedAndItsTaskPaysOnce) {
    const int seaside = AvatarController::GetUID(AvatarType::Shelf, 2);
    // Before the skin is owned it can't be worn and its task pays nothing. An unknown uid such as
    // 999 is ignored as well.
    ExpectRefused([&] { AvatarController::Ins().SetAvatar(seaside); });
    ExpectRefused([] { AvatarController::Ins().GetAvatar(999); });
    ExpectRefused([] { AvatarController::Ins().GetReward(1); });

    AvatarController::Ins().GetAvatar(seaside);
    AvatarController::Ins().SetAvatar(seaside);
    AvatarController::Ins().GetReward(1);
    SaveAndReload();
    EXPECT_EQ(AvatarController::Ins().GetCurrentAvatar(AvatarType::Shelf)->uid, seaside);
    EXPECT_EQ(Diamonds(), BasicCfg().InitialDiamonds + GetRow<AvatarTaskInfoCfg>(1)->Num);
    // This second claim comes after the reload, so it's the saved state that must remember the
    // payment.
    ExpectRefused([] { AvatarController::Ins().GetReward(1); });
}

}  // namespace
}  // namespace fendrake
