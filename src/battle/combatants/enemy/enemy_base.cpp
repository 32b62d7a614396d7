/*
 * Puts an enemy together and starts it off. The root registers the parts that a ball or a boss is
 * made of, looks up a ball's movement figures by its level, and throws a new ball into the field.
 */
#include "battle/combatants/enemy/enemy_base.h"

#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/settings/battle_settings.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {

const EnemyMoveParam& EnemyBase::MoveParam() const {
    return PhysicSetting::Ins()->OfLevel(GetEnemyData()->Level());
}

void EnemyBase::Launch(Vec2 position, Vec2 velocity) {
    // One that is shot while it glides in through the wall must not leave its halves outside.
    const float reach = Zanvo::ScreenSpace::WorldSpaceRightX() - Model->Colliders.at(0)->Bounds().Width() / 2;
    // Only x is held: with the edge at 10 and a collider 2 wide, 12 becomes 9.
    Owner().SetPosition({Clamp(position.x, -reach, reach), position.y, Model->ZIndex});
    Move->Velocity = {velocity, 0};
}

void EnemyBase::RegisterAllCompoments() {
    RegisterParts<EnemyModel, EnemyHealth, EnemyAttack, EnemyMove, EnemyControl, EnemyBuff, EnemyProp, EnemyFx,
                  EnemySound, EnemyBehaviour, EnemyStates>();
}

void BossBase::RegisterAllCompoments() {
    RegisterParts<BossModel, BossHealth, EnemyAttack, BossMove, EnemyControl, EnemyBuff, EnemyProp, EnemyFx, EnemySound,
                  EnemyBehaviour, BossState>();
}

void EnemyBehaviour::OnInited() {
    EnemyData& data = *GetEnemyData();
    // The usual tree is written into the data itself, so whoever reads the data later finds it
    // there. A boss without one keeps the tree already set on this part.
    if (!data.Behavior && data.EnemyType == EnemyType::Normal) {
        data.Behavior = GeneralSetting::Ins()->NormalEnemyBehaviour;
    }
    BehaviorAsset = data.Behavior ? data.Behavior : BehaviorAsset;
    CharacterBehaviour::OnInited();
}

}  // namespace fendrake::Volleron
