#pragma once

#include "app/windows/view.h"
#include "battle/core/effects/fx_board.h"
#include "engine/ui/forward.h"

namespace engine {
class Sprite;
}

namespace fendrake {

class PropInfo;

NAMED_ENUM(PropState, CD, Use, Ready);

/// Fires a prop's skill, and shows it running and then cooling down. It keeps time while it is hidden.
class UISkillItem : public View {
public:
    static void Describe(Type<UISkillItem>& type);

    /// Ready to fire; without a prop, an empty slot.
    void SetProp(Ref<PropInfo> prop);
    /// Only counts the prop's cool-down, from now.
    void ShowCoolDown(PropInfo& prop);
    void FreedSkill();
    PropState State() const;

    Ref<PropInfo> Prop;
    Multicast<PropInfo&> OnSkillUse;
    Multicast<UISkillItem&> OnSkillReady;

private:
    void OnEnable() override;
    void Update() override;
    /// The prop's picture, or an empty slot's.
    void SetInfo();
    void NullInfo();
    void Refresh();

    Ref<ui::Image> ActionUi;
    Ref<ui::Image> SkillBg;
    Ref<ui::Text> SkillTime;
    /// A ring round the picture that fills as the skill charges again: its object, and its growing arc.
    Ref<SceneObject> Charge;
    Ref<ui::Image> ChargeArc;
    /// The picture of an empty slot.
    Ref<Sprite> Translate;

    // Moments of game time: when it was fired, when its buffs end, and when it is ready again.
    float firedAt = 0;
    float usedUpAt = 0;
    float _skillTime = 0;
    PropState shownState = PropState::Ready;
    Volleron::HeldFx _skillUse;
};

/// For the analytics of skills. `field` is the button's place.
void ReportSkill(const PropInfo& prop, std::string_view state, std::string_view field = "null");

}  // namespace fendrake
