/*
 * Decides which snacks a player may buy, takes the price and delivers the purchase. BuyElement is
 * the main path: it checks the level, hands video purchases to BuyForVideo, finds a table slot,
 * charges through Pay, and then places and announces the snack. Snacks from a video or from
 * UpgradeElement go through RewardController instead. Purchase counts, the shop's level and the
 * times of the last offers live in StoreModel, while the price caps follow MaxElementLevel in
 * GameModel.
 */
#include "shop/store/shop_controller.h"

#include "app/app_hooks.h"
#include "app/events/task_event.h"
#include "app/time/time_manager.h"
#include "app/windows/ui_manager.h"
#include "engine/core/log.h"
#include "services/ads/ad_interface.h"
#include "shop/announcements.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

// Keeps level 2 within a beginner's caps: with a highest level of 1 the diamond cap would come to
// -1.
constexpr int kLowestCap = 2;
constexpr int kGoldBehindDiamonds = 2;
constexpr int kQuickBuyRoutes = 5;
constexpr int kLowestUpgradedLevel = 5;
constexpr int kUpgradeLevels = 2;
constexpr float kCritScale = 0.1f;

double SecondsSince(DateTime moment) {
    return TotalSeconds(TimeManager::Now() - moment);
}

/// A player who keeps making the last snack is sold ever higher ones.
int DiamondCapLag(int lastLevelCount) {
    if (lastLevelCount < 5) {
        return 2;
    }
    return lastLevelCount <= 8 ? 1 : 0;
}

void ReportPurchase(int level, BuyOut buyOut) {
    Analytics().Event("CannonOutPut", {"Type", buyOut, "Level", level});
}

}  // namespace

void ShopController::Describe(Type<ShopController>& type) {
    type.Extends<IController>().Listen(GameEvent::OnElementMaxLevelUpdate, "OnElementMaxLevelUpdate",
                                       &ShopController::OnElementMaxLevelUpdate);
}

// With a highest level of 10 and a maxLvElementCount of 6 the lag is 1, so the cap is 9 unless
// MinSnackLv is higher.
int ShopController::MaxDimondCanBuyLevel() const {
    const GameModel& game = GetModel<GameModel>();
    return std::max(
        {CurrentInfo().MinSnackLv, game.MaxElementLevel - DiamondCapLag(game.maxLvElementCount), kLowestCap});
}

// Where the diamond cap is 9, gold buys up to 7, or up to MinSnackLv if that is higher.
int ShopController::MaxGlodCanBuyLevel() const {
    const int trailing = std::min(MaxDimondCanBuyLevel() - kGoldBehindDiamonds, GetModel<GameModel>().MaxElementLevel);
    return std::max({CurrentInfo().MinSnackLv, trailing, kLowestCap});
}

bool ShopController::CanBuyElementByFree() const {
    return SecondsSince(GetModel<StoreModel>().lastVideoTime) > BasicCfg().StoreVideoSpacing &&
           GetModel<GameModel>().MaxElementLevel - CurrentInfo().MinSnackLv > 2 && ADInterface::IsRewardedVideoReady();
}

// Goods are made on first request, so even this const lookup can add to the saved datas. Each has
// its own shared_ptr, so a pointer handed out stays good when the vector grows.
Ref<Goods> ShopController::GetGoodsByLevel(int level) const {
    auto& datas = GetModel<StoreModel>().datas;
    if (const auto found = std::ranges::find(datas, level, &Goods::level); found != datas.end()) {
        return found->get();
    }
    if (level > LastElementLevel()) {
        return nullptr;
    }
    Goods& goods = *datas.emplace_back(std::make_shared<Goods>());
    goods.level = level;
    return goods;
}

std::vector<Ref<Goods>> ShopController::GoodsFrom(int level) const {
    std::vector<Ref<Goods>> goods;
    for (; level <= LastElementLevel(); ++level) {
        goods.push_back(GetGoodsByLevel(level));
    }
    return goods;
}

void ShopController::BuyElement(int level, BuyType buyType, BuyOut buyOut) {
    if (level < 1) {
        return;
    }
    if (level > CurrentInfo().MaxSnackLv()) {
        return TellPlayer(GameMessageType::ShopLevelLimt);
    }
    if (buyType == BuyType::AdReward) {
        return BuyForVideo(level, buyOut);
    }
    GameModel& game = GetModel<GameModel>();
    // Found before paying, so a full table costs the player nothing.
    const Ref<TableSlot> slot = game.FindEmptyTableSlot();
    if (!slot) {
        return TellPlayer(GameMessageType::NoTableSlot);
    }
    Goods& goods = *GetGoodsByLevel(level);
    if (!Pay(goods, buyType)) {
        return;
    }

    const Element::State state = buyType == BuyType::Guide ? Element::State::Boxing : Element::State::Idle;
    const std::shared_ptr<Element> element = Element::Make(level, state, Element::SourceType::Buy);
    game.AddElementOnTable(element, *slot);
    Dispatch(ShopEvent::OnBuyGoods, goods);
    Dispatch(TaskEvent::BuyTank);
    if (buyOut == BuyOut::Shop) {
        TellPlayer(GameMessageType::Bought);
    }
    ReportPurchase(level, buyOut);
    // Comes last, because UpgradeElement takes the element off the table and so needs it there
    // first.
    if (buyType == BuyType::Glod) {
        MaybeOfferUpgrade(*element);
    }
}

