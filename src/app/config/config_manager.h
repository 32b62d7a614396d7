#pragma once

#include "app/config/config.h"
#include "app/model/singleton.h"

namespace fendrake {

inline namespace GameConfig {
struct BasicDate;
}

/// Loads each table on first use from "Configs/" + its class name, preferring the A/B version's file.
class ConfigManager : public Singleton<ConfigManager> {
public:
    /// Empty when the table has no file.
    Ref<const ConfigBase> GetConfig(const ClassType& table);
    /// The home game's constants.
    Ref<const GameConfig::BasicDate> BasicConfic();

private:
    std::unordered_map<const ClassType*, std::shared_ptr<ConfigBase>> configs;
};

template <std::derived_from<ConfigBase> Table>
Ref<const Table> GetConfig() {
    return static_cast<const Table*>(ConfigManager::Instance().GetConfig(ClassOf<Table>()).Get());
}

/// `GetRow<ElemtValueCfg>(level)->Power`; empty when there is no such row.
template <std::derived_from<ConfigBase> Table>
Ref<const typename Table::Row> GetRow(int id) {
    return (*GetConfig<Table>())[id];
}

inline const GameConfig::BasicDate& BasicCfg() {
    return *ConfigManager::Instance().BasicConfic();
}

}  // namespace fendrake
