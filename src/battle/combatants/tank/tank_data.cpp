/*
 * Builds a tank's data from its element's table row, and names the template it is spawned from.
 */
#include "battle/combatants/tank/tank_data.h"

#include "app/config/shop_tables.h"

namespace fendrake::Volleron {

std::shared_ptr<TankData> TankData::OfElement(int level) {
    // The level must have a row in the table.
    const ElemtValue& element = *GetRow<ElemtValueCfg>(level);
    const auto data = std::make_shared<TankData>();
    data->ID = level;
    data->Hp = 1;
    data->Power = element.Power;
    data->FiringRate = element.FiringRate;
    data->BulletSkinName = element.BulletSkin;
    data->WeaponType = static_cast<Volleron::WeaponType>(element.WeaponType);
    data->BulletType = static_cast<Volleron::BulletType>(element.BulletType);
    return data;
}

std::string TankData::TemplatePath() const {
    // The type serves as both folder and prefix; with EquipAvatar the skin's name replaces the
    // two-digit ID.
    return fmt::format("{0}/{0}_{1}", Type(), EquipAvatar ? SkinName : fmt::format("{:02}", ID));
}

}  // namespace fendrake::Volleron
