/*
 * Shows the sign-in days with their rewards, takes the day's claim and flags when the window is
 * due. The state is shared through SigninModel: SignidedCount tells how many days are claimed, and
 * IsSignined whether today's is. ChangeValue starts a new round once the count is full, and
 * UpdateView redraws the items and buttons from the model. While the window is enabled, each
 * change of the count redraws it.
 */
#include "home/screens/rewards/signin_view.h"

#include "app/config/reward_tables.h"
#include "app/events/events.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/rewards/video_offer.h"
#include "shop/presentation/sprite_config.h"
#include "shop/purse/state_controller.h"

namespace fendrake {

void SigninItemView::Describe(Type<SigninItemView>& type) {
    using Self = SigninItemView;
    type.Extends<Component>().Field("title_text", &Self::title_text).Field("effect", &Self::effect);
    type.Field("value_text", &Self::value_text).Field("icon_image", &Self::icon_image);
    type.Field("value_text2", &Self::value_text2).Field("icon_image2", &Self::icon_image2);
    type.Field("mark_image", &Self::mark_image)
        .Field("mask_image", &Self::mask_image)
        .Field("icon_dic", &Self::icon_dic);
}

// A value of 2 gives "x2h" for Boots, "x2" for Diamond and Box, and a bare "x" for other types.
std::string SigninItemView::GetValueText(SigninRewardType type, int value) {
    if (type == SigninRewardType::Boots) {
        return fmt::format("x{}h", value);
    }
    return type == SigninRewardType::Diamond || type == SigninRewardType::Box ? fmt::format("x{}", value) : "x";
}

void SigninItemView::SetData(int id) {
    const SigninModel& signin = GetModel<SigninModel>();
    title_text->SetTerm("UI/Day", {{"day", id}});
    // Days count from 1, so a count of 3 marks days 1 to 3 as claimed.
    mask_image->Owner().SetActive(signin.SignidedCount >= id);
    mark_image->Owner().SetActive(signin.SignidedCount >= id);
    // Highlights the day to claim next: after 3 claims, day 4. The remainder makes a full count
    // point to day 1 again.
    effect->SetActive(signin.NeedSignin() && signin.SignidedCount % SigninModel::kDays == id - 1);

    const Signin& row = *GetRow<SigninCfg>(id);
    ShowReward(*icon_image, *value_text, static_cast<SigninRewardType>(row.type), row.value);
    // Only the last day can show a second reward, and only an avatar. Other days leave the second
    // icon and text untouched.
    if (id == SigninModel::kDays && static_cast<SigninRewardType>(row.type2) == SigninRewardType::Avatar) {
        ShowReward(*icon_image2, *value_text2, SigninRewardType::Avatar, row.value2);
    }
}

void SigninItemView::ShowReward(ui::Image& icon, ui::Text& amount, SigninRewardType type, int value) const {
    const bool isSkin = type == SigninRewardType::Avatar;
    // icon_dic needs an entry for every type but Avatar, whose sprite is looked up by its value.
    icon.sprite = isSkin ? SpriteConfig::GetAvatarSprite(value) : icon_dic.at(type);
    amount.SetText(isSkin ? "x1" : GetValueText(type, value));
}

void SigninView::Describe(engine::Type<SigninView>& type) {
    using Self = SigninView;
    type.Extends<UIWindow>().Field("items_root", &Self::items_root).Field("des_text", &Self::des_text);
    type.Field("signin_btn", &Self::signin_btn)
        .Field("close_btn", &Self::close_btn)
        .Field("aDBtnState", &Self::aDBtnState);
    type.Listen("OnNewDay", "OnNewDay", &Self::OnNewDay);
}

void SigninView::OnCreate() {
    UIWindow::OnCreate();
    // Inactive items are included, so a hidden one still keeps its place; an item's position
    // decides its day.
    items = items_root->GetComponentsInChildren<SigninItemView>(Search::IncludeInactive);
    signin_btn->onClick += {this, &SigninView::OnClickBtn};
    OfferVideo(*aDBtnState, "Sign", {this, &SigninView::OnClickFreeBuy});
}

void SigninView::OnEnable() {
    UIWindow::OnEnable();
    ChangeValue();
    UpdateView();
    // Subscribed last, so a reset in ChangeValue does not draw the window twice.
    GetModel<SigninModel>().SignidedCount.OnUpdate += {this, &SigninView::UpdateView};
}

void SigninView::OnDisable() {
    UIWindow::OnDisable();
    // Undoes the subscription from OnEnable; otherwise each reopening would add one more.
    GetModel<SigninModel>().SignidedCount.OnUpdate.RemoveAll(*this);
}

void SigninView::OnNewDay() {
    // A hidden window can skip this, because OnEnable does the same work when it is next shown.
    if (IsActiveAndEnabled()) {
        ChangeValue();
        UpdateView();
    }
}

void SigninView::ChangeValue() {
    // A full count stays until the window is next enabled or a new day begins, so the claim of the
    // last day is still seen as marked.
    if (TriggerValue<int>& count = GetModel<SigninModel>().SignidedCount; count >= SigninModel::kDays) {
        count = 0;
    }
}

void SigninView::UpdateView() {
    for (std::size_t day = 1; day <= items.size(); ++day) {
        items[day - 1]->SetData(static_cast<int>(day));
    }
    // Until the claim only the two ways to sign in are offered; afterwards the text and the close
    // button take their place.
    const bool isClaimed = GetModel<SigninModel>().IsSignined;
    signin_btn->Owner().SetActive(!isClaimed);
    aDBtnState->Owner().SetActive(!isClaimed);
    des_text->Owner().SetActive(isClaimed);
    close_btn->Owner().SetActive(isClaimed);
}

void SigninView::OnClickFreeBuy() {
    WatchVideo(*aDBtnState, {this, [] { SigninController::Ins().Signin(true); }});
}

void SigninView::Close() {
    // Requests to close are ignored until today's reward is claimed.
    if (GetModel<SigninModel>().IsSignined) {
        UIWindow::Close();
    }
}

void SigninViewCtrl::Describe(Type<SigninViewCtrl>& type) {
    type.Extends<UIController>().Listen(UIEvent::OnCurrentUIChange, "OnOpenView", &SigninViewCtrl::OnOpenView, 50);
    type.Listen(GameStateEvent::OnLevelUpdate, "CheckState", &SigninViewCtrl::CheckState, -11)
        .Listen("OnNewDay", "CheckState", &SigninViewCtrl::CheckState);
}

void SigninViewCtrl::CheckState() {
    // Level 3 is the first to pass. While Main is the current window, the flag is not raised here.
    if (StateController::Ins().Level() > 2 && GetModel<SigninModel>().NeedSignin() &&
        UIManager::CurrentWindowType() != WindowType::Main) {
        isShow = true;
    }
}

}  // namespace fendrake
