/*
 * Gives a bullet's hits their extra results, a buff or a push. AddEffect has MakeEffect build the
 * class for a setting's type and keeps it in EffectList; OnHitTarget walks that list, and
 * HitTarget decides whether this hit counts before HitTargetImpl acts. Disabling the component
 * ends the round by emptying the list and putting the bullet's own sprite back.
 */
#include "battle/combatants/bullets/bullet_effect.h"

#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/bullets/bullet_base.h"
#include "battle/combatants/enemy/enemy_move.h"
#include "battle/combatants/parts/character_health.h"

namespace fendrake::Volleron {

void BulletEffectSetting::Describe(engine::Type<BulletEffectSetting>& type) {
    using Self = BulletEffectSetting;
    type.Extends<Asset>().Field("Type", &Self::Type).Field("Value", &Self::Value).Field("Param1", &Self::Param1);
    type.Field("Param2", &Self::Param2).Field("Param3", &Self::Param3).Field("Param4", &Self::Param4);
    type.Field("Avatar", &Self::Avatar).Field("Effect", &Self::Effect).Field("Assets", &Self::Assets);
    type.Field("Remarks", &Self::Remarks);
}

void BulletEffectBase::HitTarget(CharacterBase& target, BulletEffectWorkType workType) {
    if (workType == BulletEffectWorkType::Bullet) {
        // The counter steps before the test and wraps at the rate: for 2 out of 5 it reads 1, 2,
        // 3, 4, 0, so the first and fifth hits of a round have the effect. A rate of 0 or 1 holds
        // it at 0, and then any positive BulletEffectNum works on every hit.
        BulletEffectCounter = BulletEffectCounter + 1 < BulletEffectRate ? BulletEffectCounter + 1 : 0;
        if (BulletEffectCounter >= BulletEffectNum) {
            return;
        }
    }
    HitTargetImpl(target);
}

void DebuffingEffect::HitTargetImpl(CharacterBase& target) {
    target.Buff->AddBuff(Setting->Assets.empty() ? nullptr : Setting->Assets.front().As<BuffDataSetting>());
}

void BulletEffectRepulse::HitTargetImpl(CharacterBase& target) {
    // A target whose Move is not an EnemyMove is not pushed.
    if (const Ref<EnemyMove> move = target.Move.As<EnemyMove>()) {
        move->Repulse(Setting->Value);
    }
}

namespace {

std::unique_ptr<BulletEffectBase> MakeEffect(Ref<BulletEffectSetting> setting) {
    switch (setting->Type) {
        case BulletEffectType::Repulse:
            return std::make_unique<BulletEffectRepulse>(std::move(setting));
        case BulletEffectType::Fire:
            return std::make_unique<BulletEffectFire>(std::move(setting));
        case BulletEffectType::Electric:
            return std::make_unique<BulletEffectElectric>(std::move(setting));
        case BulletEffectType::Ice:
            return std::make_unique<BulletEffectIce>(std::move(setting));
        case BulletEffectType::None:
            break;
    }
    return nullptr;
}

}  // namespace

BulletEffectBase* BulletEffect::AddEffect(Ref<BulletEffectSetting> setting) {
    if (!setting) {
        return nullptr;
    }
    BulletEffectBase* effect = nullptr;
    if (const auto found = std::ranges::find(EffectList, setting->Type, &BulletEffectBase::Type);
        found != EffectList.end()) {
        // The effect already present keeps its first setting, so adding Repulse with 2 after
        // Repulse with 1 leaves 1 in force, and the first setting's sprite.
        effect = found->get();
    } else if (std::unique_ptr<BulletEffectBase> made = MakeEffect(setting)) {
        effect = EffectList.emplace_back(std::move(made)).get();
    } else {
        return nullptr;
    }
    if (effect->Setting->Avatar && Bullet->Avatar) {
        Bullet->Avatar->sprite = effect->Setting->Avatar;
    }
    return effect;
}

void BulletEffect::RemoveEffect(BulletEffectType type) {
    std::erase_if(EffectList, [type](const auto& effect) { return effect->Type() == type; });
}

void BulletEffect::OnHitTarget(CharacterBase& target) {
    // Life is checked before each effect, so once one of them kills the target, the rest are not
    // applied.
    for (std::size_t index = 0; index < EffectList.size() && target.Health->IsAlive(); ++index) {
        EffectList[index]->HitTarget(target, Bullet->EffectWorkType());
    }
}

void BulletEffect::OnDisable() {
    // This destroys the effects, so a pointer returned by AddEffect must not be kept beyond the
    // shot.
    EffectList.clear();
    if (Bullet && Bullet->Avatar) {
        Bullet->Avatar->sprite = Bullet->OriginalAvatar;
    }
}

}  // namespace fendrake::Volleron
