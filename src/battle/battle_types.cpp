/*
 * Enters the battle's classes into a type registry through a single call. The lists run from
 * settings and scene components through combatants, bullets and items to enemy tasks, features and
 * conditions, and the buff kinds are left to RegisterBuffKinds. The registry is filled in place;
 * nothing is returned or kept here.
 */
#include "battle/battle_types.h"

#include "battle/behaviours/buffs/buff_setting.h"
#include "battle/behaviours/buffs/buff_types.h"
#include "battle/behaviours/features/chain_style_feature.h"
#include "battle/behaviours/features/change_size_feature.h"
#include "battle/behaviours/features/dropping_features.h"
#include "battle/behaviours/features/line_features.h"
#include "battle/behaviours/features/state_features.h"
#include "battle/behaviours/items/hazards.h"
#include "battle/behaviours/items/pickups.h"
#include "battle/behaviours/tasks/enemy_actions.h"
#include "battle/behaviours/tasks/enemy_conditions.h"
#include "battle/behaviours/tasks/line_manager.h"
#include "battle/behaviours/tasks/rush_action.h"
#include "battle/combatants/bullets/bullet_cartridges.h"
#include "battle/combatants/bullets/bullet_laser.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/tank/tank_preview_scene.h"
#include "battle/combatants/tank/thruster_auto_switch.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/field/game_scene.h"
#include "battle/core/field/revolution.h"
#include "battle/core/field/touch_board.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/asset_data.h"
#include "battle/core/settings/chapter_setting.h"
#include "engine/reflect/type_registry.h"

namespace fendrake::Volleron {

// A class joins by being named in one of these lists, with its definition reachable through the
// includes above. One that is named neither here nor in RegisterBuffKinds is not registered by
// this call.
void RegisterBattleTypes(TypeRegistry& registry) {
    registry.Add<GeneralSetting, FxSetting, LayerSetting, AnimaSetting, PropSetting, LineSetting, PhysicSetting>();
    registry.Add<TankSetting, BulletSetting, ChapterSetting, LevelSetting, DynamicDifficultySetting, AssetData>();
    // BuffDataSetting is the authored asset from which BuffBase::Init copies a running buff's
    // numbers.
    registry.Add<BuffSetting, BuffDataSetting, FeatureSetting, FeatureEnemyData>();
    // Revolution is entered under an explicit name, so a lookup by name has to ask for
    // "BattleRevolution"; the classes given to Add carry no name argument.
    registry.Add<VolleronScene, GameScene, TouchBoard, FxBoard, TankPreviewScene>().AddAs<Revolution>(
        "BattleRevolution");

    registry.Add<CharacterProjector, EnemyBase, EnemyModel, EnemyHealth, EnemyAttack, EnemyBehaviour, EnemyStates>();
    registry.Add<BossBase, BossModel, BossHealth, BossState>();
    registry.Add<TankBase, TankModel, TankAttack, TankBehaviour, TankStates, ThrusterAutoSwitch>();
    registry.Add<BulletNormal, BulletSpread, BulletMissile, BulletRebound, BulletLaser, BulletMove, BulletData>();
    registry.Add<BulletMoveSetting, BulletEffectSetting, BulletLaserSetting, ItemGold, ItemBuff, LineManager>();

    registry.Add<RandomWeiightSelector, ParallelWeight, RepeaterWeight, SequenceWeight>();
    registry.Add<IdleAction, BirthAction, NromalEnemyMoveAction, AttackAction, MoveAction, RushAction>();
    registry.Add<TeleportAction, SwitchAnimatorAction, SpawnEnemyAction, FeatureAction>();
    registry.Add<ChainStyleFeature, ChangeSizeFeature, ChangeStateFeature, TransparentFeature, ReduceDamageFeature>();
    registry.Add<IcewallFeature, MeteoriteFeature, TrackFeature, AddHpFeature, ItemIce, ItemBullet>();
    registry.Add<HpCondition, EnemyCountCondition, FeatureCondition, BuffCondition>();
    // A new BuffType needs its class registered as "Buff" plus the enum name, such as BuffZoomOut
    // for ZoomOut.
    RegisterBuffKinds(registry);
}

}  // namespace fendrake::Volleron
