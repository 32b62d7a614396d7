#pragma once

#include <exception>

#include "engine/core/log.h"
#include "framework/framework.h"

namespace Zanvo {

/// Passes the engine's log on to a callback for each level, from its first use until the engine ends.
class LogReciver {
public:
    /// The engine's log keeps no stack traces, so the second argument is empty.
    using Callback = Delegate<void(std::string_view message, std::string_view stackTrace)>;

    static LogReciver& Ins();

    LogReciver();
    LogReciver(const LogReciver&) = delete;
    ~LogReciver();

    void OnLogCallbackHandler(std::string_view condition, std::string_view stackTrace, LogLevel type) const;

    Callback onLog;
    Callback onLogError;
    Callback onLogWarning;
    Callback onLogException;

private:
    Log::Listener listener;
};

/// Gets a last look at an exception that nothing caught, from its first use until the engine ends.
class ExceptionReciver {
public:
    static ExceptionReciver& Ins();

    ExceptionReciver();
    ExceptionReciver(const ExceptionReciver&) = delete;
    ~ExceptionReciver();

    /// Called on the failing thread. The failure is null when what was thrown is no std::exception.
    Delegate<void(const ExceptionReciver& sender, const std::exception* failure)> onUnhandledException;

private:
    [[noreturn]] static void OnTerminate();

    std::terminate_handler previous;
};

}  // namespace Zanvo
