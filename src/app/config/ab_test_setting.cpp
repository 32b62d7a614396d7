/*
 * Decides which A/B version applies to a named function and keeps the choice in saved strings. A
 * global version, once stored, outranks the one a function has saved under its own key. Init must
 * run before the switches are read, as it stores a missing global version and turns the switches
 * off when testing is disabled. GetVersion is the way in for callers, and there the versions fixed
 * in EnsureFuncDic come before anything saved.
 */
#include "app/config/ab_test_setting.h"

#include "framework/data/persistent/saved_values.h"

namespace fendrake {
namespace {

using Zanvo::sString;

constexpr const char* kGlobalVersionKey = "ABTest_Version";

}  // namespace

ABFunction::ABFunction(std::string name, const std::string& version)
    : FuncName(std::move(name)), VersionKey("ABTest_" + FuncName), SaveVersion(sString(kGlobalVersionKey).Value()) {
    if (SaveVersion.empty()) {
        SaveVersion = VersionInternal();
    }
    // With neither a global nor an own version stored, the given one is saved under the function's
    // key. SaveVersion stays empty, so Version() reads it back from there: "Guide" with "A" stores
    // "A" under "ABTest_Guide".
    if (SaveVersion.empty()) {
        sString(VersionKey).SetValue(version);
    }
}

std::string ABFunction::VersionInternal() const {
    return sString(VersionKey).Value();
}

std::string ABFunction::Version() const {
    if (!SaveVersion.empty()) {
        return SaveVersion;
    }
    return EnsureVersion.empty() ? VersionInternal() : EnsureVersion;
}

void ABTestSetting::Describe(Type<ABTestSetting>& type) {
    using Self = ABTestSetting;
    type.Extends<Asset>().Field("Enable", &Self::Enable).Field("PropSetting", &Self::PropSetting);
    type.Field("LevelSetting", &Self::LevelSetting).Field("PlayerLevelSetting", &Self::PlayerLevelSetting);
    type.Field("BattleFialReviveWithDiamond", &Self::BattleFialReviveWithDiamond).Field("TestMode", &Self::TestMode);
    type.Field("TestVersion", &Self::TestVersion).Field("EnsureFuncDic", &Self::EnsureFuncDic);
}

void ABTestSetting::Init() {
    for (const auto& [name, version] : EnsureFuncDic) {
        // These are built before a missing global version is stored below, so on a first run they
        // find none and save their own.
        TestDic.try_emplace(name, name, version);
    }
    // In test mode TestVersion is written on each Init; if it is empty, the next check puts "A" in
    // its place.
    if (TestMode) {
        SetVersion(TestVersion);
    }
    if (Version().empty()) {
        SetVersion("A");
    }
    if (!Enable) {
        PropSetting = LevelSetting = PlayerLevelSetting = BattleFialReviveWithDiamond = false;
    }
}

std::string ABTestSetting::VersionKey() const {
    // Test mode has a key of its own, so trying a version leaves the player's stored one
    // untouched.
    return TestMode ? "ABTest_Version_Test" : kGlobalVersionKey;
}

std::string ABTestSetting::Version() const {
    return sString(VersionKey()).Value();
}

void ABTestSetting::SetVersion(const std::string& version) const {
    sString(VersionKey()).SetValue(version);
}

std::string ABTestSetting::GetVersion(std::string_view funcName) const {
    if (EnsureFuncDic.contains(funcName)) {
        return EnsureFuncDic.at(funcName);
    }
    // For a name not in TestDic, the ABFunction lasts only for this call. What remains is the
    // version that its constructor saves when it finds none.
    return (TestDic.contains(funcName) ? TestDic.at(funcName) : ABFunction(std::string(funcName), Version())).Version();
}

}  // namespace fendrake
