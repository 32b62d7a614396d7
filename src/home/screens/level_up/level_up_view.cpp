/*
 * Shows the player's level with its rewards, and keeps the home screen's gift in step with the
 * diamonds still to be collected. Showing the window runs SetSlider and then SetRewards, which
 * both fills the lines and pays them out, so a call to it is never just a redraw. Diamonds take
 * another path: the level's id joins RewardModel::levelDiamonds, and the box view looks at that
 * same list. While a link game is open, LevelUpViewCtrl calls SetRewards itself and closes the
 * window.
 */
#include "home/screens/level_up/level_up_view.h"

#include "app/app_hooks.h"
#include "app/audio/audio_manager.h"
#include "app/time/task_queue_manager.h"
#include "engine/animation/tween_animation.h"
#include "engine/ui/slider.h"
#include "home/screens/level_up/level_up_reward_item_view.h"
#include "shop/announcements.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

int PlayerLevel() {
    return GetModel<StateModel>().Level;
}

bool DiamondsAreWaiting() {
    return !GetModel<RewardModel>().levelDiamonds.empty();
}

}  // namespace

void LevelUpView::Describe(engine::Type<LevelUpView>& type) {
    using Self = LevelUpView;
    type.Extends<UIWindow>().Field("levelLab", &Self::levelLab).Field("slider", &Self::slider);
    type.Field("startLevel", &Self::startLevel).Field("endLevel", &Self::endLevel);
    type.Field("startPos", &Self::startPos).Field("endPos", &Self::endPos).Field("pointRoot", &Self::pointRoot);
    type.Field("rewardPoint", &Self::rewardPoint).Field("items", &Self::items).Field("levelRange", &Self::levelRange);
}

void LevelUpView::OnShow() {
    levelLab->SetText(std::to_string(PlayerLevel()));
    SetSlider(PlayerLevel());
    SetRewards();
    AudioManager::PlayClip(AudioManager::Clip::玩家升级);
    Analytics().Event("Level", {"Level", PlayerLevel()});
}

// Levels are cut into stretches of levelRange. With a range of 8 and 20 levels, level 11 gives 11
// / 8 * 8 = 8 as first and min(20, 16) = 16 as last, so the slider stands at 3 / 8. Level 17 falls
// in a shorter stretch, from 16 to 20. At the last level there is nothing ahead, and the slider is
// hidden.
void LevelUpView::SetSlider(int curLv) {
    const int lastLevel = GetConfig<LevelValueCfg>()->Count();
    slider->Owner().SetActive(curLv < lastLevel);
    if (curLv >= lastLevel) {
        return;
    }
    const int first = curLv / levelRange * levelRange;
    const int last = std::min(lastLevel, first + levelRange);
    slider->SetValue(InverseLerp(first, last, curLv));
    startLevel->SetText(std::to_string(first));
    endLevel->SetText(std::to_string(last));

    // Markers from an earlier showing would pile up otherwise. The rewardPoint template must not
    // be one of these children, or it would go with them.
    TransformExtend::DestoryAllChild(*pointRoot);
    // Starts after first, which is either 0 or the end of the stretch before.
    for (int level = first + 1; level <= last; ++level) {
        if (GetRow<LevelValueCfg>(level)->DiamondsReward > 0) {
            AddMarker(level, InverseLerp(first, last, level));
        }
    }
}

void LevelUpView::AddMarker(int level, float fraction) {
    const Ref<SceneObject> marker = Instantiate(*rewardPoint, pointRoot);
    marker->SetPosition(Lerp(startPos->Position(), endPos->Position(), fraction));
    marker->GetComponentInChildren<ui::Text>(Search::IncludeInactive)->SetText(std::to_string(level));
}

