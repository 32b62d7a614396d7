#pragma once

#include "app/windows/view.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// The top of the battle window in one mode: a bar, and what goes with it.
class ProgressDisplay : public View {
public:
    static void Describe(Type<ProgressDisplay>& type);

    /// As a battle begins.
    virtual void InitView() = 0;
    virtual void UpdateView(bool isWin) = 0;

    Ref<ui::Slider> Slider;
};

class LevelProgress : public ProgressDisplay {
public:
    static void Describe(Type<LevelProgress>& type);

    void InitView() override;
    void UpdateView(bool isWin) override;

private:
    Ref<ui::Text> CurrentLevel;
};

/// The bar spans one cycle of waves, with a diamond at the end of each.
class EndlessProgress : public ProgressDisplay {
public:
    static void Describe(Type<EndlessProgress>& type);

    void InitView() override;
    void UpdateView(bool isWin) override;

private:
    void SetDiamondPos();
    /// Marks every diamond as still to be won.
    void WaveStart();
    void ShowText(Vec3 position, int num);

    Ref<ui::Text> CurrentPhase;
    /// A marker, whose first child shows that it has been taken.
    Ref<SceneObject> DiamondObj;
    Ref<SceneObject> flyingText;
    std::vector<Ref<SceneObject>> Diamonds;
};

/// The bar runs from the current wave's number to a sign of what comes next.
class ChallengeProgress : public ProgressDisplay {
public:
    static void Describe(Type<ChallengeProgress>& type);

    void InitView() override;
    void UpdateView(bool isWin) override;

private:
    void UpdateNextUI(int wave);

    Ref<ui::Text> MesText;
    Ref<ui::Text> NowLevel;
    Ref<ui::Text> NextLevel;
    Ref<SceneObject> NextBoss;
    Ref<SceneObject> NextBuff;
};

}  // namespace fendrake
