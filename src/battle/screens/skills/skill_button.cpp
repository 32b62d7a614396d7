/*
 * Takes a skill button through ready, in use and cooling down, by comparing the game clock with
 * three stored moments. FreedSkill sets those moments and gives the tank the buffs; State works
 * out the phase from them, so no timer has to run while the button is hidden. Refresh draws the
 * phase, and Update compares it with the one drawn before to announce the end of a cool-down.
 * ShowCoolDown uses the same machinery for an indicator that starts in its cool-down.
 */
#include "battle/screens/skills/skill_button.h"

#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/settings/battle_settings.h"
#include "battle/loadout/level_model.h"
#include "battle/loadout/prop_info.h"
#include "battle/screens/running_battle.h"
#include "engine/core/numbers.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/announcements.h"

namespace fendrake {

using Volleron::FxBoard;
using Volleron::FxSetting;

void ReportSkill(const PropInfo& prop, std::string_view state, std::string_view field) {
    Analytics().Event("SkillUse", {"Type", prop.setting->Name.key, "State", state, "Field", field, "Level",
                                   GetModel<LevelModel>().GetLevel(), "SkillLevel", prop.level.Value()});
}

void UISkillItem::Describe(Type<UISkillItem>& type) {
    type.Extends<View>().Field("ActionUi", &UISkillItem::ActionUi).Field("SkillBg", &UISkillItem::SkillBg);
    type.Field("SkillTime", &UISkillItem::SkillTime).Field("Translate", &UISkillItem::Translate);
    type.Field("Charge", &UISkillItem::Charge).Field("ChargeArc", &UISkillItem::ChargeArc);
    type.Action("FreedSkill", &UISkillItem::FreedSkill);
}

void UISkillItem::SetProp(Ref<PropInfo> prop) {
    Prop = prop;
    // Moments at 0 lie in the past, which makes State answer Ready at once.
    firedAt = 0;
    usedUpAt = 0;
    _skillTime = 0;
    if (Prop) {
        SetInfo();
    } else {
        NullInfo();
    }
    if (const Ref<ui::Button> button = GetComponent<ui::Button>()) {
        button->SetEnabled(Prop != nullptr);
    }
    Refresh();
}

void UISkillItem::SetInfo() {
    ActionUi->sprite = Prop->UIIcon();
}

void UISkillItem::NullInfo() {
    ActionUi->sprite = Translate;
}

void UISkillItem::ShowCoolDown(PropInfo& prop) {
    // SetProp clears the moments, so it has to come before they are set.
    SetProp(prop);
    firedAt = Time::Elapsed();
    // With no time in use, State goes straight to the cool-down: started at 30 with a CDTime of 8,
    // it is ready at 38.
    usedUpAt = firedAt;
    _skillTime = usedUpAt + prop.setting->CDTime;
    Refresh();
    // Set by hand after Refresh, so that even a cool-down of no length gives Update a change from
    // CD to Ready, and OnSkillReady is still raised.
    shownState = PropState::CD;
}

PropState UISkillItem::State() const {
    // Fired at 10 with 4 seconds of buffs and a CDTime of 6, it is in use until 14, cools until 20
    // and is then ready.
    if (Time::Elapsed() < usedUpAt) {
        return PropState::Use;
    }
    return Time::Elapsed() < _skillTime ? PropState::CD : PropState::Ready;
}

void UISkillItem::FreedSkill() {
    if (!Prop || State() != PropState::Ready) {
        return;
    }
    const PropInfo::Buffs buffs = Prop->GetActionBuffs();
    // Without buffs there is nothing to fire, and front() below needs at least one.
    if (buffs.empty()) {
        return;
    }
    OnSkillUse(*Prop);
    firedAt = Time::Elapsed();
    // The first buff alone sets how long the skill counts as in use; a negative duration counts as
    // 0.
    usedUpAt = firedAt + std::max(buffs.front()->Duration, 0.0f);
    _skillTime = usedUpAt + Prop->setting->CDTime;
    _skillUse.Hold(FxBoard::Ins()->SpawnLoopFx(FxSetting::Ins()->SkillUseFx, Owner()));
    for (const Ref<Volleron::BuffDataSetting>& buff : buffs) {
        RunningBattle::Game().Tank->Buff->AddBuff(buff);
        ReportSkill(*Prop, "Click");
    }
}

void UISkillItem::OnEnable() {
    View::OnEnable();
    Refresh();
}

void UISkillItem::Update() {
    // Read before Refresh overwrites it. A button that was ready all along announces nothing.
    const bool wasCooling = shownState == PropState::CD;
    Refresh();
    if (wasCooling && shownState == PropState::Ready) {
        FxBoard::Ins()->SpawnFx(FxSetting::Ins()->SkillEndFx, Owner().Position(), 0, Owner());
        OnSkillReady(*this);
    }
}

void UISkillItem::Refresh() {
    shownState = State();
    const float now = Time::Elapsed();
    // A prop that is no action stays fully masked. For one fired at 10, used up at 14 and ready at
    // 20, the mask grows to 0.25 at 11 and shrinks to 0.5 at 17. Each division runs only in its
    // own phase, where the span is above zero.
    float masked = Prop && !Prop->setting->IsAction() ? 1 : 0;
    if (shownState == PropState::Use) {
        masked = (now - firedAt) / (usedUpAt - firedAt);
    } else {
        _skillUse.Release();
    }
    if (shownState == PropState::CD) {
        masked = (_skillTime - now) / (_skillTime - usedUpAt);
    }
    SkillBg->fillAmount = masked;
    if (Charge) {
        Charge->SetActive(shownState == PropState::CD);
        ChargeArc->fillAmount = 1 - masked;
    }
    SkillTime->SetText(shownState == PropState::CD ? std::to_string(Truncate(_skillTime - now)) : "");
}

}  // namespace fendrake
