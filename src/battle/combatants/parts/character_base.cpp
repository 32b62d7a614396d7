#include "battle/combatants/parts/character_base.h"

#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/tank/tank_base.h"

namespace fendrake::Volleron {

void CharacterBase::InitAll(std::shared_ptr<CharacterData> data) {
    RegisterAllCompoments();
    Base = this;
    ++spawnNumber;
    Data = std::move(data);
    ForeachComponents([this](CharacterBase& part) {
        static_cast<CharacterLinks&>(part) = *this;
        part.Data = Data;
        part.Init();
    });
    // After the parts' own set-up, so that none of them starts this spawn at another pace.
    SetTimeScale(1);
    ForeachComponents([](CharacterBase& part) { part.OnInited(); });
}

void CharacterBase::SetTimeScale(float timeScale) {
    ForeachComponents([timeScale](CharacterBase& part) { part.SelfTimeScale = timeScale; });
    SelfTimeScale = timeScale;
}

// By index: a part may ask for another while it is set up, which then joins the list.
void CharacterBase::ForeachComponents(const Delegate<void(CharacterBase&)>& action) const {
    for (std::size_t index = 0; index < CompomentList.size(); ++index) {
        action(*CompomentList[index]);
    }
}

Ref<EnemyData> CharacterBase::GetEnemyData() const {
    return dynamic_cast<EnemyData*>(Data.get());
}

Ref<EnemyBase> CharacterBase::AsEnemy() const {
    return Base.As<EnemyBase>();
}

Ref<TankBase> CharacterBase::AsTank() const {
    return Base.As<TankBase>();
}

bool CharacterBase::IsEnemey() const {
    return static_cast<bool>(AsEnemy());
}

bool CharacterBase::IsBoss() const {
    return static_cast<bool>(Base.As<BossBase>());
}

bool CharacterBase::IsTank() const {
    return static_cast<bool>(AsTank());
}

bool CharacterBase::IsFeatureEnemy() const {
    return GetEnemyData() && !GetEnemyData()->Features.empty();
}

}  // namespace fendrake::Volleron
