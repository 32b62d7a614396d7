#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "shop/store/store_model.h"

namespace fendrake {

class PriceTextCtr;
class ScrollLoop;

/// The snacks that the shop sells at its level, as a strip of small cards.
class ShopBarView : public GameBehaviour {
public:
    static void Describe(Type<ShopBarView>& type);

    /// Fills the bar and turns it back to the best snack that gold buys.
    void UpdateView();
    void OnShopLevelUp();

private:
    void OnEnable() override;

    Ref<ScrollLoop> scrollLoop;
    Ref<SceneObject> itemPrefab;
    Ref<SceneObject> effectObj;
};

/// One of those cards. A tap on it buys, and the tutorial finds it as "SnackbarItem" and its level.
class ShopBarItem : public GameBehaviour, public ui::PointerClickHandler {
public:
    static void Describe(Type<ShopBarItem>& type);

    void SetData(Goods& goods);
    void UpdateView();
    void OnPointerClick(ui::PointerEventData& event) override;

private:
    std::string IdentityName() const;
    void ShowPrice();
    void ShowDiscount();

    Ref<SceneObject> contentObj;
    Ref<ui::Text> level;
    Ref<ui::Image> elementSprite;
    Ref<ui::Image> eleShadow;
    Ref<ui::Image> tagSprite;
    Ref<ui::Image> redLine;
    Ref<PriceTextCtr> cost;
    Ref<ui::Text> freeTag_lab;
    Ref<ui::Text> freeCost_lab;
    Ref<ui::Image> buyType_image;
    /// By BuyType.
    std::vector<Ref<Sprite>> buyTypeSprites;
    Ref<ui::Image> bg_img;
    /// For a snack that costs something, and for a free one.
    std::vector<Ref<Sprite>> bgSprites;

    Ref<Goods> elemt;
    BuyType buyType = BuyType::Glod;
};

}  // namespace fendrake
