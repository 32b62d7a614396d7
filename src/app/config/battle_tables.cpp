/*
 * Binds the column names of the battle tables to struct fields, so that ConfigBase::Init can fill
 * rows from a CSV header. Extends<IConfig>() brings in the shared id column. The order of the
 * Field calls does not matter to Init, which follows the header's order.
 */
#include "app/config/battle_tables.h"

namespace fendrake {
inline namespace GameConfig {

void LevelInfo::Describe(Type<LevelInfo>& type) {
    type.Extends<IConfig>().Field("Count", &LevelInfo::Count).Field("BallMaxHp", &LevelInfo::BallMaxHp);
    type.Field("EnemyCount", &LevelInfo::EnemyCount).Field("LvCannon", &LevelInfo::LvCannon);
    type.Field("IsSelectBuff", &LevelInfo::IsSelectBuff).Field("CoinCoe", &LevelInfo::CoinCoe);
}

void Level::Describe(Type<Level>& type) {
    type.Extends<IConfig>().Field("EnemyData", &Level::EnemyData).Field("EnemyFeature", &Level::EnemyFeature);
    // The quoted spelling has to agree with the table's header, since Init fails on a column it
    // cannot find.
    type.Field("EnmeyExistNumLimited", &Level::EnmeyExistNumLimited);
}

void BallSize::Describe(Type<BallSize>& type) {
    type.Extends<IConfig>().Field("size", &BallSize::size).Field("weight", &BallSize::weight);
}

// The member called Type hides the template's name here, hence engine::Type.
void PropValue::Describe(engine::Type<PropValue>& type) {
    type.Extends<IConfig>().Field("Type", &PropValue::Type).Field("Level", &PropValue::Level);
    type.Field("UnLockLevel", &PropValue::UnLockLevel).Field("seconds", &PropValue::seconds);
    type.Field("name", &PropValue::name).Field("des", &PropValue::des).Field("name_key", &PropValue::name_key);
    type.Field("des_key", &PropValue::des_key).Field("DiamondUp", &PropValue::DiamondUp);
    type.Field("VedioUp", &PropValue::VedioUp);
}

}  // namespace GameConfig
}  // namespace fendrake
