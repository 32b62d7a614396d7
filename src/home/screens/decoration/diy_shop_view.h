#pragma once

#include "app/windows/view.h"
#include "engine/ui/forward.h"
#include "shop/skins/avatar_model.h"

namespace fendrake {

class GreySpriteToggle;

/// One page of the decoration window: the skins of one kind, and the reward for collecting them.
class DIY_ShopView : public View {
public:
    static void Describe(Type<DIY_ShopView>& description);

    void UpdateView();

private:
    void Start() override;

    AvatarType type{};
    Ref<SceneObject> grid;
    Ref<SceneObject> itemTemplate;
    Ref<SceneObject> taskTemplate;
};

/// The next reward for collecting skins of one kind. It hides once all have been claimed.
class AvatarTaskView : public View {
public:
    static void Describe(Type<AvatarTaskView>& description);

    void UpdateView();
    void OnClickBtn();

    AvatarType type{};

private:
    void Start() override { UpdateView(); }
    void OnGetReward(AvatarType kind);
    void OnAddAvatar(const AvatarData& skin) { OnGetReward(skin.Type()); }

    Ref<ui::Text> completed_Text;
    Ref<ui::Text> des_text;
    Ref<ui::Text> reward_Text;
    Ref<ui::Image> rewardtype_image;
    /// Gold, then diamonds.
    std::vector<Ref<Sprite>> rewardTypeSprites;
    Ref<GreySpriteToggle> spriteToggle;

    Ref<const AvatarTaskInfo> cfg;
};

/// Shows a flag on the home screen while any skin is on sale.
class AvatarFlagChecker : public GameBehaviour {
public:
    static void Describe(Type<AvatarFlagChecker>& type);

    void CheckState();

private:
    void Start() override { CheckState(); }

    Ref<SceneObject> flagObj;
    Ref<ui::Button> openBtn;
};

}  // namespace fendrake
