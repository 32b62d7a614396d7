/*
 * Loads config tables on first request and keeps them, keyed by the address of their ClassType.
 * BasicConfic takes the same path through GetRow.
 */
#include "app/config/config_manager.h"

#include "app/config/ab_test_setting.h"
#include "app/config/shop_tables.h"
#include "engine/assets/resources.h"

namespace fendrake {

Ref<const ConfigBase> ConfigManager::GetConfig(const ClassType& table) {
    if (const auto known = configs.find(&table); known != configs.end()) {
        return *known->second;
    }
    const Ref<TextAsset> file = LoadVersioned<TextAsset>("Configs/" + table.name, ABTestKey::Config);
    if (!file) {
        // Nothing is stored for a table without a file, so the next request looks for it again.
        return {};
    }
    const auto loaded = std::static_pointer_cast<ConfigBase>(table.CreateShared());
    loaded->Init(*file);
    // Stored after Init, so a table whose Init throws is not kept half filled.
    return *(configs[&table] = loaded);
}

Ref<const GameConfig::BasicDate> ConfigManager::BasicConfic() {
    return GetRow<GameConfig::BasicDateCfg>(1);
}

}  // namespace fendrake
