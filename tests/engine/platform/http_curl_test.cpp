// The real transport against servers inside the test, on 127.0.0.1.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/curl_transport.h"
#include "engine/platform/http_client.h"
#include "tests/engine/platform/temp_dir.h"

namespace eng {
namespace {

// A loopback HTTP server on a free port, stopped and joined by the destructor.
class LoopbackServer {
public:
    LoopbackServer() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"apps\":[\"a\",\"b\"]}", "application/json");
        });
        // A 204 reply has no body, so success can't depend on having received one.
        server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        server.Get("/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        // 1024 bytes is exactly the limit that RepliesOfEveryKind sets, and must still pass; /big
        // with 4096 must not.
        server.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1024, 'y'), "text/plain");
        });
        // A chunked reply announces no length up front, so the limit has to be applied while data
        // arrives. The provider is called again and again with a growing offset: 16 chunks of 512
        // bytes reach 8192, then done() ends the body.
        server.Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 8192) {
                    sink.done();
                    return true;
                }
                std::string chunk(512, 'z');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Waits in steps of 5 ms so that `stopping` can cut the delay short, then echoes the id so
        // a test can tell the replies apart.
        server.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            int ms = req.has_param("ms") ? std::stoi(req.get_param_value("ms")) : 2000;
            for (int waited = 0; waited < ms && !stopping; waited += 5)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content(req.get_param_value("id"), "text/plain");
        });
        // One request per connection, so stop() need not wait out idle keep-alive connections.
        server.set_keep_alive_max_count(1);
        // Binding happens before the thread starts, so url() has the real port as soon as the
        // constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() is only heard by a server that is already listening.
        for (int i = 0; i < 2000 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: the flag lets slow handlers leave their loop, stop() makes the listening
    // call return, and only then can join() finish. It also ends the thread before the server it
    // uses is destroyed.
    ~LoopbackServer() {
        stopping = true;
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    // Atomic because the test's thread sets it while handler threads read it.
    std::atomic<bool> stopping{false};
    int port = -1;
    std::thread thread;
};

// Accepts one connection and answers bytes that are not HTTP.
class GarbageServer {
public:
    // Binds to port 0 so the system picks a free one, which getsockname() then reads back. If a
    // step fails, port stays 0 and no thread starts; the test checks for that before using the
    // server.
    GarbageServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port = ntohs(addr.sin_port);
        thread = std::thread([this] {
            int c = ::accept(fd, nullptr, nullptr);
            if (c < 0) return;
            char buf[1024];
            // The request is read first, because closing a socket with unread data can reset the
            // connection before the client has seen the answer.
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            (void)n;
            const char junk[] = "\x16\x03\x01 garbage \xff\xfe not http at all\r\n\r\n\x00\x01";
            // MSG_NOSIGNAL turns a client that has already hung up into an error return; a SIGPIPE
            // would end the whole test program.
            ssize_t w = ::send(c, junk, sizeof junk, MSG_NOSIGNAL);
            (void)w;
            ::close(c);
        });
    }
    // On Linux the shutdown wakes a thread still waiting in accept(), so join() returns even if no
    // client ever came. The descriptor is closed last, when the thread no longer uses it.
    ~GarbageServer() {
        ::shutdown(fd, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        ::close(fd);
    }
    int fd = -1;
    int port = 0;
    std::thread thread;
};

// A port on which nothing listens.
int closedPort() {
    // The system picks a free port and the socket is closed without ever listening, so a
    // connection to that number is refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// A copy of what the callback saw, taken during the callback so that a test can look at it after
// the response is gone.
struct Reply {
    std::string tag;
    bool ok;
    int status;
    std::string error;
    std::string body;
    std::thread::id thread;
    bool inFrame;
};

// Runs each test with a real CurlTransport on a fresh engine. get() starts a transfer and returns;
// the callback fills `replies` later, while waitFor() runs frames.
class HttpCurlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::instance().reset();
        // Set after the reset, since a reset leaves the client without this transport.
        HttpClient::get().setTransport(std::make_unique<CurlTransport>());
    }
    void TearDown() override { Engine::instance().reset(); }

    void get(const std::string& url, const std::string& tag) {
        HttpRequest* r = make<HttpRequest>();
        r->setUrl(url);
        r->setTag(tag);
        r->setCallback([this](HttpClient*, HttpResponse* resp) {
            replies.push_back({resp->request()->tag(), resp->succeeded(), resp->statusCode(), resp->errorText(),
                               resp->bodyText(), std::this_thread::get_id(), Engine::instance().inFrame()});
        });
        HttpClient::get().send(r);
    }
    // Runs frames until `n` replies arrived (at most about 5 s).
    void waitFor(size_t n) {
        // Sleeping alone would not do: the worker moves the data, but callbacks run inside
        // runFrame(). 1000 rounds of 5 ms give the limit.
        for (int i = 0; i < 1000 && replies.size() < n; ++i) {
            Engine::instance().runFrame(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(replies.size(), n);
    }

    std::vector<Reply> replies;
};

TEST_F(HttpCurlTest, RepliesOfEveryKind) {
    LoopbackServer server;
    ASSERT_GT(server.port, 0);
    GarbageServer garbage;
    ASSERT_GT(garbage.port, 0);
    // Has to come before the sends, because a request takes its limit when it is sent.
    HttpClient::get().setMaxBodyBytes(1024);

    // Failures without a usable HTTP reply have status 0, and so do oversized bodies, although the
    // server sent 200. An empty `error` in a failing row accepts any text that isn't empty;
    // "onnect" leaves out the first letter so that either case matches.
    struct Case {
        std::string tag, url;
        bool ok;
        int status;
        std::string body;    // expected body (successes)
        std::string error;   // expected error text, or a part of the transport's message
    } cases[] = {
        {"good", server.url("/ok"), true, 200, "{\"apps\":[\"a\",\"b\"]}", ""},
        {"empty 2xx", server.url("/empty"), true, 204, "", ""},
        {"exactly the limit", server.url("/exact"), true, 200, std::string(1024, 'y'), ""},
        {"404", server.url("/nothing"), false, 404, "", "HTTP 404"},
        {"500", server.url("/500"), false, 500, "", "HTTP 500"},
        {"oversized", server.url("/big"), false, 0, "", "body larger than 1024 bytes"},
        {"oversized chunked", server.url("/bigchunked"), false, 0, "", "body larger than 1024 bytes"},
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/", false, 0, "", "onnect"},
        {"garbage", "http://127.0.0.1:" + std::to_string(garbage.port) + "/", false, 0, "", ""},
        {"not http", "file:///etc/passwd", false, 0, "", ""},
    };
    for (const Case& c : cases) get(c.url, c.tag);
    // No frame has run yet, so all ten requests still count, even those whose transfer has already
    // ended.
    EXPECT_EQ(HttpClient::get().inFlight(), std::size(cases));
    waitFor(std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const Reply* r = nullptr;
        // Replies come in the order the transfers finish, so each one is looked up by its tag.
        for (const Reply& x : replies)
            if (x.tag == c.tag) r = &x;
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->ok, c.ok) << r->error;
        EXPECT_EQ(r->status, c.status);
        // The transfer runs on a worker, but the callback must run on the thread that runs the
        // frames, so it needs no locking.
        EXPECT_EQ(r->thread, std::this_thread::get_id());
        EXPECT_TRUE(r->inFrame);
        if (c.ok) {
            EXPECT_EQ(r->body, c.body);
            EXPECT_TRUE(r->error.empty());
        } else {
            EXPECT_FALSE(r->error.empty());
            EXPECT_NE(r->error.find(c.error), std::string::npos) << r->error;
        }
    }
    EXPECT_EQ(HttpClient::get().inFlight(), 0u);
}

TEST_F(HttpCurlTest, TimeoutFailsTheRequest) {
    LoopbackServer server;
    // 0.3 s runs out long before the server's 3000 ms; the server's destructor then cuts the
    // handler's wait short.
    HttpClient::get().setTimeout(0.3f);
    get(server.url("/slow?ms=3000"), "slow");
    waitFor(1);
    EXPECT_FALSE(replies[0].ok);
    EXPECT_EQ(replies[0].status, 0);
    EXPECT_NE(replies[0].error.find("imed out"), std::string::npos) << replies[0].error;
}

TEST_F(HttpCurlTest, ManyInFlightAndCompletionOrder) {
    LoopbackServer server;
    // Sent slowest first; they run side by side, so the quickest arrives first (the gaps are wide
    // enough for a loaded machine under the sanitizers).
    get(server.url("/slow?ms=1600&id=c"), "c");
    get(server.url("/slow?ms=800&id=b"), "b");
    get(server.url("/slow?ms=0&id=a"), "a");
    // Five quick requests join the three slow ones, which makes the eight replies awaited below.
    for (int i = 0; i < 5; ++i) get(server.url("/ok"), "ok" + std::to_string(i));
    waitFor(8);
    std::vector<std::string> slowOrder;
    for (const Reply& r : replies) {
        EXPECT_TRUE(r.ok) << r.tag << ": " << r.error;
        // The slow requests have tags of one letter, while "ok0" to "ok4" have three, so this
        // keeps just the slow ones. Their body is the id the server echoed.
        if (r.tag.size() == 1) slowOrder.push_back(r.body);
    }
    EXPECT_EQ(slowOrder, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(HttpCurlTest, ShutdownWithTransfersInFlightIsClean) {
    LoopbackServer server;
    bool called = false;
    HttpRequest* r = make<HttpRequest>();
    r->setUrl(server.url("/slow?ms=2000"));
    r->setCallback([&](HttpClient*, HttpResponse*) { called = true; });
    HttpClient::get().send(r);
    Engine::instance().runFrame(1.f / 60.f);
    // Gives the worker time to start the transfer, so that the reset meets one that is really
    // running and not just queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Engine::instance().reset();  // joins the worker, drops the request
    EXPECT_FALSE(called);
    // A fresh client works again.
    HttpClient::get().setTransport(std::make_unique<CurlTransport>());
    get(server.url("/ok"), "again");
    waitFor(1);
    // Shows that the reset left nothing behind that would stop a new client and transport from
    // working.
    EXPECT_TRUE(replies[0].ok);
}

}  // namespace
}  // namespace eng
