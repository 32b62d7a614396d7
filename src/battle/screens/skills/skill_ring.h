#pragma once

#include "battle/screens/skills/skill_button.h"

namespace fendrake::Volleron {

/// The skill buttons round the tank, shown while no finger is down: one for each slot, then the bullet's.
class UISkill : public View {
public:
    static void Describe(Type<UISkill>& type);

    /// Brings the buttons in, or out, each growing from nothing.
    void PropsActive(bool isActive);
    /// Spins `trans` in at the tank and then brings the buttons in. Nothing in the game starts it.
    void UiStart(SceneObject& trans);

private:
    void OnCreate() override;
    void LateUpdate() override;

    void AddProp();
    void Registered();
    void Show();
    /// With its buttons popping in, and without the hint.
    void ShowRing();
    void Hide() { ring->SetActive(false); }
    void FollowTank();
    void SkillUse(PropInfo& prop);
    void SkillCDEnd(UISkillItem& item);
    void TipShow();
    void ShowToTutorial();

    Ref<SceneObject> ring;
    Ref<UISkillItem> Item;
    /// The indicator of a skill that cools down, and the parent of those.
    Ref<SceneObject> ItemCD;
    Ref<SceneObject> SkillReady;
    Ref<SceneObject> Tip;
    std::vector<Ref<UISkillItem>> _uiProps;
};

/// A row of buttons, one for each of the tank's props that has a skill. A battle window has either this or the ring.
class UISkillNew : public View {
public:
    static void Describe(Type<UISkillNew>& type);

private:
    void OnCreate() override;
    void OnDisable() override;

    void Fill();
    void Clear();
    Ref<UISkillItem> EquipUI(PropInfo& prop);

    Ref<UISkillItem> ItemCD;
    Ref<SceneObject> SkillReady;
    std::vector<Ref<UISkillItem>> _propsCd;
    std::size_t inUse = 0;
};

}  // namespace fendrake::Volleron
