#pragma once

#include <memory>
#include <optional>

#include "engine/core/ordered_map.h"
#include "framework/data/net/http_client.h"

namespace Zanvo {

using HttpParameters = std::optional<OrderedMap<std::string, std::string>>;
/// Called once, on the request's own thread; not at all when the engine ends first. The message is "Success" or what
/// went wrong.
using HttpCallback = std::function<void(bool success, const std::string& message, const std::string& body)>;

/// One exchange with a server. Make it with std::make_shared and start it on the main thread.
class HttpRequestBase : public std::enable_shared_from_this<HttpRequestBase> {
public:
    virtual ~HttpRequestBase() = default;

    /// Only takes note of the arguments.
    virtual void Request(const std::string& address, const HttpParameters& query, HttpCallback callback);
    virtual HttpParameters UrlEncodeParmaters(const HttpParameters& plain) const;

    std::string url;
    /// Escaped.
    HttpParameters parameters;
    HttpWebRequest httpWebRequest;
    /// Set by the time that `onDone` is called with success.
    std::optional<HttpWebResponse> httpWebResponse;
    HttpCallback onDone;

protected:
    /// Sends `httpWebRequest`.
    void Begin(std::string bodyOnFailure);

private:
    void ResponseCallback(std::stop_token stop, const std::string& bodyOnFailure);
};

/// The body of a failure reads "Null".
class HttpGetRequest : public HttpRequestBase {
public:
    void Request(const std::string& address, const HttpParameters& query, HttpCallback callback) override;

private:
    std::string BuildUrl() const;
};

/// Posts JSON. The body of a failure is empty.
class HttpPostRequest : public HttpRequestBase {
public:
    /// Does nothing: a post needs a body.
    void Request(const std::string& /*address*/, const HttpParameters& /*query*/, HttpCallback /*callback*/) override {}
    void Request(const std::string& address, const std::string& data, HttpCallback callback, bool urlEncode);

    std::string postData;
};

}  // namespace Zanvo
