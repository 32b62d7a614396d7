/*
 * Keeps the quick buy button in step with the shop and the purse, and passes its taps to
 * ShopController. Shop, level and money events all lead to UpdateView, which redraws the goods
 * only if they differ from the last ones but works out the colours each time. QuickBuyGuideEvent
 * leads to the store instead, unless the guide is running.
 */
#include "home/screens/hud/quick_buy_item.h"

#include "app/windows/ui_manager.h"
#include "app/windows/ui_panel.h"
#include "engine/animation/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/widgets/button_widgets.h"
#include "shop/guide/guide_controller.h"
#include "shop/presentation/extend.h"
#include "shop/presentation/sprite_config.h"
#include "shop/purse/state_model.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr std::string_view kStoreTab = "StoreView";
/// The tutorial hears of a failed purchase first.
constexpr int kAfterTheTutorial = -10;

}  // namespace

void QuickBuyItem::Describe(Type<QuickBuyItem>& type) {
    using Self = QuickBuyItem;
    type.Extends<View>()
        .Field("price", &Self::price)
        .Field("level", &Self::level)
        .Field("sncakImage", &Self::sncakImage);
    type.Field("tweenAnimation", &Self::tweenAnimation).Field("shortColor", &Self::shortColor);
    type.Action("OnClickBuy", &Self::OnClickBuy).Action("ReturnMain", &Self::ReturnMain);
    type.Listen(ShopEvent::OnShopLevelUp, "UpdateView", &Self::UpdateView)
        .Listen(ShopEvent::OnBuyGoods, "UpdateView", &Self::UpdateView);
    type.Listen(GameEvent::OnElementMaxLevelUpdate, "UpdateView", &Self::UpdateView)
        .Listen(GameStateEvent::OnMoneyUpdate, "UpdateView", &Self::UpdateView);
    // The event is matched by its text, so the sender has to use exactly this name.
    type.Listen("QuickBuyGuideEvent", "QuickBuyFail", &Self::QuickBuyFail, kAfterTheTutorial);
}

void QuickBuyItem::Start() {
    UpdateView();
    InvokeRepeating({this, &QuickBuyItem::DoAnim}, 5, 2.5f);
}

void QuickBuyItem::DoAnim() {
    if (tweenAnimation) {
        tweenAnimation->Restart();
    }
}

void QuickBuyItem::UpdateView() {
    const Goods& goods = *ShopController::Ins().GetGoodsByLevel(ShopController::Ins().QuickBuyLevel());
    ShowGoods(goods);
    // In doubles, as prices are: 99 coins do not pay for 99.9.
    const bool isShort = goods.currentPrice() > GetModel<StateModel>().CurrentMoney.Value().get_d();
    // The button and the snack's picture carry separate toggles, so both are set. A purse equal to
    // the price is enough: 100 coins pay for 100.
    GreySpriteToggle::SetValue(Owner(), isShort);
    GreySpriteToggle::SetValue(sncakImage->Owner(), isShort);
    price->color = isShort ? shortColor : Color();
}

void QuickBuyItem::ShowGoods(const Goods& goods) {
    // Both values have to match, since the same snack can return at a new price. The starting
    // values of -1 let the first goods through.
    if (goods.level == shownLevel && goods.currentPrice() == shownPrice) {
        return;
    }
    shownLevel = goods.level;
    shownPrice = goods.currentPrice();
    price->SetTerm("multi_Coin_Country", {{"coins", Extend::NumberToString(shownPrice)}});
    level->SetText(fmt::format("Lv.{}", goods.level));
    SpriteConfig::Instance().SetSprite(goods, sncakImage);
}

void QuickBuyItem::OnClickBuy() {
    ShopController::Ins().QuickBuy();
}

void QuickBuyItem::ReturnMain() {
    UIManager::Instance()->Back();
}

void QuickBuyItem::QuickBuyFail() {
    // While the guide runs, the store stays closed and the event is left to the tutorial.
    if (GuideController::Ins().IsGuiding) {
        return;
    }
    const Ref<UIPanel> store = UIManager::Instance()->ShowView(WindowType::Store, kStoreTab).As<UIPanel>();
    // Either the window or its tab may be missing, and then no snack is selected.
    if (const Ref<SceneObject> tab = store ? store->GetPanel(kStoreTab) : nullptr) {
        // The snack comes from the QuickBuy column in the row of the highest level reached, and
        // not from what the button last drew.
        const int offered = GetRow<BoxValueCfg>(GetModel<GameModel>().MaxElementLevel)->QuickBuy;
        tab->SendMessage("SelectCurElement", std::array{Argument(offered)});
    }
}

}  // namespace fendrake
