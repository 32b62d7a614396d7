#include "framework/data/net/net_util.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include "engine/platform/network.h"
#include "engine/render/texture.h"
#include "framework/core/util/byte_extension.h"

namespace Zanvo::NetUtil {
namespace {

constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
constexpr std::size_t kMacLength = 6;

/// The byte that `text` starts with, if that is a percent sign and two hexadecimal digits.
std::optional<char> EscapedByte(std::string_view text) {
    std::uint8_t byte = 0;
    if (text.size() < 3 || text.front() != '%' ||
        std::from_chars(&text[1], text.data() + 3, byte, 16).ptr != text.data() + 3) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

}  // namespace

void EnableHttps() {
    HttpClient::Initialize();
}

void Get(const std::string& url, const HttpParameters& parameters, HttpCallback onDone) {
    std::make_shared<HttpGetRequest>()->Request(url, parameters, std::move(onDone));
}

void Post(const std::string& url, const std::string& postData, HttpCallback onDone, bool urlEncode) {
    std::make_shared<HttpPostRequest>()->Request(url, postData, std::move(onDone), urlEncode);
}

std::string UrlEncode(std::string_view str) {
    std::string escaped;
    for (const char character : str) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ' || byte > '~' || kReserved.find(character) != kReserved.npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character == ' ' ? '+' : character;
        }
    }
    return escaped;
}

std::string UrlDecode(std::string_view str) {
    std::string plain;
    while (!str.empty()) {
        const std::optional<char> escaped = EscapedByte(str);
        plain += escaped.value_or(str.front() == '+' ? ' ' : str.front());
        str.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}

std::string LongToBytes(std::int64_t value) {
    std::string bytes;
    for (int shift = 0; shift < 64; shift += 8) {
        bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

std::unique_ptr<Texture> Base64ToTexture(std::string_view base64, int width, int height) {
    std::optional<Bitmap> picture = Bitmap::Decode(ByteExtension::FromBase64String(base64));
    return std::make_unique<Texture>(picture ? std::move(*picture) : Bitmap(width, height));
}

bool IsConnected() {
    return NetworkReachability() != Reachability::None;
}

bool IsWifi() {
    return NetworkReachability() == Reachability::LocalArea;
}

bool IsMobile() {
    return NetworkReachability() == Reachability::Carrier;
}

std::string GetMacAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return {};
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    std::string addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || entry->ifa_flags & IFF_LOOPBACK) {
            continue;
        }
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        if (link.sll_halen == kMacLength) {
            addresses.append(link.sll_addr, link.sll_addr + kMacLength);
        }
    }
    return ByteExtension::ToHex(addresses);
}

}  // namespace Zanvo::NetUtil
