/*
 * Describes the advert settings to the type system by pairing each field's name with its member;
 * new fields have to be added here too.
 */
#include "services/ads/ad_setting.h"

namespace Zanvo {

void ADLocationParam::Describe(Type<ADLocationParam>& type) {
    type.Field("Key", &ADLocationParam::Key).Field("IDs", &ADLocationParam::IDs);
}

void ADSetting::Describe(Type<ADSetting>& type) {
    type.Extends<Asset>().Field("AppID", &ADSetting::AppID).Field("Banners", &ADSetting::Banners);
    type.Field("Interstitials", &ADSetting::Interstitials).Field("RewardedVideos", &ADSetting::RewardedVideos);
}

}  // namespace Zanvo
