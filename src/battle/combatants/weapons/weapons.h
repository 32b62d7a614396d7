#pragma once

#include "battle/combatants/weapons/weapon_base.h"

namespace fendrake::Volleron {

class BulletLaser;
struct LaserData;

/// Fires rows of bullets, as many and as wide as make up its rate, the narrower rows of each second first.
class WeaponGun : public WeaponBase {
public:
    WeaponType Type() const override { return WeaponType::Gun; }
    void Disable() override;

    /// The narrower rows of a second, and the wider ones.
    int FirstBulletNum = 0;
    int FirstRowNum = 0;
    int SecondBulletNum = 0;
    int SecondRowNum = 0;
    /// The rows of one second.
    std::vector<int> BulletCreateNumList;

private:
    void Update() override;
    void CaculateWeaponParam() override;
    void UpdateInmpl(float deltaTime) override;

    void CreateBulletRow();
    /// Pushes the barrel back, to return before the next row.
    void ShootRecoilForce() { recoilTime = 0; }
    void SetRecoil(float distance);

    std::size_t BulletCreateRowIndex = 0;
    float BulletCreateIntervialTime = 0;
    /// Since the last row, while the barrel is on its way.
    std::optional<float> recoilTime;
    float recoil = 0;
};

/// Fires a fan of mirrored pairs eight times a second, whatever its rate.
class WeaponSpread : public WeaponBase {
public:
    WeaponType Type() const override { return WeaponType::Spread; }

    /// The number of pairs. Made with the weapon, so that what buffs have added stays while it is off its mount.
    PropertyInt Column;

private:
    void CaculateWeaponParam() override;
    void UpdateInmpl(float deltaTime) override;
    void Shoot();
};

/// Keeps beams alive while it shoots. They grow and shrink in real time.
class WeaponLaser : public WeaponBase {
public:
    WeaponType Type() const override { return WeaponType::Laser; }
    void Disable() override;

    /// In touch mode it has one beam, which points at the finger.
    void SetTouchMode(bool enable);
    bool IsTouchMode() const { return touchMode; }

    std::vector<Ref<BulletLaser>> BulletList;

private:
    void Update() override;
    void ShootStartImpl() override;
    void ShootEndImpl() override { _widthTimer = 0; }

    void CreateLaser(const LaserData& data);
    void DeSpawnAll();

    bool touchMode = false;
    /// Since the shooting last started or ended.
    float _widthTimer = 0;
};

}  // namespace fendrake::Volleron
