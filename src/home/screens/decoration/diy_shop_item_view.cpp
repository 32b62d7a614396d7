/*
 * Draws one skin's entry and lets the player buy it or put it on. SetData names the skin by kind
 * and number; UpdateView looks up its record and switches the parts on or off by state. A purchase
 * goes through Pay and then the reward controller, and events about skins of the same kind bring
 * the entry up to date.
 */
#include "home/screens/decoration/diy_shop_item_view.h"

#include "app/config/shop_tables.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/widgets/ad_buttons.h"
#include "home/screens/widgets/button_widgets.h"
#include "home/screens/widgets/price_text.h"
#include "shop/presentation/sprite_config.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/skins/avatar_controller.h"

namespace fendrake {
namespace {

using State = AvatarData::State;

// The result decides whether OnClickBtn grants the skin, so a currency that is not handled here
// has to return false.
bool Pay(const AvatarInfo& row) {
    switch (static_cast<BuyType>(row.BuyType)) {
        case BuyType::Glod:
            return StateController::Ins().MinusMoney(row.Price);
        case BuyType::Dimond:
            return StateController::Ins().MinusDiamond(RoundToEven<std::int64_t>(row.Price));
        default:
            return false;
    }
}

}  // namespace

void DIY_ShopItemView::Describe(Type<DIY_ShopItemView>& description) {
    using Self = DIY_ShopItemView;
    description.Extends<View>().Field("icon_image", &Self::icon_image).Field("name_text", &Self::name_text);
    description.Field("newTag_obj", &Self::newTag_obj).Field("spriteToggle", &Self::spriteToggle);
    description.Field("lock_image", &Self::lock_image).Field("unlock_text", &Self::unlock_text);
    description.Field("unLock_obj", &Self::unLock_obj).Field("tag_image", &Self::tag_image);
    description.Field("wear_obj", &Self::wear_obj).Field("buttons", &Self::buttons);
    description.Field("normalBtn", &Self::normalBtn).Field("aDBtnState", &Self::aDBtnState);
    description.Field("buyType_image", &Self::buyType_image).Field("buyTypeSprites", &Self::buyTypeSprites);
    description.Field("price_Text", &Self::price_Text);
    description.Listen(AvatarEvent::OnAddAvatar, "OnEvent", &Self::OnEvent)
        .Listen(AvatarEvent::OnAvatarChanage, "OnEvent", &Self::OnEvent);
}

void DIY_ShopItemView::SetData(AvatarType kind, int number) {
    type = kind;
    id = number;
    // A hidden entry is refreshed as it is shown, and only the first refresh shows the "new" tag.
    if (IsActiveAndEnabled()) {
        UpdateView();
    }
}

void DIY_ShopItemView::UpdateView() {
    avatarData = AvatarController::Ins().GetAvatardata(type, id);
    // The entry is switched off rather than left with an earlier skin's picture; everything below
    // relies on the record.
    if (!avatarData) {
        Owner().SetActive(false);
        return;
    }
    const AvatarInfo& row = *avatarData->Vo();
    const bool isWorn = AvatarController::Ins().GetCurrentAvatarID(type) == id;
    // The flag is cleared in the record as it is read, so a second refresh hides the tag.
    newTag_obj->SetActive(std::exchange(avatarData->isNew, false));
    name_text->SetTerm(row.name_Keys);
    unlock_text->SetTerm(row.unlock_Keys);
    SpriteConfig::SetAvatarSprite(icon_image, row.id);
    // For a skin that is owned but not worn, the lock, the worn tag and the buttons are off, while
    // unLock_obj and wear_obj are on.
    lock_image->Owner().SetActive(Is(State::Lock));
    unLock_obj->SetActive(!Is(State::Lock));
    tag_image->Owner().SetActive(isWorn);
    wear_obj->SetActive(Is(State::Owned) && !isWorn);
    buttons->SetActive(Is(State::UnLock));
    spriteToggle->SetValue(!Is(State::Owned));
    ShowPrice(row);
}

void DIY_ShopItemView::OnPointerClick(ui::PointerEventData& /*event*/) {
    if (Is(State::Owned)) {
        AvatarController::Ins().SetAvatar(avatarData->uid);
        newTag_obj->SetActive(false);
    }
}

void DIY_ShopItemView::OnClickBtn() {
    // Is() comes first: it is false without a record, and it keeps a locked or owned skin from
    // being paid for.
    if (Is(State::UnLock) && Pay(*avatarData->Vo())) {
        RewardController::Ins().AddReward(
            RewardData::Make(RewardSource::AvatarShop, RewardType::Avatar, avatarData->uid));
    }
}

int DIY_ShopItemView::GetUnlockLevel() const {
    // Works from type and id alone, so it needs SetData but no record.
    const int uid = AvatarController::GetUID(type, id);
    const auto level = GetConfig<LevelValueCfg>()->Find([uid](const LevelValue& row) { return row.SkinID == uid; });
    return level ? level->id : -1;
}

void DIY_ShopItemView::OnCreate() {
    View::OnCreate();
    // Added once, at creation; in OnEnable, += would add another handler at each showing.
    normalBtn->onClick += {this, &DIY_ShopItemView::OnClickBtn};
    aDBtnState->onClickBtn = {this, [this](ADBtnStateComponent::BtnState) { OnClickBtn(); }};
}

void DIY_ShopItemView::OnEnable() {
    View::OnEnable();
    UpdateView();
}

void DIY_ShopItemView::OnEvent(const AvatarData& skin) {
    // A change of the worn skin concerns two entries, the old one and the new, so the kind is
    // compared and not the id.
    if (skin.Type() == type) {
        UpdateView();
    }
}

void DIY_ShopItemView::ShowPrice(const AvatarInfo& row) {
    const auto currency = static_cast<BuyType>(row.BuyType);
    aDBtnState->Owner().SetActive(currency == BuyType::AdReward);
    normalBtn->Owner().SetActive(currency != BuyType::AdReward);
    // BuyType doubles as the index of the icon; a value outside the list leaves the icon as it
    // was.
    if (row.BuyType >= 0 && row.BuyType < std::ssize(buyTypeSprites)) {
        buyType_image->sprite = buyTypeSprites[row.BuyType];
    }
    price_Text->SetValue(currency == BuyType::Glod ? BuyType::Glod : BuyType::Dimond, row.Price);
}

}  // namespace fendrake
