/*
 * Binds the weighted pool entries and the buff pools to named fields through reflection; the names
 * stand apart from the members, as with the entry's data member, which is bound under the name
 * Buff.
 */
#include "battle/behaviours/buffs/buff_setting.h"

namespace fendrake::Volleron {

void BuffPoolData::Describe(Type<BuffPoolData>& type) {
    type.Field("Buff", &BuffPoolData::data).Field("Weight", &BuffPoolData::Weight).Field("Count", &BuffPoolData::Count);
}

void BuffSetting::Describe(Type<BuffSetting>& type) {
    using Self = BuffSetting;
    type.Extends<Asset>().Field("CalcCount", &Self::CalcCount).Field("reStartBuff", &Self::reStartBuff);
    type.Field("EndlessSelectBuffPool", &Self::EndlessSelectBuffPool).Field("EndlessBuffPool", &Self::EndlessBuffPool);
    type.Field("LevelBuffPool", &Self::LevelBuffPool).Field("BossBuffPool", &Self::BossBuffPool);
}

}  // namespace fendrake::Volleron
