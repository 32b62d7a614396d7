#pragma once

#include "app/config/setting_base.h"
#include "engine/core/ordered_map.h"

namespace fendrake {

namespace ABTestKey {
inline constexpr std::string_view Guide = "Guide";
inline constexpr std::string_view Config = "Config";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view Setting = "Setting";
}  // namespace ABTestKey

/// The A/B version of one named function: the stored global version, or else one of its own, fixed on first use.
class ABFunction {
public:
    ABFunction(std::string name, const std::string& version);

    std::string Version() const;

    std::string FuncName;
    std::string VersionKey;
    std::string SaveVersion;
    std::string EnsureVersion;

private:
    std::string VersionInternal() const;
};

/// Which variant of the tables, settings, windows and templates this player gets.
class ABTestSetting : public SettingBase<ABTestSetting> {
public:
    static void Describe(Type<ABTestSetting>& type);

    std::string Version() const;
    void SetVersion(const std::string& version) const;
    std::string GetVersion(std::string_view funcName) const;

    bool Enable = false;
    bool PropSetting = false;
    bool LevelSetting = false;
    bool PlayerLevelSetting = false;
    bool BattleFialReviveWithDiamond = true;
    bool TestMode = false;
    std::string TestVersion;
    OrderedMap<std::string, std::string> EnsureFuncDic{{"Guide", "A"}, {"Setting", "A"}};
    OrderedMap<std::string, ABFunction> TestDic;

private:
    void Init() override;
    std::string VersionKey() const;
};

/// The resource at `path` + "_" + that function's version, or else at `path`.
template <class T>
Ref<T> LoadVersioned(const std::string& path, std::string_view funcName) {
    const Ref<T> variant = Resources::Load<T>(path + "_" + ABTestSetting::Ins()->GetVersion(funcName));
    return variant ? variant : Resources::Load<T>(path);
}

}  // namespace fendrake
