#pragma once

#include "app/windows/view.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "shop/skins/avatar_model.h"

namespace fendrake {

class ADBtnStateComponent;
class GreySpriteToggle;
class PriceTextCtr;

/// One skin in the decoration window: locked, on sale, or the player's to put on with a tap.
class DIY_ShopItemView : public View, public ui::PointerClickHandler {
public:
    static void Describe(Type<DIY_ShopItemView>& description);

    /// The entry hides itself when that kind has no skin of that number.
    void SetData(AvatarType kind, int number);
    void UpdateView();
    void OnPointerClick(ui::PointerEventData& event) override;
    /// Buys it.
    void OnClickBtn();
    /// The player level that puts it on sale; -1 when none does.
    int GetUnlockLevel() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnEvent(const AvatarData& skin);

    bool Is(AvatarData::State state) const { return avatarData && avatarData->state.Value() == state; }
    void ShowPrice(const AvatarInfo& row);

    Ref<ui::Image> icon_image;
    Ref<ui::Text> name_text;
    Ref<SceneObject> newTag_obj;
    Ref<GreySpriteToggle> spriteToggle;
    // While it is locked, and once it is not.
    Ref<ui::Image> lock_image;
    Ref<ui::Text> unlock_text;
    Ref<SceneObject> unLock_obj;
    // While it is worn, and while it could be.
    Ref<ui::Image> tag_image;
    Ref<SceneObject> wear_obj;
    // While it is on sale.
    Ref<SceneObject> buttons;
    Ref<ui::Button> normalBtn;
    Ref<ADBtnStateComponent> aDBtnState;
    Ref<ui::Image> buyType_image;
    std::vector<Ref<Sprite>> buyTypeSprites;
    Ref<PriceTextCtr> price_Text;

    AvatarType type{};
    int id = 0;
    Ref<AvatarData> avatarData;
};

}  // namespace fendrake
