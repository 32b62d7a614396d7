/*
 * Announces a snack that was received as a reward, by filling a window with its picture, name and
 * level and then showing it.
 */
#include "home/screens/table/element_confirm_view.h"

#include "app/audio/audio_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/rewards/reward_model.h"

namespace fendrake {

void ElementConfirmView::Describe(engine::Type<ElementConfirmView>& type) {
    using Self = ElementConfirmView;
    type.Extends<UIWindow>().Field("icon", &Self::icon).Field("nameLab", &Self::nameLab).Field("lvLab", &Self::lvLab);
    type.Action("OnClick", &Self::OnClick).Listen(RewardEvent::OnAddReward, "OnTrigger", &Self::OnTrigger);
}

void ElementConfirmView::OnTrigger(const RewardData& reward) {
    // Rewards of other types pass by without opening the window. For this type the reward's value
    // is the snack's level, and the window is filled before it shows.
    if (reward.type == RewardType::Element) {
        UpdateView(Truncate(reward.value));
        Show();
        AudioManager::PlayClip(AudioManager::Clip::获得物品);
    }
}

void ElementConfirmView::UpdateView(int level) {
    SpriteConfig::Instance().SetElementSprite(level, icon);
    TextConfig::SetSnacksTerm(*nameLab, level);
    TextConfig::SetLevelText(lvLab, level);
}

}  // namespace fendrake
