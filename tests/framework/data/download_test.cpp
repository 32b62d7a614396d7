/*
 * Runs downloads against a local server and follows them through the manager's queues. A download
 * leaves DownloadQueue for FinishQueue or FailQueue, and RetryAll() sends the failed ones round
 * again. Frames must run for the queues to move, which FinishAll() does until none is pending.
 */
#include "engine/render/texture.h"
#include "framework/data/loopback_server.h"
#include "framework/data/net/download_manager.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

class DownloadTest : public EngineTest {
protected:
    static DownloadManager& Manager() { return *DownloadManager::Ins(); }

    void FinishAll() {
        while (!Manager().DownloadQueue.empty()) {
            // The transfer also depends on the server's thread, so each round yields to let other
            // threads proceed.
            RunFrames();
            std::this_thread::yield();
        }
    }

    // Declared before the server because the handler reads it on the server's thread: the server
    // is destroyed first and joins that thread. It is atomic for the same reason.
    std::atomic<bool> isUp = false;
    LoopbackServer server{[this](const std::string&) { return LoopbackServer::Reply{isUp ? 200 : 503, "cookies"}; }};
};

TEST_F(DownloadTest, AFailedDownloadWaitsToBeRetried) {
    std::string heard;
    const auto download = NetUtil::Download<std::string>(
        server.Url(),
        [&](bool success, const std::string&, const std::string& text) { heard += success ? text : "failed "; });
    download->Retry();
    // The download is already under way, so neither this call nor the Retry() before it may add an
    // outcome or change the address; the callback hears a single failure.
    download->Start<std::string>("http://elsewhere.invalid", {});
    FinishAll();
    EXPECT_EQ(Manager().FailQueue.size(), 1u);
    EXPECT_EQ(Manager().Progress(), 0);

    isUp = true;
    Manager().RetryAll();
    // Clearing must not drop the download that was just restarted, which still finishes below.
    Manager().Clear();
    FinishAll();
    EXPECT_EQ(heard, "failed cookies");
    EXPECT_EQ(download->RetryCount, 2);
    EXPECT_THAT(Manager().FinishQueue, testing::ElementsAre(download));
}

TEST_F(DownloadTest, AResponseOfTheWrongKindIsAFailure) {
    // The server answers 200, but its body is neither an image nor a JSON array, so a good status
    // alone does not make a success.
    isUp = true;
    int failures = 0;
    const auto count = [&](bool success, const std::string&, const auto&) { failures += success ? 0 : 1; };
    NetUtil::Download<std::shared_ptr<Texture>>(server.Url(), count);
    NetUtil::Download<std::vector<int>>(server.Url(), count);
    FinishAll();

    EXPECT_EQ(failures, 2);
    EXPECT_EQ(Manager().FailQueue.size(), 2u);
}

}  // namespace
}  // namespace Zanvo
