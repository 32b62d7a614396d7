#include "framework/data/net/web_fetch.h"

#include "engine/core/files.h"
#include "framework/data/net/http_client.h"

namespace Zanvo {

WebFetch::WebFetch(std::string address) : url(std::move(address)) {
    if (url.starts_with(kFileScheme)) {
        const std::filesystem::path file = url.substr(kFileScheme.size());
        std::error_code ignored;
        const std::optional<std::string> bytes = is_regular_file(file, ignored) ? ReadFile(file) : std::nullopt;
        outcome->bytes = bytes.value_or("");
        outcome->error = bytes ? "" : "Cannot read " + file.string();
        outcome->done = true;
        return;
    }
    // The thread holds the outcome through its own shared pointer and copies the address, so the
    // WebFetch may be destroyed while the request still runs.
    HttpClient::StartThread([outcome = outcome, url = url](std::stop_token stop) {
        try {
            outcome->bytes = HttpClient::Send({url}, stop, [&](float share) { outcome->progress = share; }).body;
        } catch (const std::exception& error) {
            outcome->error = error.what();
        }
        outcome->done = true;
        outcome->done.notify_all();
    });
}

}  // namespace Zanvo
