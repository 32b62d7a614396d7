#pragma once

#include "app/windows/view.h"
#include "battle/loadout/prop_info.h"
#include "home/screens/widgets/ad_buttons.h"

namespace fendrake {

class EuqipItemView;

/// The details of one piece of equipment. A bullet is chosen here, and anything else upgraded.
class EquipSubView : public View {
public:
    /// A line of figures: what it is, what it is now, and what the next level adds.
    struct GroupItem {
        static void Describe(Type<GroupItem>& type);

        void Show(const std::string& name, const std::string& now, const std::string& gain) const;

        Ref<SceneObject> obj;
        Ref<ui::Text> propName;
        Ref<ui::Text> value;
        Ref<ui::Text> nextValue;
    };

    static void Describe(Type<EquipSubView>& type);

    void SetData(PropInfo& prop);
    void UpdateView();
    void Close();

    Ref<PropInfo> info;
    Action OnClose;

private:
    void OnCreate() override;
    void ShowPicture();
    void ShowOffers();

    void OnClickEquipBtn();
    void OnClickDiamondBtn();
    void OnClickVideoBtn(ADBtnStateComponent::BtnState state);
    /// Sparkles over an upgrade that a video, or the lesson, paid for.
    void AfterVideo(bool upgraded);

    Ref<ui::Text> nameLab;
    Ref<ui::Text> lvNum;
    Ref<ui::Text> typeLab;
    Ref<ui::Text> desLab;
    Ref<ui::Text> stateLab;
    Ref<ui::Text> state_des_lab;
    Ref<ui::Text> diamondLab;
    Ref<ui::Text> adTtimesLab;
    Ref<ui::Text> using_lab;
    /// The level of snack that unlocks the piece. Its line stays hidden, as every piece shown here is unlocked.
    Ref<ui::Text> unclockLab;
    Ref<ui::Image> Icon;
    /// A bullet's own picture, as the loadout on the main screen shows it.
    Ref<ui::Image> skill_icon;
    /// Shows the icon and the level; `itemView2` does so for a technology.
    Ref<EuqipItemView> itemView;
    Ref<EuqipItemView> itemView2;
    /// Holds the piece's demonstration, if it has one.
    Ref<SceneObject> videoPlayer;
    GroupItem item1;
    GroupItem item2;
    Ref<ui::Button> equipBtn;
    Ref<ui::Button> diamondBtn;
    Ref<ADBtnStateComponent> ADBtn;
    Ref<SceneObject> max_btn;
    /// Never shown here, for the same reason as `unclockLab`.
    Ref<ui::Button> lockedBtn;
    Ref<ParticleSystem> Fx;
};

}  // namespace fendrake
