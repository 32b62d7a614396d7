#pragma once

#include "engine/core/delegate.h"
#include "framework/data/json/json.h"

namespace Zanvo {

/// A reply of the platform SDK: a JSON object with "code", a number in a text, and on failure perhaps "reason".
class SDKResult {
public:
    using SuccessHandler = Delegate<void(const SDKResult&)>;
    using FailureHandler = Delegate<void(int code, const std::string& reason)>;

    /// Throws JsonException for a reply without a code.
    explicit SDKResult(std::string_view json);

    static SDKResult Success() { return SDKResult(R"({"code":"0"})"); }
    static SDKResult Fail() { return SDKResult(R"({"code":"-1"})"); }

    /// Logs the outcome of the request `name` and calls the handler for it; for an unreadable reply, neither.
    static void OnResult(std::string_view name, std::string_view result, const SuccessHandler& onSuccess = {},
                         const FailureHandler& onFail = {});

    bool IsSuccess() const { return Code == 0; }
    std::string Get(std::string_view key, std::string_view def = {}) const { return _json[key].OptString(def); }
    std::string ToString() const { return _json.ToString(); }

    int Code = 0;
    std::string Reason;

private:
    JObject _json;
};

}  // namespace Zanvo
