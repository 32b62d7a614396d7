#pragma once

#include <optional>

#include "engine/reflect/type.h"
#include "framework/framework.h"

namespace Zanvo {

/// A record that goes to the platform SDK as a JSON object of its fields.
class SDKInfo {
public:
    virtual ~SDKInfo() = default;

    virtual std::string ToJson() const = 0;
    std::string ToString() const { return ToJson(); }
};

class SDKPlayerInfo : public SDKInfo {
public:
    static void Describe(Type<SDKPlayerInfo>& type);

    /// Filled in from SDKManager and the clock; nothing when that fails.
    static std::optional<SDKPlayerInfo> Get();

    std::string ToJson() const override;

    std::string UserID;
    std::string UserName;
    int UserLevel = 1;
    int VipLevel = 0;
    int Coin = 0;
    int Diamond = 0;
    std::string PartyName;
    std::string ServerID;
    std::string ServerName;
    std::int64_t UserCreateTime = 0;
    std::int64_t LastLoginTime = 0;
};

}  // namespace Zanvo
