/*
 * Turns the SDK's JSON text into a code and a reason, and picks the handler that fits. Exceptions
 * from malformed replies end here as a log line.
 */
#include "services/sdk/sdk_result.h"

#include "framework/core/util/value_text.h"
#include "services/sdk/sdk_debug.h"

namespace Zanvo {
namespace {

std::optional<SDKResult> TryToRead(std::string_view name, std::string_view result) {
    try {
        return SDKResult(result);
    } catch (const JsonException& error) {
        SDKDebug::Error(fmt::format("{} Execute fail ! \t {} Msg : {}", name, result, error.what()));
        return std::nullopt;
    }
}

}  // namespace

// "0" gives success and an empty Reason; "-1" gives a failure whose Reason is "reason", or empty
// if that is absent.
SDKResult::SDKResult(std::string_view json) : _json(JObject::OptParse(json)) {
    const std::optional<int> code = ParseValue<int>(_json["code"].AsString());
    if (!code) {
        throw JsonException("the code is not a number");
    }
    // Has to precede the next line, where IsSuccess reads it.
    Code = *code;
    Reason = IsSuccess() ? "" : Get("reason");
}

void SDKResult::OnResult(std::string_view name, std::string_view result, const SuccessHandler& onSuccess,
                         const FailureHandler& onFail) {
    const std::optional<SDKResult> reply = TryToRead(name, result);
    if (!reply) {
        // Neither handler runs, so a caller waiting for an outcome hears nothing.
        return;
    }
    if (reply->IsSuccess()) {
        SDKDebug::Log(fmt::format("{} Success !", name));
        onSuccess(*reply);
    } else {
        SDKDebug::Error(fmt::format("{} Fail ! \t Code : {}\t Reason : {}", name, reply->Code, reply->Reason));
        onFail(reply->Code, reply->Reason);
    }
}

}  // namespace Zanvo
