/*
 * Names the fields of the equipment assets for reflection, builds the catalogue by id, and reads a
 * prop's power from a table. EquipmentSetting::Init walks every bullet's offer and passes each
 * entry to Add, which sets its kind from the list it stands in. The costs and texts of each level
 * come from the CSV table that MultiLevelSetting loads.
 */
#include "battle/loadout/equipment.h"

#include "battle/behaviours/buffs/buff_data_setting.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace fendrake {

// These names are also the column headings of the level table. A heading that matches none of them
// is skipped without a log, and the field keeps its default.
void EquipmentLevel::Describe(Type<EquipmentLevel>& type) {
    using Row = EquipmentLevel;
    type.Field("DiamondCost", &Row::DiamondCost).Field("ADCost", &Row::ADCost);
    type.Field("Icon", &Row::Icon).Field("bg", &Row::bg);
    type.Field("propName1", &Row::propName1).Field("propValue1", &Row::propValue1).Field("difValue1", &Row::difValue1);
    type.Field("propName2", &Row::propName2).Field("propValue2", &Row::propValue2).Field("difValue2", &Row::difValue2);
    type.Field("UpgradeTime", &Row::UpgradeTime).Field("SubTime", &Row::SubTime).Field("SubDiamond", &Row::SubDiamond);
}

void Equipment::UnlockValue::Describe(Type<UnlockValue>& type) {
    type.Field("MergeLevel", &UnlockValue::MergeLevel).Field("GameLevelIndex", &UnlockValue::GameLevelIndex);
}

void Equipment::CostValue::Describe(Type<CostValue>& type) {
    type.Field("Diamond", &CostValue::Diamond).Field("Ads", &CostValue::Ads);
}

// The kind is not described here, because Add overwrites it when the catalogue is built.
void Equipment::Describe(Type<Equipment>& type) {
    type.Extends<MultiLevelSetting>().Field("ID", &Equipment::ID).Field("Name", &Equipment::Name);
    type.Field("Description", &Equipment::Description).Field("skillIcon", &Equipment::skillIcon);
    type.Field("video", &Equipment::video).Field("CDTime", &Equipment::CDTime);
    type.Field("UnLockSetting", &Equipment::UnLockSetting).Field("UnlockCost", &Equipment::UnlockCost);
    type.Field("passivityBuff", &Equipment::passivityBuff).Field("actionBuff", &Equipment::actionBuff);
    type.Field("Visable", &Equipment::Visable).Field("Remarks", &Equipment::Remarks);
}

// A missing asset counts as an empty table and throws too. Past this check GetLevelSetting has a
// row for any level, since it clamps to the first and last.
void Equipment::OnLoaded() {
    if (MaxLevel() == 0) {
        throw std::runtime_error("a piece of equipment needs a LevelSettingAsset with at least one level");
    }
}

void BulletEquipSetting::Describe(Type<BulletEquipSetting>& type) {
    type.Field("mainWeapon", &BulletEquipSetting::mainWeapon).Field("weapons", &BulletEquipSetting::weapons);
    type.Field("skills", &BulletEquipSetting::skills).Field("technologys", &BulletEquipSetting::technologys);
}

std::vector<Ref<Equipment>> BulletEquipSetting::OfKind(PropKind kind) const {
    switch (kind) {
        case PropKind::Weapon:
            return weapons;
        case PropKind::Ability:
            return skills;
        case PropKind::Tech:
            return technologys;
        case PropKind::Bullet:
            // A count of 0 or 1 gives an empty list when there is no bullet, so Init never
            // dereferences a null one.
            return std::vector(mainWeapon ? 1 : 0, mainWeapon);
    }
    return {};
}

void EquipmentSetting::Describe(Type<EquipmentSetting>& type) {
    type.Extends<SettingBase>().Field("equips", &EquipmentSetting::equips);
}

void EquipmentSetting::Init() {
    // Starts from nothing, so that a repeated Init does not meet entries of the earlier one.
    allEquips.clear();
    for (const BulletEquipSetting& offer : equips) {
        for (const PropKind kind : {PropKind::Bullet, PropKind::Weapon, PropKind::Ability, PropKind::Tech}) {
            for (const Ref<Equipment>& equipment : offer.OfKind(kind)) {
                Add(*equipment, kind);
            }
        }
    }
}

void EquipmentSetting::Add(Equipment& equipment, PropKind kind) {
    equipment.type = kind;
    // try_emplace keeps the first entry of an id. The same asset offered with several bullets is
    // therefore no conflict, while a different asset with a taken id is logged and stays out of
    // the map.
    const Ref<Equipment> first = allEquips.try_emplace(equipment.ID, equipment).first->second;
    if (first != &equipment) {
        Log::Error("{}的id 和{}重复!!! ", equipment.AssetName(), first->AssetName());
    }
}

float PropData::GetPower(int ID, int level) {
    const Ref<TextAsset> file = Resources::Load<TextAsset>("Equipment/PropPower");
    if (!file || file->text.empty()) {
        return 0;
    }
    const Volleron::CsvTable table = Volleron::CSVFileHelper::CSV2DataTable(file->text);
    const std::vector<std::size_t> rows = table.Select("id", std::to_string(ID));
    // The level serves directly as the column index, so level 1 reads the second column, and
    // eleven columns cover levels 1 to 10. The comparison is made without turning the signed level
    // into an unsigned number.
    if (rows.empty() || level < 1 || std::cmp_greater_equal(level, table.columns.size())) {
        return 0;
    }
    // The first row with the id counts. Rows are as long as the header, so the level checked above
    // is a valid index here; a cell that is no number gives 0.
    return ParseNumber<float>(table.rows[rows.front()][level]).value_or(0);
}

}  // namespace fendrake
