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
        BulletEffectCounter = BulletEffectCounter + 1 < BulletEffectRate ? BulletEffectCounter + 1 : 0;
        if (BulletEffectCounter >= BulletEffectNum) {
            return;
        }
    }
    if (Setting->Type != BulletEffectType::Repulse) {
        target.Buff->AddBuff(Setting->Assets.empty() ? nullptr : Setting->Assets.front().As<BuffDataSetting>());
    } else if (const Ref<EnemyMove> move = target.Move.As<EnemyMove>()) {
        move->Repulse(Setting->Value);
    }
}

BulletEffectBase* BulletEffect::AddEffect(Ref<BulletEffectSetting> setting) {
    if (!setting || setting->Type == BulletEffectType::None) {
        return nullptr;
    }
    const auto found = std::ranges::find(EffectList, setting->Type, [](const auto& one) { return one.Setting->Type; });
    BulletEffectBase& effect = found != EffectList.end() ? *found : EffectList.emplace_back(BulletEffectBase{setting});
    if (effect.Setting->Avatar && Bullet->Avatar) {
        Bullet->Avatar->sprite = effect.Setting->Avatar;
    }
    return &effect;
}

void BulletEffect::RemoveEffect(BulletEffectType type) {
    std::erase_if(EffectList, [type](const BulletEffectBase& effect) { return effect.Setting->Type == type; });
}

void BulletEffect::OnHitTarget(CharacterBase& target) {
    for (std::size_t index = 0; index < EffectList.size() && target.Health->IsAlive(); ++index) {
        EffectList[index].HitTarget(target, Bullet->EffectWorkType());
    }
}

void BulletEffect::OnDisable() {
    EffectList.clear();
    if (Bullet && Bullet->Avatar) {
        Bullet->Avatar->sprite = Bullet->OriginalAvatar;
    }
}

}  // namespace fendrake::Volleron
