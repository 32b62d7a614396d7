#pragma once

#include "app/app.h"
#include "framework/core/pool/pool_manager.h"

namespace fendrake::Volleron {

/// One of the battle's named pools.
class BattlePool {
public:
    constexpr explicit BattlePool(std::string_view name) : name(name) {}

    Zanvo::Pool* operator->() const { return &Zanvo::PoolManager::Ins()->Item(name); }

    // These two are also safe while the game shuts down, when the pools may have gone before their users.
    void Despawn(Ref<SceneObject> instance) const {
        if (instance && Zanvo::PoolManager::Ins()) {
            (*this)->Despawn(instance);
        }
    }
    void DespawnAll() const {
        if (Zanvo::PoolManager::Ins()) {
            (*this)->DespawnAll();
        }
    }

private:
    std::string_view name;
};

/// Combatants, shadows, pickups and the chapter's backdrop.
inline constexpr BattlePool GamePool{"Volleron"};
inline constexpr BattlePool BulletPool{"Bullet"};
inline constexpr BattlePool FxPool{"Fx"};
inline constexpr BattlePool PreviewPool{"Preview"};

}  // namespace fendrake::Volleron
