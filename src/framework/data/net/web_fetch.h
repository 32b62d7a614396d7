#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "framework/framework.h"

namespace Zanvo {

/// Fetches one address: HTTP and HTTPS on another thread, and "file://" at once.
class WebFetch {
public:
    static constexpr std::string_view kFileScheme = "file://";

    explicit WebFetch(std::string url);

    const std::string& Url() const { return url; }
    bool IsDone() const { return outcome->done; }
    /// 0..1.
    float Progress() const { return IsDone() ? 1 : outcome->progress.load(); }
    void WaitUntilDone() const { outcome->done.wait(false); }

    // Both are empty until it is done.
    std::string_view Error() const { return IsDone() ? std::string_view(outcome->error) : ""; }
    std::string_view Bytes() const { return IsDone() ? std::string_view(outcome->bytes) : ""; }

private:
    /// The fetching thread writes the texts, and then sets `done`.
    struct Outcome {
        std::atomic<bool> done = false;
        std::atomic<float> progress = 0;
        std::string error;
        std::string bytes;
    };

    std::string url;
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

}  // namespace Zanvo
