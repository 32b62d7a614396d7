/*
 * Turns shooting time into bullets in three ways: the gun fires its rate as a cycle of rows, the
 * spread weapon fires mirrored pairs on a fixed beat, and the laser spawns its beams at the start
 * and then changes their width. The first two count time in UpdateInmpl, which the base class
 * calls while shooting. The laser replaces Update instead, because its beams must still shrink
 * after the shooting has ended.
 */
#include "battle/combatants/weapons/weapons.h"

#include "battle/combatants/bullets/bullet_laser.h"
#include "battle/combatants/parts/character_parts.h"
#include "battle/core/settings/battle_settings.h"

namespace fendrake::Volleron {

namespace {

/// The barrel is back this long before the next row.
constexpr float kRecoilMargin = 0.01f;
constexpr float kSpreadInterval = 0.125f;
constexpr float kBeamChangeSeconds = 0.5f;

int MostRows() {
    return std::max(GeneralSetting::Ins()->BulletMaxRowCount, 1);
}

}  // namespace

// Splits the rate over the rows so that their widths add up to it. With 5 rows and a rate of 13,
// perRow is 2.6, which gives 2 rows of 2 and 3 rows of 3, one every 0.2 seconds. With a rate of 3
// the narrower width is 0, so those rows are left out and 3 single bullets are spread over the
// second.
void WeaponGun::CaculateWeaponParam() {
    const int rows = MostRows();
    const float perRow = static_cast<float>(FiringRate) / static_cast<float>(rows);
    FirstBulletNum = FloorToInt(perRow);
    SecondBulletNum = CeilToInt(perRow);
    FirstRowNum = rows + rows * FirstBulletNum - FiringRate;
    SecondRowNum = FiringRate - rows * FirstBulletNum;
    BulletCreateNumList.assign(FirstBulletNum > 0 ? std::max(FirstRowNum, 0) : 0, FirstBulletNum);
    BulletCreateNumList.insert(BulletCreateNumList.end(), SecondBulletNum > 0 ? std::max(SecondRowNum, 0) : 0,
                               SecondBulletNum);
    BulletCreateRowIndex = 0;
    BulletCreateIntervialTime = 1 / static_cast<float>(BulletCreateNumList.size());
}

void WeaponGun::UpdateInmpl(float deltaTime) {
    Timer += deltaTime;
    if (Timer > BulletCreateIntervialTime) {
        Timer = 0;
        CreateBulletRow();
        ShootRecoilForce();
    }
}

void WeaponGun::CreateBulletRow() {
    ShowMuzzleFx();
    Character->Sound->PlayOneShot(BulletTemplate->SeShoot);
    // Row and width are copied before the bullets are made, because a listener to OnCreateBullet
    // may refresh the weapon and so rebuild the list.
    const auto row = static_cast<int>(BulletCreateRowIndex);
    const int width = BulletCreateNumList[BulletCreateRowIndex];
    BulletCreateRowIndex = (BulletCreateRowIndex + 1) % BulletCreateNumList.size();
    for (int column = 0; column < width; ++column) {
        CreateBullet().SetIndex(row, column, width);
    }
}

void WeaponGun::Update() {
    WeaponBase::Update();
    if (recoilTime) {
        const AnimaSetting& setting = *AnimaSetting::Ins();
        *recoilTime += Time::Delta();
        const float progress = InverseLerp(0, BulletCreateIntervialTime - kRecoilMargin, *recoilTime);
        SetRecoil(setting.TankRecoilForce * setting.TankRecoilForceCurve.Evaluate(progress));
        if (progress == 1) {
            recoilTime.reset();
        }
    }
}

/// Moves the mount by the difference, since another gun may share it.
void WeaponGun::SetRecoil(float distance) {
    const float further = distance - recoil;
    recoil = distance;
    Owner().SetLocalPosition(Owner().LocalPosition() - Vec3(0, further, 0));
}

void WeaponGun::Disable() {
    recoilTime.reset();
    // Takes back this gun's share of the push, so that the mount does not stay displaced.
    SetRecoil(0);
}

void WeaponSpread::CaculateWeaponParam() {
    Column.SetBaseValue(BulletData->Level);
    Timer = 0;
}

void WeaponSpread::UpdateInmpl(float deltaTime) {
    Timer += deltaTime;
    if (Timer >= kSpreadInterval) {
        // The remainder is kept so that the beat does not drift: 0.130 leaves 0.005.
        Timer -= kSpreadInterval;
        Shoot();
    }
}

void WeaponSpread::Shoot() {
    // With a width of 5, the first pair takes columns 4 and 0, the second 3 and 1.
    for (int pair = 0; pair < Column; ++pair) {
        CreateBullet().SetIndex(1, MostRows() - 1 - pair, MostRows());
        CreateBullet().SetIndex(1, pair, MostRows());
    }
}

void WeaponLaser::ShootStartImpl() {
    // Beams of the last shooting may still be shrinking.
    DeSpawnAll();
    _widthTimer = 0;
    if (const Ref<BulletLaserSetting> setting = BulletData->LaserSetting) {
        for (const LaserData& beam : touchMode ? std::span(&setting->TouchLaser, 1) : std::span(setting->Lasers)) {
            CreateLaser(beam);
        }
    }
}

void WeaponLaser::CreateLaser(const LaserData& data) {
    if (auto* beam = dynamic_cast<BulletLaser*>(&CreateBullet())) {
        beam->SetLaserData(data);
        beam->IsTouchMode = touchMode;
        beam->SetWidth(0);
        BulletList.emplace_back(beam);
    }
}

void WeaponLaser::Update() {
    // Clearing the field takes the beams back without asking, and they may be another weapon's by now.
    std::erase_if(BulletList,
                  [this](const auto& beam) { return !beam || !beam->Owner().IsActive() || beam->Weapon != this; });
    _widthTimer += Time::UnscaledDelta();
    // After 0.2 seconds this is 0.4, so growing beams have 0.4 of their width and shrinking ones
    // 0.6.
    const float change = Clamp01(_widthTimer / kBeamChangeSeconds);
    for (const Ref<BulletLaser>& beam : BulletList) {
        beam->SetWidth(beam->LineWidth() * (IsShooting ? change : 1 - change));
    }
    if (!IsShooting && change == 1) {
        DeSpawnAll();
    }
}

void WeaponLaser::DeSpawnAll() {
    const std::vector<Ref<BulletLaser>> beams = std::move(BulletList);
    BulletList.clear();
    for (const Ref<BulletLaser>& beam : beams) {
        if (beam && beam->Weapon == this) {
            beam->Despawn();
        }
    }
}

void WeaponLaser::Disable() {
    DeSpawnAll();
    touchMode = false;
}

void WeaponLaser::SetTouchMode(bool enable) {
    if (touchMode == enable) {
        return;
    }
    touchMode = enable;
    if (IsShooting) {
        // The number of beams is settled in ShootStartImpl, and ShootStart does nothing while
        // IsShooting is set, so the change needs an end and a new start.
        ShootEnd();
        ShootStart();
    }
}

}  // namespace fendrake::Volleron
