/*
 * Fills a page with the skins of one kind, shows the collecting task for that kind, and flags
 * skins on sale. The page makes numbered entries from a template and one task view, to which it
 * passes its kind. The task view picks an unfinished task, and looks again when a reward is
 * claimed or a skin of its kind is added.
 */
#include "home/screens/decoration/diy_shop_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/decoration/diy_shop_item_view.h"
#include "home/screens/widgets/button_widgets.h"
#include "shop/presentation/extend.h"
#include "shop/skins/avatar_controller.h"

namespace fendrake {
namespace {

constexpr int kSkinsOnAPage = 9;
// Also the place of the gold icon in rewardTypeSprites, which is indexed by the same RewardType.
constexpr int kGoldReward = 0;

}  // namespace

void DIY_ShopView::Describe(Type<DIY_ShopView>& description) {
    description.Extends<View>().Field("type", &DIY_ShopView::type).Field("grid", &DIY_ShopView::grid);
    description.Field("itemTemplate", &DIY_ShopView::itemTemplate).Field("taskTemplate", &DIY_ShopView::taskTemplate);
}

void DIY_ShopView::UpdateView() {
    UpdateGird(*grid, itemTemplate, kSkinsOnAPage, [this](int index, SceneObject& entry) {
        // Grid indexes start at 0 and skin numbers at 1, so index 8 becomes Skin9.
        entry.SetName(fmt::format("Skin{}", index + 1));
        entry.GetComponent<DIY_ShopItemView>()->SetData(type, index + 1);
    });
}

void DIY_ShopView::Start() {
    UpdateView();
    // The kind must be set before the task view's Start runs, because that looks up the task by
    // type.
    Instantiate(*taskTemplate, Owner())->GetComponent<AvatarTaskView>()->type = type;
}

void AvatarTaskView::Describe(Type<AvatarTaskView>& description) {
    using Self = AvatarTaskView;
    description.Extends<View>().Field("completed_Text", &Self::completed_Text).Field("des_text", &Self::des_text);
    description.Field("reward_Text", &Self::reward_Text).Field("rewardtype_image", &Self::rewardtype_image);
    description.Field("rewardTypeSprites", &Self::rewardTypeSprites).Field("spriteToggle", &Self::spriteToggle);
    description.Action("OnClickBtn", &Self::OnClickBtn);
    description.Listen(AvatarEvent::OnGetReward, "OnGetReward", &Self::OnGetReward)
        .Listen(AvatarEvent::OnAddAvatar, "OnAddAvatar", &Self::OnAddAvatar);
}

void AvatarTaskView::UpdateView() {
    const AvatarController& skins = AvatarController::Ins();
    // Finished tasks are passed over, so claiming one brings up another, until cfg is empty and
    // the view hides.
    cfg = GetConfig<AvatarTaskInfoCfg>()->Find([&](const AvatarTaskInfo& task) {
        return static_cast<AvatarType>(task.Type) == type && !skins.IsTaskFinished(task.id);
    });
    Owner().SetActive(static_cast<bool>(cfg));
    if (!cfg) {
        return;
    }
    // Owning 3 skins when the task asks for 5 gives "3/5".
    completed_Text->SetText(fmt::format("{}/{}", skins.GetOwendCount(type), cfg->Count));
    des_text->SetTerm(cfg->Des_keys);
    rewardtype_image->sprite = rewardTypeSprites.at(cfg->RewardType);
    reward_Text->SetText(cfg->RewardType == kGoldReward ? Extend::NumberToString(cfg->Num) : fmt::to_string(cfg->Num));
    spriteToggle->SetValue(!skins.CanFinishTask(cfg->id));
}

void AvatarTaskView::OnClickBtn() {
    if (cfg) {
        AvatarController::Ins().GetReward(cfg->id);
    }
}

void AvatarTaskView::OnGetReward(AvatarType kind) {
    if (kind == type) {
        UpdateView();
    }
}

void AvatarFlagChecker::Describe(Type<AvatarFlagChecker>& type) {
    type.Extends<GameBehaviour>().Field("flagObj", &AvatarFlagChecker::flagObj);
    type.Field("openBtn", &AvatarFlagChecker::openBtn);
    type.Listen(AvatarEvent::OnAddAvatar, "CheckState", &AvatarFlagChecker::CheckState);
}

void AvatarFlagChecker::CheckState() {
    // The list is queried afresh at each call, so the flag can go off as well as on.
    flagObj->SetActive(!AvatarController::Ins().GetAvatarListByState(AvatarData::State::UnLock).empty());
}

}  // namespace fendrake
