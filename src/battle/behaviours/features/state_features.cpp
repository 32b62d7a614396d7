/*
 * Applies a lasting change to enemies when a feature starts and takes it back when it finishes.
 * The start changes those already on the field and subscribes to the field's events, so that later
 * arrivals are changed and leavers recovered. Subclasses widen the change by overriding Change and
 * Recover, which have to stay a matching pair; the fading one adds a routine per enemy and keeps
 * its handle to stop it later. Damage reduction stands apart and simply sets a value on its own
 * enemy's health.
 */
#include "battle/behaviours/features/state_features.h"

#include "battle/behaviours/buffs/buff_data_setting.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/parts/character_health.h"
#include "battle/combatants/parts/character_model.h"
#include "battle/combatants/parts/character_parts.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/asset_data.h"

namespace fendrake::Volleron {

namespace {

void SetOpacity(const EnemyBase& enemy, float alpha) {
    enemy.Model->Material->SetAlpha(alpha);
    enemy.Model->Material->SetTextAlpha(alpha);
}

}  // namespace

void ChangeStateFeature::Describe(engine::Type<ChangeStateFeature>& type) {
    using Self = ChangeStateFeature;
    type.Extends<FeatureBase>().Field("ChangeOther", &Self::ChangeOther).Field("ChangeSelf", &Self::ChangeSelf);
    type.Field("ChangeWithBuff", &Self::ChangeWithBuff).Field("Buff", &Self::Buff).Field("SelfFx", &Self::SelfFx);
}

std::vector<Ref<EnemyBase>> ChangeStateFeature::OthersFromLast() const {
    // A copy, so the callers' loops do not depend on the field's list staying as it is while they
    // change enemies.
    std::vector<Ref<EnemyBase>> others(VolleronScene::Ins()->EnemyList.rbegin(),
                                       VolleronScene::Ins()->EnemyList.rend());
    std::erase_if(others, [this](const Ref<EnemyBase>& enemy) { return enemy->Equals(*Enemy); });
    return others;
}

void ChangeStateFeature::OnStartImpl() {
    if (SelfFx) {
        _fxObj.Hold(Enemy->Fx->SpawnLoopFx(SelfFx->Get(*Enemy)));
    }
    if (ChangeSelf) {
        Change(*Enemy);
    }
    if (ChangeOther) {
        VolleronScene::Ins()->OnEnemySpawn += {this, &ChangeStateFeature::ChangeOtherOne};
        VolleronScene::Ins()->OnEnemyDeSpawn += {this, &ChangeStateFeature::RecoverOtherOne};
        for (const Ref<EnemyBase>& enemy : OthersFromLast()) {
            Change(*enemy);
        }
    }
}

void ChangeStateFeature::OnFinishImpl() {
    _fxObj.Release();
    if (ChangeSelf) {
        Recover(*Enemy);
    }
    // The field may already be gone when a feature finishes; then there is nobody left to recover
    // and nothing to unsubscribe from.
    const Ref<VolleronScene> field = VolleronScene::Ins();
    if (ChangeOther && field) {
        field->OnEnemySpawn.RemoveAll(*this);
        field->OnEnemyDeSpawn.RemoveAll(*this);
        for (const Ref<EnemyBase>& enemy : OthersFromLast()) {
            Recover(*enemy);
        }
    }
}

void ChangeStateFeature::ChangeOtherOne(EnemyBase& enemy) {
    if (!enemy.Equals(*Enemy)) {
        Change(enemy);
    }
}

void ChangeStateFeature::RecoverOtherOne(EnemyBase& enemy) {
    if (!enemy.Equals(*Enemy)) {
        Recover(enemy);
    }
}

void ChangeStateFeature::Change(EnemyBase& enemy) {
    if (ChangeWithBuff) {
        enemy.Buff->AddBuff(Buff);
    }
}

void ChangeStateFeature::Recover(EnemyBase& enemy) {
    if (ChangeWithBuff) {
        // The buff is added as an asset but removed by its key.
        enemy.Buff->RemoveBuff(Buff->Key);
    }
}

void TransparentFeature::Describe(engine::Type<TransparentFeature>& type) {
    using Self = TransparentFeature;
    type.Extends<ChangeStateFeature>().Field("Mode", &Self::Mode).Field("AlphaMin", &Self::AlphaMin);
    type.Field("AlphaMax", &Self::AlphaMax).Field("SolidTime", &Self::SolidTime);
    type.Field("TransparentTime", &Self::TransparentTime).Field("GradientTime", &Self::GradientTime);
    type.Field("HeightMin", &Self::HeightMin).Field("HeightMax", &Self::HeightMax);
}

void TransparentFeature::OnStartImpl() {
    // Must come before the base start, which calls Change and so fills this list. Cleared
    // afterwards, the new fades would lose their handles and Recover could not stop them.
    _animaDic.clear();
    ChangeStateFeature::OnStartImpl();
}

void TransparentFeature::Change(EnemyBase& enemy) {
    ChangeStateFeature::Change(enemy);
    // The routine runs on the enemy being faded, not on the feature's own, so the handle is stored
    // with that enemy for Recover to find.
    _animaDic.push_back(
        {enemy, enemy.StartRoutine(Mode == TransparentMode::Height ? FadeByHeight(enemy) : Flicker(enemy))});
}

void TransparentFeature::Recover(EnemyBase& enemy) {
    ChangeStateFeature::Recover(enemy);
    const auto found = std::ranges::find(_animaDic, Ref<EnemyBase>(enemy), &TransparentAnimation::Enemy);
    if (found != _animaDic.end()) {
        // Stopped before the opacity goes back to 1, or the fade would overwrite it on its next
        // frame. An enemy without an entry keeps its opacity.
        found->routine.Stop();
        _animaDic.erase(found);
        SetOpacity(enemy, 1);
    }
}

Routine TransparentFeature::Fade(Ref<EnemyBase> enemy, float from, float to) const {
    // Going from 1 to 0.2 with a GradientTime of 2, the opacity is 0.8 after half a second. A
    // GradientTime of 0 skips the loop, and with it the division, and lands on the final value at
    // once.
    for (float time = 0; time < GradientTime; time += Time::Delta()) {
        SetOpacity(*enemy, Lerp(from, to, time / GradientTime));
        co_await NextFrame{};
    }
    SetOpacity(*enemy, to);
}

// One round takes about twice GradientTime plus both holds: 0.5, 2 and 3 seconds make 6.
Routine TransparentFeature::Flicker(Ref<EnemyBase> enemy) const {
    while (true) {
        co_await Fade(enemy, AlphaMax, AlphaMin);
        co_await Seconds{TransparentTime};
        co_await Fade(enemy, AlphaMin, AlphaMax);
        co_await Seconds{SolidTime};
    }
}

Routine TransparentFeature::FadeByHeight(Ref<EnemyBase> enemy) const {
    co_await Fade(enemy, AlphaMax, AlphaMin);
    while (true) {
        // With heights 0 to 4 and opacities 0.2 to 1, a ball at height 1 is a quarter of the way
        // up and gets 0.4.
        SetOpacity(*enemy, Lerp(AlphaMin, AlphaMax, InverseLerp(HeightMin, HeightMax, enemy->Owner().Position().y)));
        co_await NextFrame{};
    }
}

void ReduceDamageFeature::Describe(engine::Type<ReduceDamageFeature>& type) {
    type.Extends<FeatureBase>().Field("Value", &ReduceDamageFeature::Value);
}

void ReduceDamageFeature::OnStartImpl() {
    // Sets the share outright rather than adding to what the health already holds.
    Enemy->Health->ReduceDamageValue = Value;
}

void ReduceDamageFeature::OnFinishImpl() {
    Enemy->Health->ReduceDamageValue = 0;
}

}  // namespace fendrake::Volleron
