/*
 * Lists the paths where SettingBase::Load looks for an asset, in order of preference.
 */
#include "app/config/setting_base.h"

#include "app/config/ab_test_setting.h"
#include "app/config/test_setting.h"

namespace fendrake {

std::vector<std::string> SettingPaths(std::string_view fileName) {
    const std::string plain = fmt::format("Setting/{}", fileName);
    // These two are read below through Ins(), which itself calls SettingPaths; without this early
    // return, loading them would recurse without end.
    if (fileName == ClassOf<TestSetting>().name || fileName == ClassOf<ABTestSetting>().name) {
        return {plain};
    }
    const std::string tested = TestSetting::Ins()->TestMode ? fmt::format("Setting/Test/{}", fileName) : plain;
    const std::string suffix = ABTestSetting::Ins()->Enable ? "_" + ABTestSetting::Ins()->Version() : "";
    // For a name X with test mode on and version B: Setting/Test/X_B, Setting/Test/X, Setting/X_B,
    // Setting/X. With both switched off, all four are Setting/X.
    return {tested + suffix, tested, plain + suffix, plain};
}

}  // namespace fendrake
