#include "engine/core/files.h"

#include <thread>

#include "support/engine_test.h"

namespace engine {
namespace {

// Two play scripts may take the same picture at once: neither write may fail, and the file holds one of them whole.
TEST(Files, WritersOfOneFileAtOnceEachLeaveAWholeFile) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "files_test" / "shot.png";
    const std::string first(64 * 1024, 'a'), second(64 * 1024, 'b');
    std::atomic<int> failures = 0;
    const auto write = [&](const std::string& content) {
        for (int round = 0; round < 200; ++round) {
            try {
                WriteFile(file, content);
            } catch (const std::system_error&) {
                ++failures;
            }
        }
    };
    std::jthread one(write, std::cref(first)), other(write, std::cref(second));
    one.join();
    other.join();
    EXPECT_EQ(failures, 0);
    const std::optional<std::string> kept = ReadFile(file);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(*kept == first || *kept == second);
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace engine
