/*
 * Puts an event into its final form, with the common pairs ahead of the caller's, and passes it to
 * the virtual Send.
 */
#include "services/analytics/analysis_base.h"

#include "app/config/ab_test_setting.h"
#include "services/analytics/analysis_manager.h"

namespace Zanvo {

void AnalysisBase::EventWith(std::string_view eventID, std::span<const AnalysisValue> args) {
    const std::string version = fendrake::ABTestSetting::Ins()->Version();
    // clang-format off
    std::vector<AnalysisValue> pairs{
        "UserID", AnalysisManager::UserID(),
        "RegisterTime", AnalysisManager::RegisterTime(),
        "EventTime", AnalysisManager::EventTime(),
        "RegisterVersion", AnalysisManager::RegisterVersion(),
        "ABID", version,
    };
    // clang-format on
    pairs.insert(pairs.end(), args.begin(), args.end());
    // With version "B", "DiamondUsed" goes out as "DiamondUsed_B". ParamToDic keeps the first of
    // two equal names, so a caller's "UserID" can't replace the common one.
    Send(fmt::format("{}_{}", eventID, version), AnalysisUtil::ParamToDic(pairs));
}

}  // namespace Zanvo
