#pragma once

#include "battle/behaviours/buffs/buff_data_setting.h"
#include "battle/core/game_enums.h"
#include "battle/core/tables/weight_data_setting.h"

namespace fendrake::Volleron {

struct BuffPoolData : WeightData<BuffDataSetting> {
    static void Describe(Type<BuffPoolData>& type);
};

/// The pools that a battle's buffs are drawn from.
class BuffSetting : public WeightDataSetting<BuffSetting> {
public:
    static void Describe(Type<BuffSetting>& type);

    using WeightedDraw::GetData;
    /// One for an enemy to drop.
    Ref<BuffDataSetting> GetData(GameMode mode, bool remove) {
        return GetData(mode == GameMode::Endless ? EndlessBuffPool : LevelBuffPool, remove);
    }
    Ref<BuffDataSetting> GetBossData() { return GetData(BossBuffPool, true); }

    /// Given on top of the others when a battle is started over.
    Ref<BuffDataSetting> reStartBuff;
    std::vector<BuffPoolData> EndlessSelectBuffPool;
    std::vector<BuffPoolData> EndlessBuffPool;
    /// Both for the slot machine and for drops.
    std::vector<BuffPoolData> LevelBuffPool;
    std::vector<BuffPoolData> BossBuffPool;
};

}  // namespace fendrake::Volleron
