/*
 * Sends real requests to a local server that echoes them, so the reply shows exactly what the
 * client put on the wire. Each helper blocks until the callback has delivered success flag,
 * message and text. Other tests cover failures, callbacks that throw, an engine that ends during a
 * request, and the encodings used along the way.
 */
#include "framework/data/net/net_util.h"

#include <future>

#include "engine/render/texture.h"
#include "framework/core/util/byte_extension.h"
#include "framework/data/loopback_server.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using namespace testing;
using Outcome = std::tuple<bool, std::string, std::string>;
using Query = HttpParameters::value_type;

LoopbackServer::Reply Echo(const std::string& request) {
    return {request.find("/missing") == request.npos ? 200 : 404, request};
}

class HttpTest : public EngineTest {
protected:
    static Outcome Await(const std::function<void(HttpCallback)>& start) {
        // The promise is shared because a std::function must be copyable and a promise is not;
        // sharing also keeps it alive for as long as the callback exists.
        const auto outcome = std::make_shared<std::promise<Outcome>>();
        std::future<Outcome> done = outcome->get_future();
        start([outcome](const auto&... results) { outcome->set_value({results...}); });
        // No frames run during this wait, so the callback has to arrive without the help of the
        // engine's loop.
        return done.get();
    }
    static Outcome Get(const std::string& url, const HttpParameters& parameters = {}) {
        return Await([&](HttpCallback onDone) { NetUtil::Get(url, parameters, onDone); });
    }
    static Outcome Post(const std::string& url, const std::string& data, bool urlEncode) {
        return Await([&](HttpCallback onDone) { NetUtil::Post(url, data, onDone, urlEncode); });
    }

    LoopbackServer server{Echo};
};

TEST_F(HttpTest, GetSendsAnEscapedQuery) {
    const std::string url = server.Url() + "/menu";
    EXPECT_THAT(Get(url), FieldsAre(true, "Success", StartsWith("GET /menu HTTP")));
    // Parameters keep the given order. The ampersand inside a value is escaped so that it does not
    // start another parameter, and the space becomes a plus.
    EXPECT_THAT(Get(url, Query{{"k", "x&y"}, {"a", "b c"}}),
                FieldsAre(true, _, StartsWith("GET /menu?k=x%26y&a=b+c ")));
}

TEST_F(HttpTest, PostSendsJson) {
    EXPECT_THAT(Post(server.Url(), R"({"a": 1})", false),
                FieldsAre(true, _,
                          AllOf(StartsWith("POST / "), HasSubstr("Content-Type: application/json;charset=UTF-8"),
                                HasSubstr("Accept: application/json"), EndsWith(R"({"a": 1})"))));
    // With urlEncode the whole body is escaped, using lower-case hex digits.
    EXPECT_THAT(Post(server.Url(), "a: b", true), FieldsAre(true, _, EndsWith("\r\na%3a+b")));
}

TEST_F(HttpTest, FailuresReachTheCallback) {
    // The server does send a body with its 404, but the callback gets a placeholder: "Null" after
    // Get and an empty text after Post.
    EXPECT_THAT(Get(server.Url() + "/missing"), FieldsAre(false, HasSubstr("404"), "Null"));
    EXPECT_THAT(Post(server.Url() + "/missing", "", false), FieldsAre(false, HasSubstr("404"), ""));
    EXPECT_THAT(Get("file:///etc/passwd"), FieldsAre(false, _, "Null"));

    const LoopbackServer impostor(Echo, LoopbackServer::Scheme::Https);
    // The shortened text matches both "self signed" and "self-signed", as the wording differs
    // between OpenSSL releases.
    EXPECT_THAT(Get(impostor.Url()), FieldsAre(false, HasSubstr("signed certificate"), "Null"));
}

TEST_F(HttpTest, ACallbackThatThrowsIsLoggedAndNotCalledAgain) {
    std::atomic<int> calls = 0;
    NetUtil::Get(server.Url(), {}, [&](auto&&...) {
        ++calls;
        calls.notify_one();
        throw std::runtime_error("clumsy");
    });
    // Returns as soon as the counter is raised, which is before the exception is thrown; the
    // checks therefore wait until the engine has restarted.
    calls.wait(0);
    RestartEngine();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(TakeErrors(), HasSubstr("clumsy"));
}

TEST_F(HttpTest, TheEngineEndsWithoutWaitingForTheServer) {
    std::promise<void> engineEnded;
    // The reply is held back until the engine has ended, so a restart that waited for it would
    // hang. The future is shared because the handler has to be copyable.
    const LoopbackServer slow([ended = engineEnded.get_future().share()](const std::string& request) {
        ended.wait();
        return Echo(request);
    });
    NetUtil::Get(slow.Url(), {}, [](auto&&...) { ADD_FAILURE() << "called back into an engine that is ending"; });
    RestartEngine();
    // Releases the handler before the server's destructor joins its thread.
    engineEnded.set_value();
}

TEST(NetUtil, Encodings) {
    EXPECT_EQ(NetUtil::UrlEncode("a b+é/~*"), "a+b%2b%c3%a9%2f~*");
    // A percent sign without two hex digits after it is kept as it stands.
    EXPECT_EQ(NetUtil::UrlDecode("a+b%2B%c3%a9 100% %zz%4"), "a b+é 100% %zz%4");
    // The lowest byte comes first: -255 is FFFFFFFFFFFFFF01 in two's complement.
    EXPECT_EQ(ByteExtension::ToHex(NetUtil::LongToBytes(-255)), "01FFFFFFFFFFFFFF");
    // Any number of adapters passes, including none.
    EXPECT_THAT(NetUtil::GetMacAddress(), MatchesRegex("([0-9A-F]{12})*"));
    // A decoded image brings its own size, and the given 8 x 8 applies only when the bytes are no
    // image.
    EXPECT_EQ(NetUtil::Base64ToTexture(ByteExtension::ToBase64String(Bitmap(3, 2).EncodePng()), 8, 8)->Width(), 3);
    EXPECT_EQ(NetUtil::Base64ToTexture("AAAA", 8, 8)->Width(), 8);
}

}  // namespace
}  // namespace Zanvo
