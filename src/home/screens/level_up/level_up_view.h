#pragma once

#include "app/windows/ui_manager.h"
#include "engine/ui/forward.h"

namespace fendrake {

class LevelUpRewardItemView;

/// Shows the player's own level. It pays that level's rewards EVERY time it is shown.
class LevelUpView : public UIWindow {
public:
    static void Describe(engine::Type<LevelUpView>& type);

    void OnShow() override;
    /// Shows the stretch of levels that this one lies in, with a marker on each that brings diamonds.
    void SetSlider(int curLv);
    void SetRewards();
    void GetReward() {}

private:
    void AddMarker(int level, float fraction);

    Ref<ui::Text> levelLab;
    Ref<ui::Slider> slider;
    Ref<ui::Text> startLevel;
    Ref<ui::Text> endLevel;
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    Ref<SceneObject> pointRoot;
    Ref<SceneObject> rewardPoint;
    /// For coins, shelves and table slots, and a spare.
    std::vector<Ref<LevelUpRewardItemView>> items;
    int levelRange = 8;
};

/// Pays for a level gained during a battle without showing the window.
class LevelUpViewCtrl : public UIController {
public:
    static void Describe(Type<LevelUpViewCtrl>& type);

    LevelUpViewCtrl();

    void OnLevelUp();

private:
    int level;
};

/// A gift on the home screen that stirs while the diamonds of a level are waiting.
class LevelRewardBoxView : public GameBehaviour {
public:
    static void Describe(Type<LevelRewardBoxView>& type);

    void OnOpenLevelReward();
    void OnGetLevelReward();
    /// Sends a box flying; it does not wait for it to land.
    Routine StartAnim();

private:
    void OnEnable() override;

    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Ref<SceneObject> box;
    Ref<TweenAnimation> anim;
};

}  // namespace fendrake
