/*
 * Draws the player's level and the state of the level reward box. LevelView redraws on the main
 * experience event, while StatsView redraws when enabled, on a shop level up and, for the box
 * alone, after a tap. Neither keeps a copy of the level: they read it again at each redraw.
 */
#include "home/screens/hud/level_views.h"

#include "app/config/shop_tables.h"
#include "engine/ui/text.h"
#include "shop/presentation/text_config.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"

namespace fendrake {

void LevelView::Describe(Type<LevelView>& type) {
    type.Extends<GameBehaviour>()
        .Field("text", &LevelView::text)
        .Listen(GameStateEvent::OnMainExp, "OnLevelUpdate", &LevelView::OnLevelUpdate);
}

void LevelView::OnCreate() {
    GameBehaviour::OnCreate();
    OnLevelUpdate();
}

void LevelView::OnLevelUpdate() {
    text->SetText(GetModel<StateModel>().Level.ToString());
}

void StatsView::Describe(Type<StatsView>& type) {
    type.Extends<View>().Field("activeBox", &StatsView::activeBox).Field("deactiveBox", &StatsView::deactiveBox);
    type.Field("levelLab", &StatsView::levelLab).Field("rewardLevel", &StatsView::rewardLevel);
    type.Field("grid", &StatsView::grid)
        .Field("curEarning", &StatsView::curEarning)
        .Field("totleEarning", &StatsView::totleEarning);
    type.Action("OnClickRewardBox", &StatsView::OnClickRewardBox)
        .Listen(ShopEvent::OnShopLevelUp, "UpdateView", &StatsView::UpdateView);
}

void StatsView::OnEnable() {
    View::OnEnable();
    UpdateView();
}

void StatsView::UpdateView() {
    TextConfig::SetLevelText(levelLab, StateController::Ins().Level());
    UpdateLevelReward();
}

void StatsView::UpdateLevelReward() {
    const std::vector<int>& waiting = GetModel<RewardModel>().levelDiamonds;
    // At level 7, rows up to 7 are passed over, and so are higher rows without diamonds. The
    // result is empty when no such row is left.
    const Ref<const LevelValue> next = GetConfig<LevelValueCfg>()->Find(
        [](const LevelValue& row) { return row.id > StateController::Ins().Level() && row.DiamondsReward > 0; });
    activeBox->SetActive(!waiting.empty());
    deactiveBox->SetActive(waiting.empty() && next);
    if (waiting.empty() && !next) {
        rewardLevel->SetText("");
    } else {
        // Waiting diamonds come before future ones: with levels 4 and 6 waiting and the next
        // reward at 9, this shows 4. Reading next is sound here because the branch above has taken
        // the case where both are empty.
        TextConfig::SetLevelText(rewardLevel, waiting.empty() ? next->id : waiting.front());
    }
}

void StatsView::OnClickRewardBox() {
    RewardController::Ins().OpenRewardBox();
    UpdateLevelReward();
}

}  // namespace fendrake
