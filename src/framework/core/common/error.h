#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/named_enum.h"
#include "framework/framework.h"

namespace Zanvo {

NAMED_ENUM(ErrorCodeEnum, Success, Tip, Warning, Retry, Exit);

/// What went wrong: a numbered kind of failure, and a description of this occurrence.
struct ErrorCode {
    static ErrorCode Success() { return {0, ErrorCodeEnum::Success, "成功"}; }
    static ErrorCode InternalError() { return {500, ErrorCodeEnum::Warning, "内部错误"}; }
    static ErrorCode LogicError() { return {2000, ErrorCodeEnum::Warning, "逻辑错误"}; }
    static ErrorCode NullPointer() { return {10000, ErrorCodeEnum::Warning, "空指针"}; }

    /// The code, the info and the description, with tabs between them.
    std::string ToString() const;
    int GetHashCode() const { return code; }
    explicit operator int() const { return code; }
    /// True for success.
    explicit operator bool() const { return code == 0; }
    bool operator==(const ErrorCode&) const = default;

    int code = 0;
    ErrorCodeEnum kind = ErrorCodeEnum::Success;
    std::string info;
    std::string desc;
};

/// Reports broken invariants. Every failure leaves as a std::runtime_error.
namespace Error {

using Callback = Delegate<void(const std::exception&)>;

[[noreturn]] void OnError(const ErrorCode& errorCode);
/// The message is the description alone, and `cause` is nested in the exception.
[[noreturn]] void OnError(const ErrorCode& errorCode, std::exception_ptr cause);
/// These two raise an internal error.
[[noreturn]] void OnError(std::string_view error);
[[noreturn]] void OnError(const std::exception& exception);

/// Hears of each failure that Run catches, after that call's own callback.
Callback& OnErrorCallback();

void Check(bool check, std::string_view error);

template <std::derived_from<std::exception> Failure>
void Check(bool check) {
    if (!check) {
        OnError(Failure());
    }
}

namespace detail {

template <class T>
bool IsNullOrEmpty(const T& value) {
    if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else {
        return !value;
    }
}

void CheckArgument(bool check, std::string_view name);
[[noreturn]] void Report(const std::exception& failure, const Callback& onError);

}  // namespace detail

/// `value` is a text, a container or anything that can be null.
void CheckNotNullOrEmpty(const auto& value, std::string_view error) {
    detail::CheckArgument(!detail::IsNullOrEmpty(value), error);
}

void CheckNullOrEmpty(const auto& value, std::string_view error) {
    detail::CheckArgument(detail::IsNullOrEmpty(value), error);
}

/// Turns a Failure that leaves `action` into an internal error; other exceptions pass.
template <std::derived_from<std::exception> Failure = std::exception>
void Run(const Action& action, const Callback& onError = {}) {
    try {
        action();
    } catch (const Failure& failure) {
        detail::Report(failure, onError);
    }
}

}  // namespace Error

}  // namespace Zanvo
