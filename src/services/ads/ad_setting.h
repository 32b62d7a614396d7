#pragma once

#include "services/sdk/sdk_setting.h"

namespace Zanvo {

/// One placement: its name, and the unit ids of its sources in order of preference.
struct ADLocationParam {
    static void Describe(Type<ADLocationParam>& type);

    std::string Key;
    std::vector<std::string> IDs;
};

/// One advertising network's settings, in an asset named after its channel.
class ADSetting : public SDK::SettingBase<ADSetting> {
public:
    static void Describe(Type<ADSetting>& type);

    std::string AppID;
    std::vector<ADLocationParam> Banners;
    std::vector<ADLocationParam> Interstitials;
    std::vector<ADLocationParam> RewardedVideos;
};

}  // namespace Zanvo
