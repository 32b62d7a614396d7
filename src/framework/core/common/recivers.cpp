/*
 * Passes log lines and unhandled exceptions on to callbacks. Both receivers hook themselves in
 * when constructed and out when destroyed, so nothing is forwarded before an instance exists.
 */
#include "framework/core/common/recivers.h"

#include "engine/core/per_engine.h"

namespace Zanvo {

LogReciver& LogReciver::Ins() {
    return PerEngine<LogReciver>();
}

// The listener captures this, so the object must keep its address while it is subscribed.
LogReciver::LogReciver()
    : listener([this](LogLevel level, std::string_view text) { OnLogCallbackHandler(text, {}, level); }) {
    Log::Subscribe(listener);
}

LogReciver::~LogReciver() {
    Log::Unsubscribe(listener);
}

void LogReciver::OnLogCallbackHandler(std::string_view condition, std::string_view stackTrace, LogLevel type) const {
    switch (type) {
        case LogLevel::Debug:
        case LogLevel::Info:
            return onLog(condition, stackTrace);
        case LogLevel::Warning:
            return onLogWarning(condition, stackTrace);
        case LogLevel::Error:
            return onLogError(condition, stackTrace);
        case LogLevel::Exception:
            return onLogException(condition, stackTrace);
    }
}

ExceptionReciver& ExceptionReciver::Ins() {
    return PerEngine<ExceptionReciver>();
}

ExceptionReciver::ExceptionReciver() : previous(std::set_terminate(&OnTerminate)) {}

ExceptionReciver::~ExceptionReciver() {
    std::set_terminate(previous);
}

void ExceptionReciver::OnTerminate() {
    const ExceptionReciver& self = Ins();
    try {
        // Rethrowing brings the exception's type back for the handlers below. If std::terminate
        // was called with no exception in flight, no callback runs.
        if (const std::exception_ptr unhandled = std::current_exception()) {
            std::rethrow_exception(unhandled);
        }
    } catch (const std::exception& failure) {
        self.onUnhandledException(self, &failure);
    } catch (...) {
        self.onUnhandledException(self, nullptr);
    }
    // The replaced handler still gets its turn; abort keeps the noreturn promise should it come
    // back.
    self.previous();
    std::abort();
}

}  // namespace Zanvo
