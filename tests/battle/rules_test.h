#pragma once

#include "battle/battle_types.h"
#include "battle/loadout/loadout_types.h"
#include "framework/core/core_types.h"
#include "services/services.h"
#include "shop/shop_types.h"
#include "support/app_test.h"

namespace fendrake {

/// All the game's controllers on the shipped content, without any scene.
class RulesTest : public AppTest {
protected:
    RulesTest() { WriteAsset("ScriptableConfigs/UIConfig.xml", "<UIConfig/>"); }

    void Prepare(TypeRegistry& registry) override {
        Zanvo::RegisterCoreTypes(registry);
        RegisterServiceTypes(registry);
        Volleron::RegisterBattleTypes(registry);
        RegisterShopTypes(registry);
        RegisterLoadoutTypes(registry);
    }
};

}  // namespace fendrake