bool ShopController::Pay(Goods& goods, BuyType buyType) {
    StateController& purse = StateController::Ins();
    if (buyType == BuyType::Dimond) {
        return goods.level <= MaxDimondCanBuyLevel() && purse.SpendDiamonds(goods.Vo()->sanckDemond, "BuyCannon");
    }
    if (buyType == BuyType::Glod) {
        // Read before buyTimes goes up, as the price depends on it. The cap is tested ahead of
        // MinusMoney, so a level above it takes no gold.
        const double price = goods.currentPrice();
        if (goods.level > MaxGlodCanBuyLevel() || !purse.MinusMoney(price)) {
            return false;
        }
        ++goods.buyTimes;
        double& spentOnSnacks = GetModel<GameModel>().coinsnum;
        spentOnSnacks += price;
        Log::Info("{}", Extend::NumberToString(spentOnSnacks));
    }
    return true;
}

void ShopController::BuyForVideo(int level, BuyOut buyOut) {
    if (!CanBuyElementByFree() || level != VideoRewardLevel()) {
        return;
    }
    // Captures by value, because it may run after this method has returned. lastVideoTime is set
    // here and not at the click, so a video without a delivery does not restart the wait.
    const auto deliver = [level, buyOut] {
        GetModel<StoreModel>().lastVideoTime = TimeManager::Now();
        RewardController::Ins().AddReward(RewardData::Make(RewardSource::Shop, RewardType::Element, level));
        Dispatch(ShopEvent::OnLastFreeTimeChange);
        ReportPurchase(level, buyOut);
    };
    Analytics().Event("RewardVideo", {"Type", "Shop", "State", "Click", "Skill", "null", "Level", 0});
    ADInterface::ShowRewardedVideo("Shop", {this, deliver});
}

int ShopController::QuickBuyLevel() const {
    const int cap = MaxGlodCanBuyLevel();
    int cheapestLevel = cap;
    double cheapest = std::numeric_limits<double>::infinity();
    const double discount = 1 - CurrentInfo().DiscountRate();
    // Two equal snacks merge into one of the next level, so each step down doubles the number
    // needed. With a cap of 7 the routes are 1 of level 7, 2 of 6, 4 of 5, 8 of 4 and 16 of 3. A
    // cap of 2 leaves two routes, which keeps the level at 1 or more.
    for (int merges = 0; merges < std::min(cap, kQuickBuyRoutes); ++merges) {
        const Goods& goods = *GetGoodsByLevel(cap - merges);
        double cost = 0;
        for (int bought = 0; bought < 1 << merges; ++bought) {
            // Each snack is priced as if those before it had been bought, so a route bears its own
            // price rises.
            cost += goods.originalPrice(bought) * discount;
        }
        if (cost < cheapest) {
            cheapest = cost;
            cheapestLevel = goods.level;
        }
    }
    return cheapestLevel;
}

// One wait is shared by all elements, so the argument plays no part.
bool ShopController::CanFreeUpElementLv(const Element& /*element*/) const {
    return SecondsSince(GetModel<StoreModel>().lastElementFreeLeveUpTime) > BasicCfg().LevelUpSpacing;
}

void ShopController::MaybeOfferUpgrade(Element& element) {
    const int highestAllowed = std::min(CurrentInfo().MaxSnackLv(), LastElementLevel());
    // The raised level must fit as well: with a limit of 12, levels 5 to 10 qualify.
    const bool qualifies =
        element.Level() >= kLowestUpgradedLevel && element.Level() + kUpgradeLevels <= highestAllowed;
    if (!qualifies || !CanFreeUpElementLv(element) || !Extend::RandomRange(BasicCfg().Crit, 0, kCritScale)) {
        return;
    }
    // Stamped before the auto-merge check, so a successful roll restarts the wait even when no
    // window is shown.
    GetModel<StoreModel>().lastElementFreeLeveUpTime = TimeManager::Now();
    if (!GameSetting::Current().IsAutoMerge) {
        if (const Ref<UIManager> windows = UIManager::Instance()) {
            windows->ShowView(WindowType::FreeUpgrade);
        }
        Dispatch(ShopEvent::OnCrit, element);
    }
}

void ShopController::UpgradeElement(const Element& element, bool isFree) {
    if (isFree || StateController::Ins().MinusDiamond(BasicCfg().CritDiamondPrice)) {
        // Read before the removal, after which the element may be gone. Level 5 comes back as 7.
        const int level = element.Level() + kUpgradeLevels;
        GetModel<GameModel>().RemoveElementOnTable(element);
        RewardController::Ins().AddReward(RewardData::Make(RewardSource::UpgradeElement, RewardType::Element, level));
    }
}

bool ShopController::BuyPropTimeUp(int count) {
    return StateController::Ins().MinusDiamond(count);
}

}  // namespace fendrake
