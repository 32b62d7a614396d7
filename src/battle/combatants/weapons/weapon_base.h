#pragma once

#include "battle/combatants/bullets/bullet_data.h"
#include "battle/combatants/parts/character_base.h"
#include "battle/core/effects/fx_board.h"
#include "battle/core/property_value.h"
#include "battle/core/tables/csv_table.h"

namespace fendrake::Volleron {

class BulletMoveSetting;
class WeaponPool;

enum class WeaponMountPointType { Main = 1, Sub1, Sub2 };
/// The combatant's own weapons, and those that buffs attach.
enum class WeaponGroup { Main = 1, Attach };

/// One level of one kind of bullet.
struct WeaponData {
    static void Describe(Type<WeaponData>& type);

    int Power = 0;
    int FiringRate = 0;
};

/// A weapon on a mount point. It fires while it is active, armed and shooting.
class WeaponBase : public Component {
public:
    /// Nothing for BulletType::None.
    static std::optional<WeaponType> WeaponTypeFor(BulletType bullet);
    /// The table "Weapon/" + the type's name, with a row for each tank level; empty when there is none.
    static const LevelDatas<WeaponData>& GetWeaponDatas(BulletType type);

    virtual WeaponType Type() const = 0;
    /// As it leaves its pool, and as it goes back.
    virtual void Init(CharacterBase& character, WeaponMountPointType mountPointType, WeaponGroup group);
    virtual void Disable() {}

    /// Null is ignored.
    void SetBullet(std::shared_ptr<Volleron::BulletData> data);
    /// Works the power and rate out anew: from the table, or else from their present values. Only normal bullets get
    /// the combatant's bonuses.
    void RefreshProperty(bool loadConfig);
    void SetOwnFigures(int power, int firingRate);

    /// Also shows or hides the mount point.
    void SetActive(bool active);
    void ShootStart();
    void ShootEnd();

    WeaponGroup Group = WeaponGroup::Main;
    WeaponMountPointType MountPointType = WeaponMountPointType::Main;
    Ref<CharacterBase> Character;
    /// Where it goes back to.
    Volleron::WeaponPool* WeaponPool = nullptr;
    Ref<SceneObject> Muzzle;
    std::shared_ptr<Volleron::BulletData> BulletData;
    Ref<BulletBase> BulletTemplate;
    int Power = 0;
    /// Bullets a second; for a laser, hits.
    int FiringRate = 0;
    PropertyObject<BulletMoveSetting> MoveSetting;
    bool Active = false;
    bool IsShooting = false;
    /// Once new figures are final.
    Multicast<> OnRefreshProperty;

protected:
    void Update() override;

    virtual void CaculateWeaponParam() {}
    virtual void ShootStartImpl() {}
    virtual void ShootEndImpl() {}
    virtual void UpdateInmpl(float /*deltaTime*/) {}

    /// The caller places it.
    BulletBase& CreateBullet();
    void ShowMuzzleFx();

    float Timer = 0;

private:
    int WithPowerBonus(int power) const;

    HeldFx _muzzleFxIns;
};

}  // namespace fendrake::Volleron
