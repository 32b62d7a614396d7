#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/engine.h"

namespace engine {

/// The project's root folder.
std::filesystem::path SourceFolder();

/// Keeps the lines logged while it lives, of every level.
class LogRecorder : public Object {
public:
    LogRecorder() { Log::Subscribe({this, &LogRecorder::OnLog}); }
    ~LogRecorder() override { Log::Unsubscribe({this, &LogRecorder::OnLog}); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> lines;

private:
    void OnLog(LogLevel /*level*/, std::string_view text) { lines.emplace_back(text); }
};

/// Runs each test in an engine of its own, with a fresh data folder, a manual clock and a fixed seed. Any logged
/// error that the test does not take fails it.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Quits, and starts a new engine on the same data folder and clock.
    void RestartEngine();

    /// Adds a file to this test's own assets, which are found before the game's.
    void WriteAsset(const std::filesystem::path& name, std::string_view content);

    /// The errors logged since the last call, a line each.
    std::string TakeErrors();

    TemporaryFolder folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(DateTime(2026, 1, 5, 9));
    std::optional<Engine> runningEngine;

private:
    void OnLog(LogLevel level, std::string_view text);

    std::string errors;
};

}  // namespace engine
