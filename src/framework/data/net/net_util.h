#pragma once

#include <cstdint>
#include <string_view>

#include "framework/data/net/http_request.h"

namespace engine {
class Texture;
}

namespace Zanvo::NetUtil {

/// Certificates are always checked; this only sets the client up ahead of the first request.
void EnableHttps();
void Get(const std::string& url, const HttpParameters& parameters, HttpCallback onDone);
void Post(const std::string& url, const std::string& postData, HttpCallback onDone, bool urlEncode = false);

/// As in forms: a space is "+".
std::string UrlEncode(std::string_view str);
std::string UrlDecode(std::string_view str);
/// The least significant byte first.
std::string LongToBytes(std::int64_t value);
/// From a PNG or JPEG, at that picture's own size. Other bytes give a blank texture of the size asked for.
std::unique_ptr<Texture> Base64ToTexture(std::string_view base64, int width, int height);

bool IsConnected();
/// Any local network counts, a cable too.
bool IsWifi();
/// Connected through a modem only.
bool IsMobile();
/// Every interface's hardware address as 12 hexadecimal digits, run together.
std::string GetMacAddress();

}  // namespace Zanvo::NetUtil
