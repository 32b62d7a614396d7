/*
 * Turns a buff held by the tank into something that reaches the whole field. The damage buff hits
 * each enemy once as it is enabled. The freezing buffs put a debuff on the enemies present and,
 * through the spawn event, on those that arrive later, until disabling unsubscribes and takes it
 * off again. The bullet skill adds timed strikes to the freezing and keeps the tank's weapons
 * disabled meanwhile.
 */
#include "battle/behaviours/buffs/screen_buffs.h"

#include "app/events/events.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/battle_settings.h"
#include "framework/core/scene/scene_object_extension.h"

namespace fendrake::Volleron {
namespace {

constexpr float kUsualOpeningSeconds = 1;

/// Visits those on the field now, whatever dies or splits on the way.
void ForEachEnemy(const Delegate<void(EnemyBase&)>& visit) {
    const Ref<VolleronScene> field = VolleronScene::Ins();
    if (!field) {
        return;
    }
    // Walks a copy of handles, because a visit can change EnemyList; a handle whose enemy is gone
    // tests false and is skipped.
    for (const auto& enemy : std::vector<Spawned<EnemyBase>>(field->EnemyList.begin(), field->EnemyList.end())) {
        if (enemy) {
            visit(*enemy);
        }
    }
}

void PlayOverField(Ref<SceneObject> effect) {
    FxBoard::Ins()->SpawnFx(effect, FxBoard::Ins()->Owner().Position());
}

}  // namespace

void BuffFullScreenDamage::EnableImpl() {
    ForEachEnemy([this](EnemyBase& enemy) {
        const float share = enemy.IsBoss() ? BossDamage() : NormalDamage();
        // The share is of the health left, not of the maximum, and costs at least 1: a quarter of
        // 50 takes 12, a quarter of 3 takes 1.
        enemy.Health->Hit({Promoter, enemy, std::max(Truncate(share * static_cast<float>(enemy.Health->Hp)), 1)});
    });
    Dispatch(GameEvent::RefreshProgressBar, false);
    PlayOverField(Setting->AssetAt<SceneObject>(0));
}

void FieldFreezingBuff::EnableImpl() {
    VolleronScene::Ins()->OnEnemySpawn += {this, &FieldFreezingBuff::AllBallFrozen};
    ForEachEnemy({this, &FieldFreezingBuff::AllBallFrozen});
}

void FieldFreezingBuff::DisableSelfImpl() {
    // The field may be gone by now, in which case there is nothing to unsubscribe from.
    if (const Ref<VolleronScene> field = VolleronScene::Ins()) {
        field->OnEnemySpawn.RemoveAll(*this);
    }
    if (const Ref<BuffDataSetting> debuff = FrozenBuff()) {
        ForEachEnemy([debuff](EnemyBase& enemy) { enemy.Buff->RemoveBuff(debuff->Key); });
    }
}

void FieldFreezingBuff::AllBallFrozen(EnemyBase& enemy) const {
    enemy.Buff->AddBuff(FrozenBuff());
}

void BuffFullScreenFrozen::EnableImpl() {
    frost.Hold(FxBoard::Ins()->SpawnLoopFx(FrozenFx(), FxBoard::Ins()->Owner()));
    FieldFreezingBuff::EnableImpl();
}

void BuffFullScreenFrozen::DisableSelfImpl() {
    FieldFreezingBuff::DisableSelfImpl();
    frost.Release();
}

void BuffNormalBulletSkill::EnableImpl() {
    Target->Attack->AttackEnd();
    Target->Attack->DisableAllWeapon(true);
    FieldFreezingBuff::EnableImpl();
    const Ref<SceneObject> opening = Setting->AssetAt<SceneObject>(0);
    PlayOverField(opening);
    untilStrike = opening ? Zanvo::GetParticleTime(*opening) : kUsualOpeningSeconds;
}

void BuffNormalBulletSkill::UpdateImpl() {
    untilStrike -= Time::Delta();
    if (untilStrike > 0 || _nowCount >= DamageCount()) {
        return;
    }
    // Adding the interval, rather than setting it, carries a late frame over: 0.1 seconds late
    // with an interval of 0.5 leaves 0.4 to the next strike. A frame strikes once at most.
    untilStrike += DamageTime();
    ++_nowCount;
    // Rounded up, so 1.5 times a power of 5 deals 8.
    const int damage = CeilToInt(Damage() * static_cast<float>(Target->Attack->Power()));
    ForEachEnemy([&](EnemyBase& enemy) { enemy.Health->Hit({Promoter, enemy, damage}); });
}

void BuffNormalBulletSkill::DisableSelfImpl() {
    // The weapons are enabled again before the attack is restarted.
    Target->Attack->DisableAllWeapon(false);
    // Taken off as the field closes, it leaves the guns silent: a beam started then would have no field to live on.
    if (Target->Owner().IsActive()) {
        Target->Attack->AttackStart();
    }
    FieldFreezingBuff::DisableSelfImpl();
}

}  // namespace fendrake::Volleron
