#pragma once

#include "app/config/config_manager.h"

namespace fendrake {
inline namespace GameConfig {

/// The home game's constants: the row with id 1.
struct BasicDate : IConfig {
    static void Describe(Type<BasicDate>& type);

    /// Money of a new game.
    int InitialGold = 0;
    /// Diamonds of a new game.
    int InitialDiamonds = 0;
    /// Table slots of a new game.
    int DefaultField = 0;
    int DefaultShelf = 0;
    int InterstitialAdInterval = 0;
    /// Time a delivered box takes to open.
    int BoxOpenTime = 0;
    /// Seconds between two box deliveries (the box timer).
    int GetBoxSpacng = 0;
    /// Factor of an element's gold value paid back when it is deleted.
    float SaleElemt = 0;
    /// Price growth factor of the quick buy.
    float increase1 = 0;
    /// Second price growth factor of the quick buy.
    float increase2 = 0;
    /// Chance of a critical element purchase.
    float Crit = 0;
    /// Diamonds for an element upgrade.
    int CritDiamondPrice = 0;
    /// Factor of the offline income speed.
    float OfflineRevenue = 0;
    float charmMax = 0;
    std::int64_t EarningMax = 0;
    /// Diamonds for a lucky draw.
    int SkipPrice = 0;
    /// Lucky draws given each day.
    int SkipLimit = 0;
    float EffectiveCharm = 0;
    /// Seconds between two customers.
    float DefaultCustomerSpeed = 0;
    float CustomerFast = 0;
    /// Seconds between two free element purchases.
    float StoreVideoSpacing = 0;
    /// Seconds between two free element upgrades.
    float LevelUpSpacing = 0;
    /// Diamonds for the charm buff.
    int CharmPrice = 0;
    /// Hours of offline income at most.
    float OfflineMax = 0;
    /// Diamonds of the daily diamond reward.
    int MemberReward = 0;
    /// Seconds between two mini-game customers.
    float GameCustomerTime = 0;
    /// Duration of the link mini-game.
    float LinkGameDuration = 0;
    /// Number of reward payouts after a won link mini-game.
    int LinkGameRewardTimes = 0;
};

class BasicDateCfg : public Config<BasicDate> {};

/// One element level: its place in the shop, and the tank made from it.
struct ElemtValue : IConfig {
    static void Describe(Type<ElemtValue>& type);

    std::string SanckName;
    std::string IconName;
    std::string ShadowName;
    double sanckGold = 0;
    int sanckDemond = 0;
    double sanckEarning = 0;
    float GuestReflash = 0;
    std::int64_t SanckReward = 0;
    int ExpGet = 0;
    float EarningUp = 0;
    float CharmUp = 0;
    float SecondEarning = 0;
    std::string name_keys;
    int Power = 0;
    int FiringRate = 0;
    float PowerPrecent = 0;
    float RatePrecent = 0;
    std::string BulletSkin;
    int WeaponType = 0;
    int BulletType = 0;
    int DiamondReward = 0;
    int PlaceReward = 0;
};

struct ElementValueEx : ElemtValue {
    std::string SanckName() const { return TranslatedColumn(name_keys, ElemtValue::SanckName); }
};

class ElemtValueCfg : public Config<ElementValueEx> {};

/// What boxes hold and the quick buy offers, by the highest level reached.
struct BoxValue : IConfig {
    static void Describe(Type<BoxValue>& type);

    int PaperBoxReward = 0;
    int GoldBoxReward = 0;
    int QuickBuy = 0;
};

class BoxValueCfg : public Config<BoxValue> {};

/// One shop level.
struct StoreLevelInfo : IConfig {
    static void Describe(Type<StoreLevelInfo>& type);

    int MaxSnackLv = 0;
    double Cost = 0;
    int EarningLv = 0;
    float CharmRate = 0;
    int DiscountLv = 0;
    int SkinGroupID = 0;
    std::string Preview;
    std::string DesKey;
};

class StoreLevelInfoCfg : public Config<StoreLevelInfo> {};

/// One level of one technology.
struct TechnologyValue : IConfig {
    static void Describe(Type<TechnologyValue>& type);

    int Level = 0;
    int BuffName1 = 0;
    float BuffEffect = 0;
    double BuffPrice = 0;
    std::string TagName;
    std::string Icon;
    std::string Buffdesc;
    std::string Name;
    std::string Buff_desc;
    std::string Buff_name;
};

struct TechnologyValueEx : TechnologyValue {
    std::string Buffdesc() const { return TranslatedColumn(Buff_desc, TechnologyValue::Buffdesc); }
    std::string Name() const { return TranslatedColumn(Buff_name, TechnologyValue::Name); }
};

class TechnologyValueCfg : public Config<TechnologyValueEx> {};

/// A timed boost of the home game.
struct BuffVaule : IConfig {
    static void Describe(Type<BuffVaule>& type);

    std::string BuffName;
    int BuffKind = 0;
    float Vaule = 0;
    int BuffTime = 0;
    int BuffMaxTime = 0;
    int BuffPrice = 0;
    std::string name_keys;
};

struct BuffInfoEx : BuffVaule {
    std::string BuffName() const { return TranslatedColumn(name_keys, BuffVaule::BuffName); }
};

class BuffVauleCfg : public Config<BuffInfoEx> {};

/// A kind of customer.
struct GuestVaule : IConfig {
    static void Describe(Type<GuestVaule>& type);

    std::string name;
    int UnlockLV = 0;
    float RefreshPro = 0;
    float MinSpeed = 0;
    float MaxSpeed = 0;
};

class GuestVauleCfg : public Config<GuestVaule> {};

/// One player level.
struct LevelValue : IConfig {
    static void Describe(Type<LevelValue>& type);

    double exp = 0;
    int DiamondsReward = 0;
    double GoldRewards = 0;
    int SyntheticField = 0;
    int ShelfField = 0;
    int SkinID = 0;
    int Prop = 0;
};

class LevelValueCfg : public Config<LevelValue> {};

/// When a feature opens.
struct UnlockInfo : IConfig {
    static void Describe(engine::Type<UnlockInfo>& type);

    int Type = 0;
    int Condition = 0;
    int Value = 0;
    std::string AnimSprite;
    std::string NameKey;
};

class UnlockInfoCfg : public Config<UnlockInfo> {};

}  // namespace GameConfig
}  // namespace fendrake
