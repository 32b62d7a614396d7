/*
 * Serves HTTP or HTTPS on the loopback interface from a single background thread. The constructor
 * binds a port, publishes the address and starts the thread, which takes connections one after
 * another, collects a request, passes it to the handler and sends one reply. The destructor wakes
 * the thread and waits for it, so a handler that blocks must be released before the server goes
 * away.
 */
#include "framework/data/loopback_server.h"

#include <array>
#include <csignal>
#include <system_error>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <unistd.h>

namespace Zanvo {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Issuer and subject are the same name and the signature uses the certificate's own key, so no
// authority vouches for it. The context keeps its own references to the key and certificate, which
// may therefore be released on return.
Owned<SSL_CTX> SelfSignedContext() {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

bool IsWhole(const std::string& request) {
    constexpr std::string_view kLength = "Content-Length: ";
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == request.npos) {
        return false;
    }
    const std::size_t length = request.find(kLength);
    // A length that is absent (npos) or found only after the head means that no body is awaited.
    // With the head ending at 100 and a length of 10, the request is whole at 114 bytes, the blank
    // line counting 4.
    return length > headEnd || request.size() >= headEnd + 4 + std::stoul(request.substr(length + kLength.size()));
}

void Answer(int connection, const LoopbackServer::Handler& handler, LoopbackServer::Scheme scheme) {
    BIO* chain = BIO_new_socket(connection, BIO_CLOSE);
    if (scheme == LoopbackServer::Scheme::Https) {
        // The SSL object holds its own reference to the context, so the temporary may die at the
        // end of this statement.
        chain = BIO_push(BIO_new_ssl(SelfSignedContext().get(), /*client=*/0), chain);
    }
    // Frees the whole chain on every way out, which also closes the connection because of
    // BIO_CLOSE.
    const Owned<BIO> stream(chain, BIO_free_all);
    std::string request;
    while (!IsWhole(request)) {
        std::array<char, 4096> block;
        const int count = BIO_read(stream.get(), block.data(), block.size());
        // The client hung up or the TLS handshake failed, as when it rejects the certificate;
        // there is nobody to answer.
        if (count <= 0) {
            return;
        }
        request.append(block.data(), count);
    }
    const auto [status, body] = handler(request);
    const std::string reply =
        fmt::format("HTTP/1.0 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    BIO_write(stream.get(), reply.data(), static_cast<int>(reply.size()));
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Makes clients that honour this variable connect directly even where a proxy is configured.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    // Writing to a connection that the client has closed would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);

    // The port stays zero, so the system picks a free one; getsockname() reads it back for the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen");
    }
    url = fmt::format("{}://127.0.0.1:{}", scheme == Scheme::Https ? "https" : "http", ntohs(address.sin_port));
    serving = std::thread([this, handler, scheme] {
        for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
            Answer(connection, handler, scheme);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept() fail, which ends the loop. The descriptor is closed only after
    // the join, so that its number cannot be reused while the thread still has it.
    shutdown(listener, SHUT_RDWR);
    serving.join();
    close(listener);
}

}  // namespace Zanvo
