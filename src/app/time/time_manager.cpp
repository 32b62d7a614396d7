/*
 * Measures nested stretches of time and fetches the time from a server. GetInternetTime sends the
 * request, polls for the reply and stores the parsed time beside the game time of its arrival;
 * NetTime extrapolates from that pair.
 */
#include "app/time/time_manager.h"

#include <future>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/routine/time.h"
#include "framework/data/net/net_util.h"

namespace fendrake {
namespace {

struct Reply {
    bool success;
    std::string message;
    std::string body;
};

std::future<Reply> Ask(const std::string& endpoint) {
    // Shared with the callback, which can run after this function has returned.
    const auto reply = std::make_shared<std::promise<Reply>>();
    Zanvo::NetUtil::Get(endpoint, {}, [reply](bool success, const std::string& message, const std::string& body) {
        reply->set_value({success, message, body});
    });
    return reply->get_future();
}

/// Logs what is wrong with the reply, if anything.
std::optional<DateTime> ReadTime(const std::string& endpoint, const Reply& reply) {
    if (!reply.success) {
        Log::Error("{}", reply.message);
        return std::nullopt;
    }
    std::string text(Trim(reply.body));
    // Turns "2024-01-02 03:04:05" into "2024-01-02T03:04:05". Trimmed beforehand, or outer spaces
    // would become a T as well.
    std::ranges::replace(text, ' ', 'T');
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) {
        Log::Error("{} did not answer with a time", endpoint);
    }
    return time;
}

}  // namespace

std::int64_t TimeManager::StopWatch() {
    // Without a matching StartWatch, at throws std::out_of_range.
    const std::int64_t elapsed = stack.at(stack.size() - 1).Milliseconds();
    stack.pop_back();
    return elapsed;
}

// Takes the endpoint by value, because it is read again after the coroutine has been suspended.
Routine TimeManager::GetInternetTime(std::string endpoint) {
    std::future<Reply> pending = Ask(endpoint);
    // Polls with a zero wait, so the thread is not blocked and the get below returns at once.
    co_await Until([&] { return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (const std::optional<DateTime> time = ReadTime(endpoint, pending.get())) {
        LastSyncTime = *time;
        LastSyncGameTime = Time::RealElapsed();
        HaveSyncTime = true;
    }
    syncRoutine = {};
}

DateTime TimeManager::NetTime() const {
    // Synced to 12:00:00 at game time 30, it gives 12:00:15 at 45. Meaningful once HaveSyncTime is
    // set.
    return LastSyncTime + FromSeconds(Time::RealElapsed() - LastSyncGameTime);
}

}  // namespace fendrake
