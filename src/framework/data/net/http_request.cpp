#include "framework/data/net/http_request.h"

#include <fmt/format.h>

#include "framework/core/util/enumerable_extension.h"
#include "framework/data/net/net_util.h"

namespace Zanvo {

void HttpRequestBase::Request(const std::string& address, const HttpParameters& query, HttpCallback callback) {
    url = address;
    parameters = UrlEncodeParmaters(query);
    onDone = std::move(callback);
}

HttpParameters HttpRequestBase::UrlEncodeParmaters(const HttpParameters& plain) const {
    if (!plain) {
        return std::nullopt;
    }
    HttpParameters::value_type escaped;
    for (const auto& [key, value] : *plain) {
        escaped[NetUtil::UrlEncode(key)] = NetUtil::UrlEncode(value);
    }
    return escaped;
}

void HttpRequestBase::Begin(std::string bodyOnFailure) {
    HttpClient::StartThread([self = shared_from_this(), bodyOnFailure](std::stop_token stop) {
        self->ResponseCallback(stop, bodyOnFailure);
    });
}

void HttpRequestBase::ResponseCallback(std::stop_token stop, const std::string& bodyOnFailure) {
    std::string message = "Success";
    try {
        httpWebResponse = HttpClient::Send(httpWebRequest, stop);
    } catch (const std::exception& error) {
        httpWebResponse.reset();
        message = error.what();
    }
    if (onDone && !stop.stop_requested()) {
        onDone(httpWebResponse.has_value(), message, httpWebResponse ? httpWebResponse->body : bodyOnFailure);
    }
}

void HttpGetRequest::Request(const std::string& address, const HttpParameters& query, HttpCallback callback) {
    HttpRequestBase::Request(address, query, std::move(callback));
    url = BuildUrl();
    httpWebRequest = {url};
    Begin("Null");
}

std::string HttpGetRequest::BuildUrl() const {
    if (!parameters) {
        return url;
    }
    const auto assignment = [](const auto& pair) { return pair.first + '=' + pair.second; };
    return fmt::format("{}?{}", url, fmt::join(IEnumerableExtenssion::ToList(*parameters, assignment), "&"));
}

void HttpPostRequest::Request(const std::string& address, const std::string& data, HttpCallback callback,
                              bool urlEncode) {
    HttpRequestBase::Request(address, std::nullopt, std::move(callback));
    postData = urlEncode ? NetUtil::UrlEncode(data) : data;
    const std::string json = "application/json;charset=UTF-8";
    httpWebRequest = {url, HttpWebRequest::Method::Post, {"Content-Type: " + json, "Accept: " + json}, postData};
    Begin("");
}

}  // namespace Zanvo
