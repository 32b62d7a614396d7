#pragma once

#include "battle/core/tables/csv_table.h"
#include "engine/assets/asset.h"

namespace fendrake::Volleron {

/// An asset with a table of one T for each of its levels.
template <class T>
class MultiLevelSetting : public Asset {
public:
    static void Describe(engine::Type<MultiLevelSetting>& type) {
        type.template Extends<Asset>().Field("LevelSettingAsset", &MultiLevelSetting::LevelSettingAsset);
    }

    const LevelDatas<T>& LoadData() const {
        return settings ? *settings : settings.emplace(LevelSettingAsset ? LevelSettingAsset->text : "");
    }
    /// Levels count from 1 and stop at the last row. Null without a table, or with an empty one.
    const T* GetLevelSetting(int level) const { return LoadData().AtLevel(level); }
    int MaxLevel() const { return static_cast<int>(LoadData().size()); }
    const T* MaxLevelSetting() const { return GetLevelSetting(MaxLevel()); }

    Ref<TextAsset> LevelSettingAsset;

private:
    mutable std::optional<LevelDatas<T>> settings;
};

}  // namespace fendrake::Volleron
