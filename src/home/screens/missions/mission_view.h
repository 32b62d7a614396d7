#pragma once

#include "app/windows/ui_window.h"
#include "battle/missions/task_info.h"
#include "engine/ui/forward.h"

namespace fendrake {

class ScrollLoop;

/// One task: what to do, how far it has come, and the button that collects its diamonds.
class MissionItemView : public View {
public:
    static void Describe(Type<MissionItemView>& type);

    void SetData(Volleron::TaskInfo& taskInfo);
    void UpdateView(const Volleron::TaskInfo& taskInfo);
    /// Pays once the effect has played.
    void TaskGetReward(Ref<Volleron::TaskInfo> info);

private:
    void OnCreate() override;

    Ref<Volleron::TaskInfo> Info;
    Ref<ui::Image> Icon;
    Ref<ui::Text> MissionText;
    Ref<ui::Slider> MissionSlider;
    Ref<ui::Text> RewardText;
    Ref<ui::Text> Target;
    /// The two kinds of heading, each shown and hidden with its parent.
    Ref<ui::Text> DailyText;
    Ref<ui::Text> MainText;
    Ref<ui::Button> RewardBtn;
    /// Takes the button's place once the reward has been collected.
    Ref<SceneObject> Collected;
    Ref<SceneObject> GetFx;
};

/// The daily tasks and the achievements.
class MissionView : public UIWindow {
public:
    static void Describe(engine::Type<MissionView>& type);

    void UpdateView();

private:
    void OnEnable() override;
    void FillRow(int index, SceneObject& row);

    Ref<fendrake::ScrollLoop> ScrollLoop;
    Ref<SceneObject> ItemPrefab;
    /// As they were when the list was built; the order shifts as they progress.
    std::vector<Ref<Volleron::TaskInfo>> tasks;
};

}  // namespace fendrake
