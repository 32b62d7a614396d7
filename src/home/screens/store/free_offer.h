#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Marks the store's button while a snack can be had for a video, or else while there is a new one.
class StoreFreeTag : public Component {
public:
    static void Describe(Type<StoreFreeTag>& type);

    void UpdateState();

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

    Ref<SceneObject> tagImage;
    /// Optional: once a snack has been merged, a new level is always for sale.
    Ref<SceneObject> newTag;
};

/// Offers the snack that a video pays for, outside the store.
class StoreRewardItem : public GameBehaviour {
public:
    static void Describe(Type<StoreRewardItem>& type);

    void OnClickBuyBtn();

private:
    void OnEnable() override;

    Ref<ui::Text> lv_lab;
    Ref<ui::Image> icon;
    Ref<ui::Image> shdow;
};

}  // namespace fendrake
