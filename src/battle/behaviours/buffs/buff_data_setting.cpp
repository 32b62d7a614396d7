/*
 * Describes a buff's authored data and builds its level variants on demand. AtLevel finds the
 * table row, clones the asset once for that row and keeps the clone, so later calls share it.
 */
#include "battle/behaviours/buffs/buff_data_setting.h"

#include "engine/assets/resources.h"
#include "engine/reflect/cloner.h"

namespace fendrake::Volleron {

void BuffLevelSetting::Describe(Type<BuffLevelSetting>& type) {
    DescribeParameters(type);
    type.Field("AssetPath", &BuffLevelSetting::AssetPath);
}

void BuffDataSetting::Describe(engine::Type<BuffDataSetting>& type) {
    using Self = BuffDataSetting;
    DescribeParameters(type);
    type.Extends<MultiLevelSetting>().Field("Key", &Self::Key).Field("Name", &Self::Name).Field("Icon", &Self::Icon);
    type.Field("Visable", &Self::Visable).Field("Description", &Self::Description).Field("Level", &Self::Level);
    type.Field("Type", &Self::Type).Field("Mode", &Self::Mode).Field("Group", &Self::Group);
    type.Field("Range", &Self::Range).Field("OverlayValue", &Self::OverlayValue);
    type.Field("OverlayDuration", &Self::OverlayDuration).Field("OverlayLimit", &Self::OverlayLimit);
    type.Field("Curve", &Self::Curve).Field("Assets", &Self::Assets).Field("Effect", &Self::Effect);
    type.Field("Remarks", &Self::Remarks);
}

Ref<BuffDataSetting> BuffDataSetting::AtLevel(int level) {
    const LevelSetting* row = GetLevelSetting(level);
    if (!row) {
        return this;
    }
    // Keyed by the row's address, so the rows must not move once a copy exists. A first lookup
    // inserts an empty pointer, which the branch below fills.
    std::shared_ptr<BuffDataSetting>& copy = levels[row];
    if (!copy) {
        copy = CloneData(*this);
        // Overwrites just the numbers; key, mode and stacking rules stay those of the asset.
        static_cast<BuffParameters&>(*copy) = *row;
        if (const Ref<Object> replacement = Resources::Load<Object>(row->AssetPath)) {
            copy->Assets = {replacement};
        }
    }
    return *copy;
}

}  // namespace fendrake::Volleron
