#pragma once

#include "app/windows/view.h"
#include "engine/ui/forward.h"

namespace fendrake {

class Goods;

/// The button that buys whichever snack is the best value. It is grey, though it still answers, while gold is short.
class QuickBuyItem : public View {
public:
    static void Describe(Type<QuickBuyItem>& type);

private:
    void Start() override;
    void UpdateView();
    /// The price, level and picture, which coins arriving leave as they are.
    void ShowGoods(const Goods& goods);
    void DoAnim();
    void OnClickBuy();
    void ReturnMain();
    /// Opens the store at the snack that could not be afforded.
    void QuickBuyFail();

    Ref<ui::Text> price;
    Ref<ui::Text> level;
    Ref<ui::Image> sncakImage;
    Ref<TweenAnimation> tweenAnimation;
    Color shortColor;
    /// What ShowGoods last drew, so that a changing purse only recolours the button.
    int shownLevel = -1;
    double shownPrice = -1;
};

}  // namespace fendrake
