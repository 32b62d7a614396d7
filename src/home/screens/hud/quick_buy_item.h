#pragma once

#include "app/windows/view.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// The button that buys whichever snack is the best value. It is grey, though it still answers, while gold is short.
class QuickBuyItem : public View {
public:
    static void Describe(Type<QuickBuyItem>& type);

private:
    void Start() override;
    void UpdateView();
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
};

}  // namespace fendrake
