/*
 * Lists tasks as rows and lets a completed one be collected. MissionView takes a snapshot of the
 * tasks when it is enabled and on each OnTaskUpdate, and the scroll list calls FillRow to bind a
 * row to a task by index. Collecting plays an effect, waits for it, then asks the task for its
 * reward; success dispatches OnTaskUpdate, which rebuilds the list.
 */
#include "home/screens/missions/mission_view.h"

#include "app/events/events.h"
#include "battle/missions/task_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/scene/scene_object_extension.h"
#include "home/screens/widgets/scroll_loop.h"
#include "shop/presentation/effect_config.h"

namespace fendrake {

using Volleron::TaskPhase;

void MissionItemView::Describe(Type<MissionItemView>& type) {
    using Self = MissionItemView;
    type.Extends<View>().Field("Icon", &Self::Icon).Field("MissionText", &Self::MissionText);
    type.Field("MissionSlider", &Self::MissionSlider)
        .Field("RewardText", &Self::RewardText)
        .Field("Target", &Self::Target);
    type.Field("DailyText", &Self::DailyText).Field("MainText", &Self::MainText);
    type.Field("RewardBtn", &Self::RewardBtn).Field("Collected", &Self::Collected).Field("GetFx", &Self::GetFx);
}

void MissionItemView::OnCreate() {
    View::OnCreate();
    // Reads Info at the moment of the click, so this one handler serves whichever task the row
    // then holds.
    RewardBtn->onClick += {this, [this] { TaskGetReward(Info); }};
}

void MissionItemView::SetData(Volleron::TaskInfo& taskInfo) {
    Info = taskInfo;
    UpdateView(taskInfo);
}

void MissionItemView::UpdateView(const Volleron::TaskInfo& taskInfo) {
    // The task needs at least one checker and one reward, as the first of each is what the row
    // shows.
    const Volleron::TaskChecker& checker = *taskInfo.Checkers().front();
    Icon->sprite = Resources::Load<Sprite>(taskInfo.Data.Icon);
    MissionText->SetTerm(taskInfo.Data.Description, {{"level", checker.Target}});
    RewardText->SetText(fmt::to_string(taskInfo.Data.Rewards.front().Amount));
    MissionSlider->SetValue(taskInfo.ProgressValue());
    // The count is capped for display: 12 against a target of 10 reads 10/10.
    Target->SetText(fmt::format("{}/{}", std::min(checker.Value(), checker.Target), checker.Target));

    const bool isDaily = taskInfo.Data.TaskType == Volleron::TaskType::DailyTask;
    DailyText->Owner().Parent()->SetActive(isDaily);
    MainText->Owner().Parent()->SetActive(!isDaily);
    (isDaily ? DailyText : MainText)->SetTerm(EnumName(taskInfo.Data.TaskType));

    // Completed gives a button that can be pressed. In the Reward phase the button gives way to
    // Collected, and in other phases it is visible but inert.
    RewardBtn->SetInteractable(taskInfo.Phase() == TaskPhase::Completed);
    RewardBtn->Owner().SetActive(taskInfo.Phase() != TaskPhase::Reward);
    Collected->SetActive(taskInfo.Phase() == TaskPhase::Reward);
}

void MissionItemView::TaskGetReward(Ref<Volleron::TaskInfo> info) {
    if (!info->IsCompleted()) {
        return;
    }
    EffectConfig::PlayEffect(GetFx, Owner());
    // Captures the task and not the row, because SetData can hand the row another task before the
    // effect ends. If GetReward returns false, no event goes out and the list stays as it is.
    const auto collect = [info] {
        if (info->GetReward()) {
            Dispatch(GameEvent::OnTaskUpdate);
        }
    };
    // Not a routine, which closing the window would end unpaid.
    Invoke({info, collect}, Zanvo::GetParticleTime(*GetFx));
}

void MissionView::Describe(engine::Type<MissionView>& type) {
    type.Extends<UIWindow>()
        .Field("ScrollLoop", &MissionView::ScrollLoop)
        .Field("ItemPrefab", &MissionView::ItemPrefab);
    type.Listen(GameEvent::OnTaskUpdate, "UpdateView", &MissionView::UpdateView);
}

void MissionView::OnEnable() {
    UIWindow::OnEnable();
    UpdateView();
}

void MissionView::UpdateView() {
    // The snapshot must be replaced before InitChilds, because its size sets the row count and
    // FillRow indexes into it.
    tasks = Volleron::TaskSystem::Instance().GetShowTasks();
    ScrollLoop->InitChilds(static_cast<int>(tasks.size()), ItemPrefab, {this, &MissionView::FillRow});
}

void MissionView::FillRow(int index, SceneObject& row) {
    row.GetComponent<MissionItemView>()->SetData(*tasks.at(index));
}

}  // namespace fendrake
