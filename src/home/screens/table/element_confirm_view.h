#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

class RewardData;

/// Announces a snack that has been won as a reward.
class ElementConfirmView : public UIWindow {
public:
    static void Describe(engine::Type<ElementConfirmView>& type);

    void UpdateView(int level);

private:
    void OnTrigger(const RewardData& reward);
    void OnClick() { Close(); }

    Ref<ui::Image> icon;
    Ref<ui::Text> nameLab;
    Ref<ui::Text> lvLab;
};

}  // namespace fendrake