void LevelUpView::SetRewards() {
    // A level with no row falls back to a default LevelValue, so the steps below need no null
    // check.
    const Ref<const LevelValue> found = GetRow<LevelValueCfg>(PlayerLevel());
    const LevelValue row = found ? *found : LevelValue();
    if (row.DiamondsReward > 0) {
        GetModel<RewardModel>().levelDiamonds.push_back(row.id);
    }
    const RewardController::Reward possible[] = {
        RewardData::Make(RewardSource::LevelUp, RewardType::Glod, row.GoldRewards, false),
        RewardData::Make(RewardSource::LevelUp, RewardType::ShelfSlot, row.ShelfField),
        RewardData::Make(RewardSource::LevelUp, RewardType::TableSlot, row.SyntheticField),
    };
    std::vector<RewardController::Reward> earned;
    // The place in items picks the reward: 0 is coins, 1 shelves, 2 table slots. A line past those
    // three, or one whose value is 0, is hidden. A reward is paid only if it has a line, so items
    // needs at least three entries, in this order.
    for (std::size_t line = 0; line < items.size(); ++line) {
        LevelUpRewardItemView& item = *items[line];
        item.Owner().SetActive(line < std::size(possible) && possible[line]->value > 0);
        if (item.Owner().IsActiveSelf()) {
            earned.push_back(possible[line]);
            item.image->sprite = RewardTypeConfig::Instance().GetRewardSprite(*possible[line]);
            TextConfig::Instance().SetRewardDes(*item.des, *possible[line]);
        }
    }
    RewardController::Ins().AddRewards(earned);
    RewardController::Ins().GiveLvUpDiamond();
}

void LevelUpViewCtrl::Describe(Type<LevelUpViewCtrl>& type) {
    type.Extends<UIController>().Listen(GameStateEvent::OnMainExp, "OnLevelUp", &LevelUpViewCtrl::OnLevelUp);
}

LevelUpViewCtrl::LevelUpViewCtrl() : level(PlayerLevel()) {}

void LevelUpViewCtrl::OnLevelUp() {
    // During auto merge the stored level stays as it was, so a later event still sees the gain.
    if (GameSetting::Current().IsAutoMerge || PlayerLevel() <= level) {
        return;
    }
    level = PlayerLevel();
    if (GameController::Ins().LinkGameOpen) {
        const Ref<LevelUpView> window = UIManager::Instance()->GetView(WindowType::LevelUp).As<LevelUpView>();
        window->SetRewards();
        window->Close();
    }
}

void LevelRewardBoxView::Describe(Type<LevelRewardBoxView>& type) {
    using Self = LevelRewardBoxView;
    type.Extends<GameBehaviour>().Field("start", &Self::start).Field("end", &Self::end).Field("box", &Self::box);
    type.Field("anim", &Self::anim)
        .Listen(RewardEvent::OnOpenLevelReward, "OnOpenLevelReward", &Self::OnOpenLevelReward);
    type.Listen(GameStateEvent::OnGetLevelReward, "OnGetLevelReward", &Self::OnGetLevelReward, -10);
}

void LevelRewardBoxView::OnEnable() {
    GameBehaviour::OnEnable();
    OnOpenLevelReward();
}

void LevelRewardBoxView::OnOpenLevelReward() {
    if (DiamondsAreWaiting()) {
        anim->Restart();
    } else {
        anim->Rewind();
    }
}

void LevelRewardBoxView::OnGetLevelReward() {
    OnOpenLevelReward();
    if (DiamondsAreWaiting()) {
        TaskQueueManager::Instance().Enqueue("Animtor", {this, &LevelRewardBoxView::StartAnim}, true);
    }
}

// The box swells to double size in 0.25 s, shrinks back in 0.25 s and travels for 1 s, so it is in
// view for about 1.5 s, long after this routine has ended.
Routine LevelRewardBoxView::StartAnim() {
    // Moved before it is shown, since the last flight left it at the end.
    box->SetPosition(start->Position());
    box->SetActive(true);
    Sequence(box)
        .Append(Animate::Scale(*box, 2, 0.25f))
        .Append(Animate::Scale(*box, 1, 0.25f))
        .Append(Animate::Move(*box, end->Position(), 1))
        .AppendCallback({this, [this] { box->SetActive(false); }});
    co_await NextFrame();
}

}  // namespace fendrake
