#pragma once

#include "app/windows/view.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Shows the player's level as a number.
class LevelView : public GameBehaviour {
public:
    static void Describe(Type<LevelView>& type);

private:
    void OnCreate() override;
    void OnLevelUpdate();

    Ref<ui::Text> text;
};

/// Shows the player's level, and the level whose diamonds wait or come next.
class StatsView : public View {
public:
    static void Describe(Type<StatsView>& type);

    void UpdateView();
    void UpdateLevelReward();

private:
    void OnEnable() override;
    void OnClickRewardBox();

    Ref<SceneObject> activeBox;
    Ref<SceneObject> deactiveBox;
    /// Optional.
    Ref<ui::Text> levelLab;
    Ref<ui::Text> rewardLevel;
    /// The panel's layout and its two earnings labels, which the template may name; nothing writes to them.
    Ref<SceneObject> grid;
    Ref<ui::Text> curEarning;
    Ref<ui::Text> totleEarning;
};

}  // namespace fendrake
