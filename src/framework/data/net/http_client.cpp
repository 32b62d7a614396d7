#include "framework/data/net/http_client.h"

#include <array>
#include <future>

#include <curl/curl.h>

#include "engine/core/log.h"
#include "engine/core/per_engine.h"

namespace Zanvo::HttpClient {
namespace {

constexpr long kPatienceSeconds = 60;
constexpr long kMaxRedirects = 20;
constexpr std::size_t kMaxBodySize = std::size_t{512} << 20;

struct Transfer {
    std::stop_token stop;
    const std::function<void(float)>& onProgress;
    HttpWebResponse response;
};

std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->response.body;
    if (body.size() + count > kMaxBodySize) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

int ReportProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/) {
    const Transfer& transfer = *static_cast<Transfer*>(context);
    if (transfer.onProgress && total > 0) {
        Guarded([&] { transfer.onProgress(static_cast<float>(received) / static_cast<float>(total)); });
    }
    return transfer.stop.stop_requested();
}

void SetPolicy(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
}

void SetCallbacks(CURL* curl, Transfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ReportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

auto HeaderList(const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    for (const std::string& header : headers) {
        list = curl_slist_append(list, header.c_str());
    }
    return std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>(list, curl_slist_free_all);
}

class Threads {
public:
    ~Threads() { stopping.request_stop(); }

    void Start(std::function<void(std::stop_token)> work) {
        std::erase_if(running, [](const std::future<void>& thread) {
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running.push_back(std::async(std::launch::async, [work = std::move(work), stop = stopping.get_token()] {
            Guarded([&] { work(stop); });
        }));
    }

private:
    std::stop_source stopping;
    /// Each waits for its thread as it goes.
    std::vector<std::future<void>> running;
};

}  // namespace

void Initialize() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
}

HttpWebResponse Send(const HttpWebRequest& request, std::stop_token stop,
                     const std::function<void(float)>& onProgress) {
    Initialize();
    Transfer transfer{stop, onProgress};
    std::array<char, CURL_ERROR_SIZE> problem{};
    const auto headers = HeaderList(request.headers);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* const curl = handle.get();
    SetPolicy(curl);
    SetCallbacks(curl, transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, problem.data());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == HttpWebRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        throw std::runtime_error(fmt::format("{}: {}", curl_easy_strerror(result), problem.data()));
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
    return std::move(transfer.response);
}

void StartThread(std::function<void(std::stop_token)> work) {
    PerEngine<Threads>().Start(std::move(work));
}

}  // namespace Zanvo::HttpClient
