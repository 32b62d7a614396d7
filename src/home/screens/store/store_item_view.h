#pragma once

#include "app/windows/view.h"
#include "engine/render/shader.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "shop/store/store_model.h"

namespace fendrake {

class PriceTextCtr;
class StoreView;

/// What that level is sold for at present; nothing while it is not on offer.
std::optional<BuyType> OfferFor(int level);

/// One level of snack in the store, with the button that buys it.
class StoreItemView : public View, public ui::PointerClickHandler {
public:
    static void Describe(Type<StoreItemView>& type);

    void SetData(Goods& goods, StoreView& window);
    void UpdateView();
    void OnClickBuy();
    void OnPointerClick(ui::PointerEventData& event) override;
    void SetSelect(bool /*value*/) {}
    void UpdateNewTagState() {}

private:
    void ShowSnack();
    void ShowButton(std::optional<BuyType> offer);
    void ShowPrice(std::optional<BuyType> offer);

    /// For a level that has not been reached, and for one that has.
    Ref<SceneObject> bg0;
    Ref<SceneObject> bg1;
    Ref<ui::Text> level;
    Ref<ui::Image> elementSprite;
    Ref<ui::Image> shadowSprite;
    Ref<ui::Slider> power;
    Ref<ui::Slider> rate;
    Ref<SceneObject> tagSprite;

    Ref<ui::Button> buybtn;
    Ref<ui::Image> buy;
    Ref<ui::Image> icon;
    Ref<ui::Image> lockImage;
    Ref<PriceTextCtr> AdText;
    Ref<PriceTextCtr> CostText;
    /// By BuyType; the icons end with the lock.
    std::vector<Ref<Sprite>> buyTypeSprites;
    std::vector<Ref<Sprite>> buySprites;
    /// Of the free offer's icon.
    Shader material = Shader::Plain;
    Ref<SceneObject> BuyEffect;

    Ref<Goods> elemt;
    Ref<StoreView> storeView;
    BuyType buyType = BuyType::Glod;
};

}  // namespace fendrake
