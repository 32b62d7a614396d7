#include "engine/core/log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unistd.h>

#include "engine/core/console_markup.h"

namespace engine::Log {
namespace {

/// The log is the process's rather than the engine's, so that it can tell of an engine that fails to start.
struct State {
    std::atomic<bool> enabled = true;
    std::atomic<bool> printing = true;
    std::recursive_mutex mutex;
    Multicast<LogLevel, std::string_view> listeners;
    spdlog::logger console{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    /// A terminal shows the lines' colour tags in colour; a file or a pipe gets them without.
    bool consoleHasColours = isatty(STDERR_FILENO) == 1;
};

State& TheLog() {
    static State state;
    return state;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    if (level >= LogLevel::Error) {
        return spdlog::level::err;
    }
    if (level == LogLevel::Warning) {
        return spdlog::level::warn;
    }
    return level == LogLevel::Info ? spdlog::level::info : spdlog::level::debug;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    State& log = TheLog();
    if (!log.enabled && level < LogLevel::Error) {
        return;
    }
    const std::scoped_lock lock(log.mutex);
    if (log.printing) {
        log.console.log(ConsoleLevel(level), ConsoleText(text, log.consoleHasColours));
    }
    log.listeners(level, text);
}

void CurrentException(std::string_view where) {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Write(LogLevel::Exception, where.empty() ? what : fmt::format("{}: {}", where, what));
}

void SetEnabled(bool enabled) {
    TheLog().enabled = enabled;
}

bool IsEnabled() {
    return TheLog().enabled;
}

void SetPrinting(bool printing) {
    TheLog().printing = printing;
}

void Subscribe(Listener listener) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners += std::move(listener);
}

void Unsubscribe(const Listener& listener) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners -= listener;
}

}  // namespace engine::Log
