#pragma once

#include <functional>
#include <string>
#include <thread>

namespace Zanvo {

/// An HTTP server on this machine, for the length of a test.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    /// Gets the whole request as it was sent, on the server's thread.
    using Handler = std::function<Reply(const std::string& request)>;

    /// A secure server has a certificate that it signed itself, and that nobody should trust.
    enum class Scheme { Http, Https };

    explicit LoopbackServer(Handler handler, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// "http://127.0.0.1:port"
    const std::string& Url() const { return url; }

private:
    int listener;
    std::string url;
    std::thread serving;
};

}  // namespace Zanvo
