/*
 * Settles what a hit or a heal amounts to against the target's current Hp, before any hit points
 * change.
 */
#include "battle/combatants/parts/character_health.h"

namespace fendrake::Volleron {

DamageInfo::DamageInfo(Ref<CharacterBase> producer, CharacterBase& target, int value, Ref<SceneObject> hitFx,
                       Vec3 hitPosition)
    : InfoBase{producer, target}, HitFx(hitFx), HitPosition(hitPosition) {
    const int reduced = Truncate(static_cast<float>(value) * (1 - target.Health->ReduceDamageValue));
    // A live target loses at least 1, even at full reduction.
    Value = std::min(std::max(reduced, 1), target.Health->Hp);
}

RestoreInfo::RestoreInfo(Ref<CharacterBase> producer, CharacterBase& target, int value, bool allowOverRange)
    : InfoBase{producer, target}, Value(value), AllowOverRange(allowOverRange) {
    const int room = target.Health->HpMax - target.Health->Hp;
    // At 90 of 100, healing 30 is cut to 10, or with allowOverRange stays 30 and raises the
    // maximum by 20.
    if (value > room) {
        Value = allowOverRange ? std::min(value, std::numeric_limits<int>::max() - target.Health->Hp) : room;
        IncreaseHpMax = Value - room;
    }
}

}  // namespace fendrake::Volleron
