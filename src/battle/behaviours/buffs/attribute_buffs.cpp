/*
 * Applies buffs to the figures of a combatant. The stacking kinds add amount times count to a
 * running bonus, with a negative count to take it back, so several buffs can share one figure.
 * Zoom, gold and followers do nothing unless the target is a tank.
 */
#include "battle/behaviours/buffs/attribute_buffs.h"

#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/core/settings/battle_settings.h"

namespace fendrake::Volleron {
namespace {

// The amount is read again on removal, so it must not change while the buff is held. Three stacks
// of 0.1 add 0.3, and Apply(-3) takes 0.3 off.
template <class Number>
void AddBonus(CharacterBase& target, Number CharacterAttack::*bonus, Number amount, int times) {
    *target.Attack.*bonus += amount * static_cast<Number>(times);
    target.Attack->RefreshWeaponProperty(true);
}

}  // namespace

void BuffFiringRateUpByRate::Apply(int times) {
    AddBonus(*Target, &CharacterAttack::FiringRateUpRate, UpRate(), times);
}

void BuffFiringRateUpByValue::Apply(int times) {
    AddBonus(*Target, &CharacterAttack::FiringRateUpValue, UpValue(), times);
}

void BuffPowerUpByRate::Apply(int times) {
    AddBonus(*Target, &CharacterAttack::PowerUpRate, UpRate(), times);
}

void BuffPowerUpByValue::Apply(int times) {
    AddBonus(*Target, &CharacterAttack::PowerUpValue, UpValue(), times);
}

void BuffFiringRateSetValue::TankOverload() const {
    Target->Fx->SpawnLoopFx(FxSetting::Ins()->Overload);
}

void BuffFiringRateSetValue::Apply(int times) {
    AddBonus(*Target, &CharacterAttack::FiringRateUpValue, UpValue, times);
}

void BuffReduceDamage::Apply(int times) {
    Target->Health->ReduceDamageValue += Value * static_cast<float>(times);
}

void BuffZoomOut::Rescale(float amount) {
    if (TargetTank()) {
        // Sums uneven steps for removal: with OverlayCount starting at 1, a First() of 0.5 and two
        // further stacks of 0.1 make 0.7, which disabling takes back at once.
        ScaleCount += amount;
        Target->Model->Scale.AddBuffValue(amount);
        Target->Model->SetRender();
    }
}

void BuffAdditionalGold::SetGoldTime(bool on) const {
    if (TargetTank() && !Target->Data->IsPreview && GameModeBase::Ins()) {
        GameModeBase::Ins()->IsGoldTime = on;
    }
}

void BuffAdditionalTank::OverlayValueImpl() {
    if (TargetTank()) {
        Target->Get<TankControl>().AddFollowTank(Count());
    }
}

}  // namespace fendrake::Volleron
