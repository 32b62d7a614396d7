/*
 * Gives each test a running engine and watches its log. The constructor subscribes to the log and
 * then starts the engine; the destructor goes the other way round and fails the test if errors are
 * left over. Time passes only as tests run frames or advance the clock.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/numbers.h"

namespace engine {

std::filesystem::path SourceFolder() {
    // The variable wins; otherwise three steps up from /src/build/debug/tests lead to /src.
    if (const char* given = std::getenv("FENDRAKE_SOURCE_DIR")) {
        return given;
    }
    // Run by hand, the program stands in build/<preset>/.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
}

EngineTest::EngineTest() {
    Log::Subscribe({this, &EngineTest::OnLog});
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The engine goes first, while the log is still heard, so errors during shutdown count too.
    runningEngine.reset();
    Log::Unsubscribe({this, &EngineTest::OnLog});
    EXPECT_EQ(errors, "") << "the test logged errors that it did not take";
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        runningEngine->Tick(kFrame);
    }
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundAwayFromZero(seconds / kFrame));
}

void EngineTest::RestartEngine() {
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    // emplace destroys the old engine before it builds the new one, so the two never share the
    // data folder.
    runningEngine.emplace(Platform{
        .assetFolders = {folder.Path() / "assets", SourceFolder() / "tests/assets", SourceFolder() / "assets"},
        .dataFolder = data,
        .clock = clock,
        .seed = 1,
        .version = "1.0.0",
        .repeatable = true,
    });
}

void EngineTest::WriteAsset(const std::filesystem::path& name, std::string_view content) {
    WriteFile(folder.Path() / "assets" / name, content);
}

std::string EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}

void EngineTest::OnLog(LogLevel level, std::string_view text) {
    if (level >= LogLevel::Error) {
        errors.append(text).append("\n");
    }
}

}  // namespace engine
