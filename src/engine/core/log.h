#pragma once

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/delegate.h"

namespace engine {

/// Debug lines are for a developer tracing a run: the console leaves them out.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// The engine's log. Any thread may write; listeners are called on the writing thread, one line at a time.
namespace Log {

using Listener = Delegate<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);

template <class... Arguments>
void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Logs the exception being handled. `where` names the call that it ended.
void CurrentException(std::string_view where = {});

/// While the log is off, only errors get through. A new engine starts with it on.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Whether lines are also printed to the standard error stream, as they are at first.
void SetPrinting(bool printing);

void Subscribe(Listener listener);
void Unsubscribe(const Listener& listener);

}  // namespace Log

/// Calls `function`; an exception that leaves it is logged and goes no further. Returns whether none did.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace engine
