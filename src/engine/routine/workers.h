#pragma once

#include <functional>
#include <future>
#include <vector>

namespace engine {

/// The threads started by RunOnWorker. Internal to the engine.
class Workers {
public:
    void Start(std::function<void()> work, std::function<void(std::exception_ptr)> deliver);
    /// Hands over the results that are ready; with `waitForAll`, every one.
    void Deliver(bool waitForAll);

private:
    struct Job {
        std::future<void> done;
        std::function<void(std::exception_ptr)> deliver;
    };

    std::vector<Job> jobs;
};

}  // namespace engine
