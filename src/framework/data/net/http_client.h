#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "framework/framework.h"

namespace Zanvo {

struct HttpWebRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// "Name: value"
    std::vector<std::string> headers;
    std::string body;
};

struct HttpWebResponse {
    int status = 0;
    std::string body;
};

/// HTTP and HTTPS, with the server's certificate and name checked.
namespace HttpClient {

/// Sets the client up. Any request does so by itself.
void Initialize();

/// Blocks, so it belongs on another thread. Follows redirects. Throws std::runtime_error when the exchange fails,
/// stalls or is stopped, and for an error status. `onProgress` hears the fraction received.
HttpWebResponse Send(const HttpWebRequest& request, std::stop_token stop = {},
                     const std::function<void(float)>& onProgress = {});

/// Runs `work` on a thread of its own, which the engine stops and waits for when it ends. Unlike a worker, it never
/// holds up a frame.
void StartThread(std::function<void(std::stop_token)> work);

}  // namespace HttpClient

}  // namespace Zanvo
