/*
 * Binds the column names of the home game's tables to struct fields: constants, elements, boxes,
 * shop levels, technologies, buffs, customers, player levels and unlocks. ConfigBase::Init uses
 * these bindings to turn a CSV header into fields and to parse each cell by its field's type. The
 * quoted names are therefore part of the file format, odd spellings included: renaming one here
 * without changing the table's header makes the load fail.
 */
#include "app/config/shop_tables.h"

namespace fendrake {
inline namespace GameConfig {

// BasicConfic reads just the row with id 1, so a constant put in another row has no effect there.
// A constant whose column is left out of the table stays 0 without an error.
void BasicDate::Describe(Type<BasicDate>& type) {
    type.Extends<IConfig>().Field("InitialGold", &BasicDate::InitialGold);
    type.Field("InitialDiamonds", &BasicDate::InitialDiamonds).Field("DefaultField", &BasicDate::DefaultField);
    type.Field("DefaultShelf", &BasicDate::DefaultShelf);
    type.Field("InterstitialAdInterval", &BasicDate::InterstitialAdInterval);
    // GetBoxSpacng is spelled this way in the binding, so the header has to spell it the same.
    type.Field("BoxOpenTime", &BasicDate::BoxOpenTime).Field("GetBoxSpacng", &BasicDate::GetBoxSpacng);
    type.Field("SaleElemt", &BasicDate::SaleElemt).Field("increase1", &BasicDate::increase1);
    type.Field("increase2", &BasicDate::increase2).Field("Crit", &BasicDate::Crit);
    type.Field("CritDiamondPrice", &BasicDate::CritDiamondPrice).Field("OfflineRevenue", &BasicDate::OfflineRevenue);
    // EarningMax is a 64-bit integer, so it can hold limits above 2147483647, unlike the int
    // columns around it.
    type.Field("charmMax", &BasicDate::charmMax).Field("EarningMax", &BasicDate::EarningMax);
    type.Field("SkipPrice", &BasicDate::SkipPrice).Field("SkipLimit", &BasicDate::SkipLimit);
    type.Field("EffectiveCharm", &BasicDate::EffectiveCharm);
    type.Field("DefaultCustomerSpeed", &BasicDate::DefaultCustomerSpeed);
    type.Field("CustomerFast", &BasicDate::CustomerFast).Field("StoreVideoSpacing", &BasicDate::StoreVideoSpacing);
    type.Field("LevelUpSpacing", &BasicDate::LevelUpSpacing).Field("CharmPrice", &BasicDate::CharmPrice);
    type.Field("OfflineMax", &BasicDate::OfflineMax).Field("MemberReward", &BasicDate::MemberReward);
    type.Field("GameCustomerTime", &BasicDate::GameCustomerTime);
    type.Field("LinkGameDuration", &BasicDate::LinkGameDuration);
    type.Field("LinkGameRewardTimes", &BasicDate::LinkGameRewardTimes);
}

// Rows of this table are ElementValueEx objects, whose SanckName() covers the plain column bound
// here and prefers the translation of name_keys.
void ElemtValue::Describe(Type<ElemtValue>& type) {
    type.Extends<IConfig>().Field("SanckName", &ElemtValue::SanckName).Field("IconName", &ElemtValue::IconName);
    // sanckGold and sanckEarning are doubles, so they can go far beyond the range of an int; whole
    // numbers stay exact up to 2 to the power of 53.
    type.Field("ShadowName", &ElemtValue::ShadowName).Field("sanckGold", &ElemtValue::sanckGold);
    type.Field("sanckDemond", &ElemtValue::sanckDemond).Field("sanckEarning", &ElemtValue::sanckEarning);
    // SanckReward is a 64-bit integer, so a cell with a fraction does not suit it, unlike the
    // double amounts above.
    type.Field("GuestReflash", &ElemtValue::GuestReflash).Field("SanckReward", &ElemtValue::SanckReward);
    type.Field("ExpGet", &ElemtValue::ExpGet).Field("EarningUp", &ElemtValue::EarningUp);
    type.Field("CharmUp", &ElemtValue::CharmUp).Field("SecondEarning", &ElemtValue::SecondEarning);
    type.Field("name_keys", &ElemtValue::name_keys).Field("Power", &ElemtValue::Power);
    type.Field("FiringRate", &ElemtValue::FiringRate).Field("PowerPrecent", &ElemtValue::PowerPrecent);
    type.Field("RatePrecent", &ElemtValue::RatePrecent).Field("BulletSkin", &ElemtValue::BulletSkin);
    type.Field("WeaponType", &ElemtValue::WeaponType).Field("BulletType", &ElemtValue::BulletType);
    type.Field("DiamondReward", &ElemtValue::DiamondReward).Field("PlaceReward", &ElemtValue::PlaceReward);
}

// The row is found by its id, so the level that selects a box's content belongs in the id column;
// there is no separate level field.
void BoxValue::Describe(Type<BoxValue>& type) {
    type.Extends<IConfig>().Field("PaperBoxReward", &BoxValue::PaperBoxReward);
    type.Field("GoldBoxReward", &BoxValue::GoldBoxReward).Field("QuickBuy", &BoxValue::QuickBuy);
}

void StoreLevelInfo::Describe(Type<StoreLevelInfo>& type) {
    type.Extends<IConfig>().Field("MaxSnackLv", &StoreLevelInfo::MaxSnackLv).Field("Cost", &StoreLevelInfo::Cost);
    type.Field("EarningLv", &StoreLevelInfo::EarningLv).Field("CharmRate", &StoreLevelInfo::CharmRate);
    type.Field("DiscountLv", &StoreLevelInfo::DiscountLv).Field("SkinGroupID", &StoreLevelInfo::SkinGroupID);
    // DesKey has no plain column beside it and the row type has no translating function, so a
    // reader gets the key and has to translate it.
    type.Field("Preview", &StoreLevelInfo::Preview).Field("DesKey", &StoreLevelInfo::DesKey);
}

// Level can repeat from one technology to the next, because Init demands uniqueness of the id
// alone. Lookups through GetRow take that id, not the Level.
void TechnologyValue::Describe(Type<TechnologyValue>& type) {
    type.Extends<IConfig>().Field("Level", &TechnologyValue::Level).Field("BuffName1", &TechnologyValue::BuffName1);
    type.Field("BuffEffect", &TechnologyValue::BuffEffect).Field("BuffPrice", &TechnologyValue::BuffPrice);
    type.Field("TagName", &TechnologyValue::TagName).Field("Icon", &TechnologyValue::Icon);
    // Buffdesc is the plain text and Buff_desc its key, just as Name goes with Buff_name. Swapping
    // the two bindings would still load, since all four are strings, but would show keys in place
    // of texts.
    type.Field("Buffdesc", &TechnologyValue::Buffdesc).Field("Name", &TechnologyValue::Name);
    type.Field("Buff_desc", &TechnologyValue::Buff_desc).Field("Buff_name", &TechnologyValue::Buff_name);
}

// The rows are BuffInfoEx objects, so BuffName() gives the translation of name_keys, or this plain
// column when the key is empty.
void BuffVaule::Describe(Type<BuffVaule>& type) {
    type.Extends<IConfig>().Field("BuffName", &BuffVaule::BuffName).Field("BuffKind", &BuffVaule::BuffKind);
    type.Field("Vaule", &BuffVaule::Vaule).Field("BuffTime", &BuffVaule::BuffTime);
    type.Field("BuffMaxTime", &BuffVaule::BuffMaxTime).Field("BuffPrice", &BuffVaule::BuffPrice);
    type.Field("name_keys", &BuffVaule::name_keys);
}

// Here name is a plain data member without a key column, so readers get the table's text
// untranslated.
void GuestVaule::Describe(Type<GuestVaule>& type) {
    type.Extends<IConfig>().Field("name", &GuestVaule::name).Field("UnlockLV", &GuestVaule::UnlockLV);
    type.Field("RefreshPro", &GuestVaule::RefreshPro).Field("MinSpeed", &GuestVaule::MinSpeed);
    type.Field("MaxSpeed", &GuestVaule::MaxSpeed);
}

// exp and GoldRewards are doubles for large values, while the other columns are ints.
void LevelValue::Describe(Type<LevelValue>& type) {
    type.Extends<IConfig>().Field("exp", &LevelValue::exp).Field("DiamondsReward", &LevelValue::DiamondsReward);
    type.Field("GoldRewards", &LevelValue::GoldRewards).Field("SyntheticField", &LevelValue::SyntheticField);
    type.Field("ShelfField", &LevelValue::ShelfField).Field("SkinID", &LevelValue::SkinID);
    type.Field("Prop", &LevelValue::Prop);
}

// The struct's own Type member hides the template's name, hence engine::Type. NameKey, like DesKey
// of a shop level, is handed out as a bare key.
void UnlockInfo::Describe(engine::Type<UnlockInfo>& type) {
    type.Extends<IConfig>().Field("Type", &UnlockInfo::Type).Field("Condition", &UnlockInfo::Condition);
    type.Field("Value", &UnlockInfo::Value).Field("AnimSprite", &UnlockInfo::AnimSprite);
    type.Field("NameKey", &UnlockInfo::NameKey);
}

}  // namespace GameConfig
}  // namespace fendrake
