/*
 * Takes a weapon from its mount to its bullets. Init binds it to a combatant and wipes its last
 * use, SetBullet arms it and works out its figures, and SetActive lets ShootStart through. While
 * it shoots, Update hands the combatant's time to UpdateInmpl, where a subclass decides when to
 * call CreateBullet. SetBullet has to come after Init, which drops the bullet and sets the
 * combatant whose level and bonuses the figures need.
 */
#include "battle/combatants/weapons/weapon_base.h"

#include "battle/combatants/bullets/bullet_base.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/battle_pools.h"

namespace fendrake::Volleron {

namespace {

struct WeaponTables {
    std::map<BulletType, LevelDatas<WeaponData>> byType;
    /// For a kind whose table is missing or empty as yet.
    LevelDatas<WeaponData> none{""};
};

// The flat bonus is added after the scaling, so the rate does not raise it: a value of 10 with
// flat 5 and rate 0.5 gives 5 + 1.5 * 10 = 20.
int WithBonus(int value, int flat, float rate) {
    return Truncate(static_cast<float>(flat) + (1 + rate) * static_cast<float>(value));
}

}  // namespace

void WeaponData::Describe(Type<WeaponData>& type) {
    type.Field("Power", &WeaponData::Power).Field("FiringRate", &WeaponData::FiringRate);
}

std::optional<WeaponType> WeaponBase::WeaponTypeFor(BulletType bullet) {
    switch (bullet) {
        case BulletType::Normal:
        case BulletType::Missile:
        case BulletType::Rebound:
            return WeaponType::Gun;
        case BulletType::Spread:
            return WeaponType::Spread;
        case BulletType::Laser:
            return WeaponType::Laser;
        default:
            return std::nullopt;
    }
}

const LevelDatas<WeaponData>& WeaponBase::GetWeaponDatas(BulletType type) {
    WeaponTables& tables = PerEngine<WeaponTables>();
    if (const auto read = tables.byType.find(type); read != tables.byType.end()) {
        return read->second;
    }
    // Nothing is kept of a table that is not there yet, so that it is looked for again next time.
    const Ref<TextAsset> file = Resources::Load<TextAsset>(fmt::format("Weapon/{}", type));
    if (!file || file->text.empty()) {
        return tables.none;
    }
    // A std::map leaves its nodes in place, so references given out earlier stay valid while
    // further tables are read.
    return tables.byType.try_emplace(type, file->text).first->second;
}

void WeaponBase::Init(CharacterBase& character, WeaponMountPointType mountPointType, WeaponGroup group) {
    Character = character;
    Muzzle = Owner().FindDeep("Muzzle");
    MountPointType = mountPointType;
    Group = group;
    // Nothing of its last use may be left: it would fire at the next touch.
    Active = false;
    BulletData = nullptr;
    MoveSetting.Reset({});
    OnRefreshProperty.Clear();
}

void WeaponBase::SetBullet(std::shared_ptr<Volleron::BulletData> data) {
    if (data) {
        BulletData = std::move(data);
        BulletTemplate = BulletData->Template();
        MoveSetting.SetBaseValue(BulletTemplate->GetComponent<BulletMove>()->Setting);
        // Comes last, since it reads BulletData and runs CaculateWeaponParam, which may need it
        // too.
        RefreshProperty(true);
    }
}

int WeaponBase::WithPowerBonus(int power) const {
    return WithBonus(power, Character->Attack->PowerUpValue, Character->Attack->PowerUpRate);
}

void WeaponBase::RefreshProperty(bool loadConfig) {
    if (!BulletData) {
        return;
    }
    if (loadConfig) {
        const WeaponData* row = GetWeaponDatas(BulletData->BulletType).AtLevel(Character->Data->ID);
        // A level without a row gives 0, which the floor below raises to 1.
        Power = row ? row->Power : 0;
        FiringRate = row ? row->FiringRate : 0;
    }
    if (BulletData->BulletType == BulletType::Normal) {
        Power = WithPowerBonus(Power);
        FiringRate = WithBonus(FiringRate, Character->Attack->FiringRateUpValue, Character->Attack->FiringRateUpRate);
    }
    // WeaponGun divides the second by the rows that this rate fills, so a rate of 0 would leave it
    // without a row.
    Power = std::max(Power, 1);
    FiringRate = std::max(FiringRate, 1);
    CaculateWeaponParam();
    OnRefreshProperty();
}

void WeaponBase::SetOwnFigures(int power, int firingRate) {
    Power = power;
    FiringRate = firingRate;
    RefreshProperty(false);
}

void WeaponBase::SetActive(bool active) {
    Active = active;
    if (!active) {
        ShootEnd();
    }
    Owner().SetActive(active);
    Timer = 0;
}

void WeaponBase::ShootStart() {
    if (!Active || !BulletData || IsShooting) {
        return;
    }
    IsShooting = true;
    ShootStartImpl();
}

void WeaponBase::ShootEnd() {
    // Without this check a second call would reset a laser's width timer and begin its shrinking
    // again.
    if (!IsShooting) {
        return;
    }
    IsShooting = false;
    ShootEndImpl();
}

void WeaponBase::Update() {
    if (IsShooting) {
        UpdateInmpl(Character->DeltaTime());
    }
}

BulletBase& WeaponBase::CreateBullet() {
    BulletBase& bullet = *BulletPool->Spawn<BulletBase>(BulletData->TemplateObject(), Character->GameTrans);
    // Power and Weapon are set before Init, and OnCreateBullet is raised after it, so listeners
    // get a bullet that is set up but not yet given its index by the caller.
    bullet.Power = BulletData->UseBulletPower ? WithPowerBonus(BulletData->Power) : Power;
    bullet.Weapon = this;
    bullet.Init(*Character, BulletData, MoveSetting);
    Character->Attack->OnCreateBullet(bullet);
    return bullet;
}

void WeaponBase::ShowMuzzleFx() {
    _muzzleFxIns.Release();
    _muzzleFxIns.Hold(FxBoard::Ins()->SpawnFx(BulletTemplate->FxMuzzle, Muzzle->Position(), 0, Muzzle));
}

}  // namespace fendrake::Volleron
