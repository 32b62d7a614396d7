/*
 * Changes one combatant's pace, health or protection for as long as a buff lasts, and puts back
 * what has to be put back. The enemy buffs share a base that shows an effect, calls Apply at the
 * start and on further stacks, and calls TakeBack at the end; the periodic ones do their work in
 * EffectImpl. The electric shock passes damage on to neighbours, while invincibility and the
 * shield set state on the target's health and keep its looks in step.
 */
#include "battle/behaviours/buffs/state_buffs.h"

#include "app/events/events.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/core/settings/asset_data.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/physics/physics.h"

namespace fendrake::Volleron {
namespace {

/// The shield's looks are drawn over the tank.
constexpr int kShieldSortingOffset = 10;

/// The effect for the buff's enemy from one of its assets; empty for a tank, or without that asset.
Ref<SceneObject> EffectFor(const BuffBase& buff, std::size_t index) {
    const Ref<AssetData> effects = buff.Setting->AssetAt<AssetData>(index);
    return effects && buff.TargetEnemy() ? effects->Get(*buff.Target) : nullptr;
}

int ShareOfTankDamage(float share) {
    // The truncated share never falls below 1, so a weak tank still does damage.
    return std::max(Truncate(share * static_cast<float>(GameModeBase::Ins()->Tank->Data->DPS())), 1);
}

}  // namespace

void EnemyStateBuff::EnableImpl() {
    aura.Hold(Target->Fx->SpawnLoopFx(EffectFor(*this, 0)));
    // The qualified call bypasses overrides on purpose: BuffShift's own version applies without
    // checking for an enemy, and would change a tank's pace here.
    EnemyStateBuff::OverlayValueImpl();
}

void EnemyStateBuff::OverlayValueImpl() {
    if (TargetEnemy()) {
        Apply();
    }
}

void EnemyStateBuff::DisableSelfImpl() {
    aura.Release();
    TakeBack();
}

void PaceBuff::ChangePace(float amount) {
    // The running sum is what TakeBack reverses. An enemy at 0.3 slowed by 0.5 loses only 0.3, so
    // exactly 0.3 is given back.
    changed += amount;
    Target->SetTimeScale(Target->SelfTimeScale + amount);
}

void BuffFrozenReachHeight::Apply() {
    // Stacks taken below the height add up: two of 0.2 wait as 0.4 and are applied together on
    // arrival. Above it, the call below applies a new stack at once.
    waiting += Value;
    UpdateImpl();
}

void BuffFrozenReachHeight::UpdateImpl() {
    if (waiting > 0 && Target->Owner().Position().y >= Param1) {
        const float frozen = waiting;
        waiting = 0;
        ReduceScale(frozen);
    }
}

void BuffCatchFire::EffectImpl() {
    if (TargetEnemy()) {
        Target->Health->Hit({Promoter, *Target, ShareOfTankDamage(Value)});
    }
}

void BuffRestoreHp::Apply() {
    // Apply runs again for each stack, but only the first heals at once; after that the healing is
    // left to the interval.
    if (!hasBegun) {
        hasBegun = true;
        EffectImpl();
    }
}

void BuffRestoreHp::EffectImpl() {
    if (TargetEnemy()) {
        const int amount =
            std::max(Truncate(RestoreRate() * static_cast<float>(Target->Health->HpMax) + RestoreValue()), 1);
        Target->Health->Restore({Promoter, *Target, amount, false});
        Dispatch(GameEvent::RefreshProgressBar, false);
    }
}

void BuffElectricShock::EnableImpl() {
    EffectImpl();
    // The buff ends while it is still being enabled. The hits on their way are unaffected, since
    // they are scheduled on the enemies they will strike.
    Disable();
}

void BuffElectricShock::EffectImpl() {
    if (!TargetEnemy()) {
        return;
    }
    const std::vector<Ref<EnemyBase>> neighbours = Neighbours();
    for (const Ref<EnemyBase>& enemy : neighbours | std::views::take(Count())) {
        Hit(*enemy, ShareOfTankDamage(Value));
    }
}

std::vector<Ref<EnemyBase>> BuffElectricShock::Neighbours() const {
    const Vec2 center = Target->Owner().Position();
    std::vector<Ref<Collider2D>> near = Physics2D::OverlapCircle(center, Radius(), LayerSetting::Ins()->Enemy);
    // Nearest first, because the caller takes just the first Count() of the result.
    std::ranges::stable_sort(near, {}, [center](const Ref<Collider2D>& collider) {
        return glm::distance(center, Vec2(collider->Owner().Position()));
    });
    std::vector<Ref<EnemyBase>> enemies;
    for (const Ref<Collider2D>& collider : near) {
        if (const Ref<EnemyBase> enemy = collider->GetComponentInParent<EnemyBase>();
            enemy && !enemy->Equals(*Target)) {
            enemies.push_back(enemy);
        }
    }
    return enemies;
}

void BuffElectricShock::Hit(EnemyBase& enemy, int damage) const {
    FxBoard::Ins()->SpawnFollowFx(Setting->AssetAt<SceneObject>(0), Target->Owner().Position(), enemy.Owner(),
                                  FlyTime());
    // Captures values and a handle instead of this buff, which is over before the hit lands. The
    // handle tests false if the victim has gone by then.
    const auto land = [victim = Spawned<EnemyBase>(enemy), producer = Promoter, damage] {
        if (victim) {
            victim->Health->Hit({producer, *victim, damage});
        }
    };
    enemy.Invoke(land, FlyTime());
}

void BuffInvincible::EnableImpl() {
    Target->Health->SetInvincible(true);
    aura.Hold(Target->Fx->SpawnLoopFx(EffectFor(*this, 0)));
}

void BuffInvincible::UpdateImpl() {
    if (TargetTank() && TwinkleTime() > 0) {
        // Starting again at 0 once the period would be passed keeps the curve's input between 0
        // and 1: with a period of 0.5, 0.45 plus a frame of 0.1 gives 0.
        blinkTime = blinkTime + Time::Delta() > TwinkleTime() ? 0 : blinkTime + Time::Delta();
        Target->Model->Material->SetAlpha(TwinkleCurve().Evaluate(blinkTime / TwinkleTime()));
    }
}

void BuffInvincible::DisableInvincible() {
    aura.Release();
    const auto protects = [](const auto& buff) { return buff->Active; };
    // Another active invincibility keeps the protection and the looks. Being listed is not enough,
    // as this buff is still listed while it undoes its work.
    if (std::ranges::any_of(Target->Buff->GetBuffs(BuffType::Invincible), protects)) {
        return;
    }
    Target->Health->SetInvincible(false);
    Target->Model->Material->SetAlpha(1);
    if (TargetEnemy() && Target->Owner().IsActive()) {
        CharacterFx::SpawnFx(EffectFor(*this, 1), Target->Owner());
        Target->Model->SetRender();
    }
}

void BuffShield::EnableImpl() {
    if (TargetTank()) {
        Target->Health->ShieldHp = Truncate(Value);
        Target->Get<TankModel>().SetShield(true, Truncate(Value));
        // Starts with the full look whatever Value is.
        SetTankShield(2);
    }
}

void BuffShield::DisableShield() {
    if (!TargetTank()) {
        return;
    }
    Target->Health->ShieldHp = 0;
    Target->Get<TankModel>().SetShield(false, 0);
    SetTankShield(0);
}

/// Its look by the points left, two being the full shield; there is a look for no more than two. A shield broken by
/// a hit breaks twice over, as its last point goes and as the buff goes with it.
void BuffShield::SetTankShield(int hp) {
    // With a Value of 4, the first hit leaves 3 points and returns here, so the full look stays
    // on.
    if (hp < 0 || hp > 2) {
        return;
    }
    bubble.Release();
    if (hp > 0) {
        const Ref<SceneObject> look = hp == 1 ? FxSetting::Ins()->TankShield1 : FxSetting::Ins()->TankShield2;
        bubble.Hold(FxBoard::Ins()->SpawnLoopFx(look, Target->Owner(), 0, kShieldSortingOffset));
    } else if (Target->Owner().IsActive()) {
        FxBoard::Ins()->SpawnFx(FxSetting::Ins()->TankShieldBreak, Target->Owner().Position(), 0, {},
                                kShieldSortingOffset);
    }
}

void FitToEnemy::LateUpdate() {
    const Ref<EnemyModel> model = GetComponentInParent<EnemyModel>();
    if (model && !model->Colliders.empty()) {
        const Rect body = model->Colliders.front()->Bounds();
        // Half the longer side serves as the radius: bounds of 3 by 2 give a scale of 1.5. Setting
        // the world scale and rotation every frame overrides what the parent passes down.
        Owner().SetWorldScale(Vec3(std::max(body.Width(), body.Height()) / 2));
        Owner().SetRotation(kNoRotation);
    }
}

}  // namespace fendrake::Volleron
