#pragma once

#include "services/analytics/analysis_base.h"
#include "services/sdk/sdk_setting.h"

namespace Zanvo {

/// How this build is known to the attribution service.
class AnalysisSetting : public SDK::SettingBase<AnalysisSetting> {
public:
    static void Describe(Type<AnalysisSetting>& type);

    std::string DeveloperKey;
    std::string AppID;
};

/// Hands each event to the three services. One that is not ready misses the event for good.
class AnalysisInstance : public AnalysisBase {
public:
    void Init() override;
    void MissionStart(std::string_view mission, MissionType type) override;
    void MissionCompleted(std::string_view mission) override;

private:
    void Send(const std::string& name, AnalysisParams params) override;
};

}  // namespace Zanvo
