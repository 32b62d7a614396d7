/*
 * Carries an enemy from its first hit point to its loot. Hit lowers Hp and, once that is used up,
 * calls Die, which splits a ball that may split and then has DieNoSplit take it off the field.
 * Despawn comes last and drops the coins and buffs. The flag onField holds this together: Init
 * sets it, and the first death or a disable clears it, so that one life pays out once.
 */
#include "battle/combatants/enemy/enemy_health.h"

#include "app/config/test_setting.h"
#include "app/events/task_event.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/behaviours/items/pickups.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/core/battle_pools.h"
#include "battle/core/effects/fx_board.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/core/settings/asset_data.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/platform/device.h"
#include "framework/core/maths/rand_util.h"

namespace fendrake::Volleron {

namespace {

using Zanvo::RandUtil::RandFloat;

constexpr float kCoinForce = 200;
constexpr float kBuffForce = 100;

}  // namespace

void EnemyHealth::Describe(Type<EnemyHealth>& type) {
    type.Extends<CharacterHealth>().Field("DieShakeArgs", &EnemyHealth::DieShakeArgs);
    type.Field("DieShakeDuration", &EnemyHealth::DieShakeDuration);
}

void EnemyHealth::Init() {
    CharacterHealth::Init();
    // Data without hit points still gives 1, so a new enemy never starts out dead.
    Hp = std::max(Data->Hp, 1);
    HpMax = Hp;
    Level = GetEnemyData()->Level();
    IsInvincible = false;
    DieWhenFallToGround = false;
    HitedFxIntervialTime = GeneralSetting::Ins()->EnemyHitedFxIntervialTime;
    HitedFxIntervialNumber = GeneralSetting::Ins()->EnemyHitedFxIntervialNumber;
    onField = true;
    // Comes last, because a ball's label and hue are worked out from the Hp set above.
    Model->SetRender();
}

void EnemyHealth::OnDisable() {
    onField = false;
    Hp = 0;
}

// On a boss level the balls around the boss do not count, except in endless mode. Everywhere else
// each enemy does.
bool EnemyHealth::CountsForScore() const {
    const GameModeBase& game = *GameModeBase::Ins();
    return IsBoss() || !game.LevelData->IsBossLevel() || game.Mode == GameMode::Endless;
}

void EnemyHealth::Hit(const DamageInfo& damage) {
    if (IsInvincible || IsDie() || TestSetting::Ins()->NoDamage || !Equals(*damage.Target)) {
        return;
    }
    Hp -= damage.Value;
    OnHited(damage);
    if (IsDie()) {
        Die();
    } else {
        Model->SetRender();
    }
    if (CountsForScore()) {
        // The whole value is passed on, even beyond what was left: a hit of 10 on a ball with 3
        // reports 10.
        GameModeBase::Ins()->Status->CountDamage(damage.Value);
    }
    Dispatch(GameEvent::RefreshProgressBar, false);
    ShowHit(damage);
}

void EnemyHealth::ShowHit(const DamageInfo& damage) {
    // Whichever limit is reached first shows the effect and restarts both. With a limit of 5 hits,
    // the fifth shows it however quickly it came.
    if (++hitsSinceFx >= HitedFxIntervialNumber || Time::RealElapsed() - lastHitFxTime >= HitedFxIntervialTime) {
        lastHitFxTime = Time::RealElapsed();
        hitsSinceFx = 0;
        FxBoard::Ins()->SpawnFx(damage.HitFx, damage.HitPosition, Owner().EulerAngles().z);
    }
}

void EnemyHealth::Restore(const RestoreInfo& restore) {
    if (IsDie() || !Equals(*restore.Target)) {
        return;
    }
    Hp += restore.Value;
    HpMax += restore.IncreaseHpMax;
    if (CountsForScore()) {
        GameModeBase::Ins()->Status->CountRestore(restore.Value);
    }
    Model->SetRender();
}

void EnemyHealth::Die() {
    if (!onField) {
        return;
    }
    // The event and the split must come before DieNoSplit, which clears onField and gives the
    // object back to the pool.
    Dispatch(IsBoss() ? TaskEvent::KillFeatureEnemy : TaskEvent::KillNormalEnemy);
    if (Level > 1 && GetEnemyData()->AllowSplit) {
        Split();
    }
    DieNoSplit();
    // By now DieNoSplit has already asked for the usual shake, so this one follows it.
    if (DieShakeArgs) {
        VolleronScene::Ins()->CameraShake(*DieShakeArgs, DieShakeDuration);
    }
}

void EnemyHealth::DieNoSplit() {
    // The flag falls before the listeners of OnDie run, so one that calls back into a death
    // returns at once.
    if (!std::exchange(onField, false)) {
        return;
    }
    Hp = 0;
    Buff->RemoveAll();
    OnDie(*Base);
    VolleronScene::Ins()->OnEnemyDeSpawn(*AsEnemy());
    Despawn();
    VolleronScene::Ins()->CameraShake(GeneralSetting::Ins()->ContactShakeArgs, GeneralSetting::Ins()->ShakeTime);
}

void EnemyHealth::Split() {
    const EnemyData& whole = *GetEnemyData();
    for (const float side : {-1.0f, 1.0f}) {
        const auto half = std::make_shared<EnemyData>();
        half->SetLevel(Level - 1);
        // Half of the full hit points, not of what is left, rounded down: a ball of 9 gives two of
        // 4, and a ball of 1 gives two of 1. The parent's DropBuffs are not handed on here; they
        // fall from the parent.
        half->Hp = std::max(HpMax / 2, 1);
        half->SkinName = whole.SkinName;
        half->Avatar = whole.Avatar;
        half->EnableChangeColor = whole.EnableChangeColor;
        half->AllowSplit = whole.AllowSplit;
        half->InheritFeature = whole.InheritFeature;
        // Pieces of a ball that a behaviour spawned keep that mark through every further split.
        half->SpawnType =
            whole.SpawnType == EnemySpawnType::BehaviourSpawn ? whole.SpawnType : EnemySpawnType::EnemySplit;
        if (whole.InheritFeature) {
            // Copies the pointers only, so both halves share the parent's feature objects.
            half->Features = whole.Features;
        }
        // One half goes up to the left, the other up to the right, with the force set for the
        // parent's level, not their own.
        VolleronScene::Ins()->SpawnEnemy(half)->Launch(
            Owner().Position(), Normalized(Vec2(side, 1)) * AsEnemy()->MoveParam().SpawnSplitForce);
    }
}

void EnemyHealth::Despawn() {
    VolleronScene& field = *VolleronScene::Ins();
    // The lines below still read the owner's position and the enemy's data, so the pool must keep
    // the object rather than destroy it here.
    GamePool.Despawn(Owner());
    FxBoard::Ins()->SpawnFx(FxSetting::Ins()->EnemyDespawn->Get(*this), Owner().Position());
    AudioManager::PlayClip(AudioManager::Clip::目标爆炸);
    Haptics::Play(Haptics::Pattern::LightImpact);

    // Must come before the test below, or this enemy would itself keep the list from being empty.
    // The last enemy is one that leaves none on the field and none waiting in EnemyDataList.
    std::erase(field.EnemyList, Base);
    DropCoins(field.EnemyList.empty() && GameModeBase::Ins()->Status->EnemyDataList.empty());
    DropBuffs();
}

void EnemyHealth::DropCoins(bool isLast) const {
    const auto drop = [this](Vec2 force, float worth) {
        ItemBase::Drop<ItemGold>("Item/Item_Collect_Gold", Owner().Position(), force).GoldModulus = worth;
        ++GameModeBase::Ins()->Status->DropGold;
    };
    if (isLast) {
        const GeneralSetting& setting = *GeneralSetting::Ins();
        for (int coin = 0; coin < setting.GoldCount; ++coin) {
            // Spreads the coins evenly around a circle: 8 of them lie 45 degrees apart, from -180
            // to 135. With a count of 0 the loop never runs, so nothing is divided by it.
            const int degrees = 360 / setting.GoldCount * (coin - setting.GoldCount / 2);
            drop(FromEuler({0, 0, degrees}) * Vec3(-kCoinForce, 0, 0), setting.GoldModulus);
        }
    } else if (GameModeBase::Ins()->IsGoldTime) {
        drop({RandFloat(-kCoinForce, kCoinForce), 0}, 1);
        drop({RandFloat(-kCoinForce, kCoinForce), 0}, 1);
    } else {
        drop({}, 1);
    }
}

void EnemyHealth::DropBuffs() const {
    for (const Ref<BuffDataSetting>& buff : GetEnemyData()->DropBuffs) {
        const Vec2 force{RandFloat(-kBuffForce, kBuffForce), 0};
        ItemBase::Drop<ItemBuff>("Item/Item_Collect_Buff", Owner().Position(), force).SetData(buff);
    }
}

void BossHealth::Die() {
    if (!IsOnField()) {
        return;
    }
    // A copy, because each death erases its ball from EnemyList. The balls go before the boss, so
    // that they no longer stand in the way of its being the last enemy, with the larger drop of
    // coins.
    const std::vector<Ref<EnemyBase>> enemies = VolleronScene::Ins()->EnemyList;
    for (const Ref<EnemyBase>& enemy : enemies | std::views::reverse) {
        if (!enemy->IsBoss()) {
            enemy->Health->DieNoSplit();
        }
    }
    FxBoard::Ins()->SpawnFx(FxSetting::Ins()->BossDeath, Owner().Position());
    EnemyHealth::Die();
}

}  // namespace fendrake::Volleron
