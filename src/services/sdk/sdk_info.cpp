/*
 * Describes the player record to the reflection system and fills it from the current SDK bridge,
 * ready to be sent as JSON.
 */
#include "services/sdk/sdk_info.h"

#include "app/time/time_util.h"
#include "framework/data/json/json_util.h"
#include "services/sdk/sdk_manager.h"

namespace Zanvo {

// A field that is not listed here is unknown to reflection, on which ToJson depends.
void SDKPlayerInfo::Describe(Type<SDKPlayerInfo>& type) {
    using Self = SDKPlayerInfo;
    type.Field("UserID", &Self::UserID).Field("UserName", &Self::UserName).Field("UserLevel", &Self::UserLevel);
    type.Field("VipLevel", &Self::VipLevel).Field("Coin", &Self::Coin).Field("Diamond", &Self::Diamond);
    type.Field("PartyName", &Self::PartyName).Field("ServerID", &Self::ServerID).Field("ServerName", &Self::ServerName);
    type.Field("UserCreateTime", &Self::UserCreateTime).Field("LastLoginTime", &Self::LastLoginTime);
}

// Whatever is not set here keeps its default, such as level 1 and no coins. With a plain SDKBase
// the server becomes "0" and "Default". An exception gives nothing, so the Android bridge sends
// nothing.
std::optional<SDKPlayerInfo> SDKPlayerInfo::Get() {
    try {
        SDKBase& sdk = *SDKManager::Instance();
        SDKPlayerInfo info;
        info.UserID = sdk.UserID;
        info.ServerID = fmt::to_string(sdk.GetChannelID());
        info.ServerName = sdk.GetChannelName();
        info.LastLoginTime = fendrake::TimeUtil::NowTimeStamp();
        return info;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string SDKPlayerInfo::ToJson() const {
    return JsonUtil::ToJson(*this);
}

}  // namespace Zanvo
