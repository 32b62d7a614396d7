#pragma once

#include "engine/core/named_enum.h"
#include "services/analytics/analysis_params.h"

namespace Zanvo {

NAMED_ENUM(AccountType, Default, QQ, WeChat, Google, Other = 999);
NAMED_ENUM(GenderType, Unknown = -1, Male, Female);
NAMED_ENUM(MissionType, Unknown = -1, Guide, Daily, Weekly, Monthly, Activity, Story, Challenge, Other = 100);

/// What the game can tell an analytics service. By itself it tells nobody.
class AnalysisBase {
public:
    virtual ~AnalysisBase() = default;

    /// `Event("DiamondUsed", {"Type", "Charm", "Count", 5})`. The common pairs go in front, and the A/B version behind
    /// the event's name.
    void Event(std::string_view eventID, std::initializer_list<AnalysisValue> args = {}) { EventWith(eventID, args); }
    void EventWith(std::string_view eventID, std::span<const AnalysisValue> args);

    virtual void Init() {}
    virtual void End() {}
    virtual void SetAccount(std::string_view /*uid*/, std::string_view /*nickName*/, AccountType /*type*/) {}
    virtual void SetServer(std::string_view /*server*/) {}
    virtual void SetLevel(int /*level*/) {}
    virtual void SetGender(GenderType /*gender*/) {}
    virtual void SetAge(int /*age*/) {}
    virtual void Reward(double /*amount*/, std::string_view /*reason*/) {}
    virtual void Purchase(std::string_view /*itemName*/, int /*amount*/, double /*currency*/) {}
    virtual void Use(std::string_view /*itemName*/, int /*amount*/) {}
    virtual void MissionStart(std::string_view /*mission*/, MissionType /*type*/) {}
    virtual void MissionCompleted(std::string_view /*mission*/) {}
    virtual void MissionFailed(std::string_view /*mission*/, std::string_view /*reason*/) {}

private:
    /// Takes a finished event.
    virtual void Send(const std::string& /*name*/, AnalysisParams /*params*/) {}
};

}  // namespace Zanvo
