/*
 * Runs each job through std::async and passes its outcome to its callback, on whichever thread
 * calls Deliver.
 */
#include "engine/routine/workers.h"

namespace engine {

void Workers::Start(std::function<void()> work, std::function<void(std::exception_ptr)> deliver) {
    jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(deliver)});
}

void Workers::Deliver(bool waitForAll) {
    std::erase_if(jobs, [&](Job& job) {
        // The zero timeout only polls; with `waitForAll`, get() below blocks until the job ends.
        if (!waitForAll && job.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        try {
            job.done.get();
            job.deliver(nullptr);
        } catch (...) {
            job.deliver(std::current_exception());
        }
        return true;
    });
}

}  // namespace engine
