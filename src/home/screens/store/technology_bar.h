#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "shop/store/technology_model.h"

namespace fendrake {

class PriceTextCtr;
class ScrollLoop;

/// The technologies as a strip of small cards.
class TechnologyBarView : public GameBehaviour {
public:
    static void Describe(Type<TechnologyBarView>& type);

    void UpdateView();

private:
    void OnEnable() override;

    Ref<ScrollLoop> scrollLoop;
    Ref<SceneObject> itemPrefab;
};

/// One of those cards. A tap on it buys.
class TechnologyBarItem : public GameBehaviour, public ui::PointerClickHandler {
public:
    static void Describe(Type<TechnologyBarItem>& type);

    void SetData(TechnologyModel::Row row);
    void UpdateView();
    void OnPointerClick(ui::PointerEventData& event) override;

private:
    Ref<Sprite> DiscountSprite() const;

    Ref<SceneObject> content_obj;
    Ref<ui::Text> level;
    Ref<ui::Text> des_lab;
    Ref<ui::Text> rate_Lab;
    Ref<ui::Text> ownedLab;
    Ref<ui::Image> iconImage;
    Ref<ui::Image> buyTypeImage;
    Ref<PriceTextCtr> cost;
    /// Each serves for discounts up to its entry in the map.
    std::vector<Ref<Sprite>> discount_sprites;
    std::vector<float> discount_sprite_map;

    TechnologyModel::Row data;
};

}  // namespace fendrake
