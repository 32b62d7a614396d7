#pragma once

#include "app/config/setting_base.h"
#include "battle/core/tables/multi_level_setting.h"
#include "engine/core/ordered_map.h"
#include "engine/localization/term.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace fendrake {

namespace Volleron {
class BuffDataSetting;
}

/// Weapons and abilities work from a slot; the current bullet's technologies work once they are unlocked.
NAMED_ENUM(PropKind, Weapon, Ability, Tech, Bullet);

/// What a piece of equipment costs and shows at one level.
struct EquipmentLevel {
    static void Describe(Type<EquipmentLevel>& type);

    /// Either of these buys the next level.
    int DiamondCost = 1;
    int ADCost = 1;
    std::string Icon;
    std::string bg;
    /// Two lines of the detail panel: the term of a name, a value, and what the next level adds.
    std::string propName1;
    std::string propValue1;
    std::string difValue1;
    std::string propName2;
    std::string propValue2;
    std::string difValue2;
    int UpgradeTime = 60;
    int SubTime = 5;
    int SubDiamond = 5;
};

/// An entry of the catalogue: a bullet, or a weapon, ability or technology that goes with bullets.
class Equipment : public Volleron::MultiLevelSetting<EquipmentLevel> {
public:
    using LevelSetting = EquipmentLevel;

    struct UnlockValue {
        static void Describe(Type<UnlockValue>& type);

        int MergeLevel = 0;
        int GameLevelIndex = 0;
    };

    struct CostValue {
        static void Describe(Type<CostValue>& type);

        int Diamond = 0;
        int Ads = 0;
    };

    static void Describe(Type<Equipment>& type);

    bool IsAction() const { return !actionBuff.empty(); }
    bool IsPassivity() const { return !passivityBuff.empty(); }

    int ID = 0;
    /// Its key is also what analytics call the prop.
    Term Name;
    Term Description;
    Ref<Sprite> skillIcon;
    /// A template that shows the prop at work, for the detail panel.
    Ref<SceneObject> video;
    /// The skill's cool-down in seconds.
    float CDTime = 5;
    UnlockValue UnLockSetting;
    CostValue UnlockCost;
    /// On the tank while the prop is carried.
    std::vector<Ref<Volleron::BuffDataSetting>> passivityBuff;
    /// Fired by the prop's skill button, which is in use for as long as the first lasts.
    std::vector<Ref<Volleron::BuffDataSetting>> actionBuff;
    bool Visable = true;
    std::string Remarks;

    /// Given by the list of the catalogue that it stands in.
    PropKind type = PropKind::Weapon;

private:
    void OnLoaded() override;
};

/// A bullet, and all that is offered with it.
struct BulletEquipSetting {
    static void Describe(Type<BulletEquipSetting>& type);

    /// For Bullet, the bullet itself if there is one.
    std::vector<Ref<Equipment>> OfKind(PropKind kind) const;

    Ref<Equipment> mainWeapon;
    std::vector<Ref<Equipment>> weapons;
    std::vector<Ref<Equipment>> skills;
    std::vector<Ref<Equipment>> technologys;
};

/// The catalogue of equipment.
class EquipmentSetting : public SettingBase<EquipmentSetting> {
public:
    static void Describe(Type<EquipmentSetting>& type);

    std::vector<BulletEquipSetting> equips;
    /// By id.
    OrderedMap<int, Ref<Equipment>> allEquips;

private:
    void Init() override;
    void Add(Equipment& equipment, PropKind kind);
};

namespace PropData {

/// The share that a prop of that level adds to the tank's shown power; 0 for one that the table lacks.
float GetPower(int ID, int level);

}  // namespace PropData
}  // namespace fendrake
