/*
 * Checks the HTTP client without a network: a scripted transport records what the client hands
 * over, and the test decides how and on which frame each request is answered. get() sends, reply()
 * or fail() on the transport plans the outcome by the request's index in send order, and frames()
 * runs the engine until the callback copies the result into `replies`. Callbacks run inside
 * frames, so a result can't be checked before enough frames have passed. An engine reset around
 * each test drops requests and settings left over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/http_client.h"
#include "engine/platform/scripted_transport.h"
#include "tests/engine/platform/temp_dir.h"

namespace eng {
namespace {

// Copied inside the callback. The frame number lets a test check a delay exactly, which wall-clock
// time would not allow.
struct Reply {
    std::string tag;
    bool ok;
    int status;
    std::string error;
    std::string body;
    uint64_t frame;
    bool inFrame;
};

class HttpScriptedTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::instance().reset();
        // Installed after the reset, so that it serves the client the test is going to use.
        transport = &ScriptedTransport::install();
    }
    void TearDown() override { Engine::instance().reset(); }

    // Sends a GET (with a body limit of its own when maxBody > 0) whose reply lands in
    // `replies`; the caller keeps no reference.
    void get(const std::string& url, const std::string& tag, size_t maxBody = 0) {
        HttpRequest* r = make<HttpRequest>();
        r->setUrl(url);
        r->setTag(tag);
        // Zero stands for no limit of its own; the client's limit then applies.
        r->setMaxBodyBytes(maxBody);
        r->setCallback([this](HttpClient* client, HttpResponse* resp) {
            EXPECT_EQ(client, &HttpClient::get());
            replies.push_back({resp->request()->tag(), resp->succeeded(), resp->statusCode(), resp->errorText(),
                               resp->bodyText(), Engine::instance().frameIndex(), Engine::instance().inFrame()});
        });
        HttpClient::get().send(r);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(1.f / 60.f);
    }

    ScriptedTransport* transport = nullptr;
    std::vector<Reply> replies;
};

TEST_F(HttpScriptedTest, RecordsRequestsAndDeliversOnTheChosenFrame) {
    get("http://127.0.0.1/applist", "applist");
    get("http://127.0.0.1/more", "more");
    // Both requests are on record although no frame has run: send() hands them to the transport at
    // once.
    ASSERT_EQ(transport->requests().size(), 2u);
    EXPECT_EQ(transport->requests()[0].url, "http://127.0.0.1/applist");
    EXPECT_EQ(transport->requests()[1].tag, "more");
    EXPECT_FLOAT_EQ(transport->requests()[0].timeoutSeconds, 10.f);
    EXPECT_EQ(transport->requests()[0].maxBodyBytes, HttpClient::kDefaultMaxBody);
    EXPECT_EQ(HttpClient::get().inFlight(), 2u);
    EXPECT_EQ(transport->findPending("more"), 1);

    // Planned at frame 0 with a delay of 5, so four frames bring nothing and the fifth delivers.
    ASSERT_TRUE(transport->reply(0, 200, "{\"a\":1}", 5));
    EXPECT_FALSE(transport->reply(0, 200, "again"));  // answered already
    // Two requests were sent, so index 7 does not exist; the call returns false and changes
    // nothing.
    EXPECT_FALSE(transport->fail(7, "no such request"));
    frames(4);
    EXPECT_TRUE(replies.empty());
    frames(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].tag, "applist");
    EXPECT_TRUE(replies[0].ok);
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_EQ(replies[0].body, "{\"a\":1}");
    EXPECT_EQ(replies[0].frame, 5u);
    EXPECT_TRUE(replies[0].inFrame);
    EXPECT_TRUE(replies[0].error.empty());

    // The other one stays pending for as long as the script wants.
    frames(100);
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_EQ(transport->pendingCount(), 1u);
    EXPECT_EQ(HttpClient::get().inFlight(), 1u);
}

TEST_F(HttpScriptedTest, OutcomesOfEveryKind) {
    // `status` chooses the way a row is answered: with 0 the row goes through fail() and `body` is
    // the error text, otherwise through reply().
    struct Case {
        const char* tag;
        int status;  // 0: a transport failure
        std::string body;
        bool ok;
        std::string error;
    } cases[] = {
        {"ok", 200, "body", true, ""},
        {"empty 204", 204, "", true, ""},
        {"empty 200", 200, "", true, ""},
        {"299", 299, "x", true, ""},
        {"not found", 404, "missing page", false, "HTTP 404"},
        {"server error", 500, "", false, "HTTP 500"},
        {"redirect left", 302, "", false, "HTTP 302"},
        {"refused", 0, "Connection refused", false, "Connection refused"},
        {"oversized", 200, std::string(HttpClient::kDefaultMaxBody + 1, 'x'), false,
         "body larger than 8388608 bytes"},
    };
    // All rows are sent first, so that the row number is also the request's index in the
    // transport.
    for (const Case& c : cases) get("http://h/" + std::string(c.tag), c.tag);
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].status)
            transport->reply(i, cases[i].status, cases[i].body);
        else
            transport->fail(i, cases[i].body);
    }
    frames(1);
    // The answers were planned in row order for the same frame and arrive in that order, so
    // replies[i] belongs to cases[i].
    ASSERT_EQ(replies.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(replies[i].tag, c.tag);
        EXPECT_EQ(replies[i].ok, c.ok);
        EXPECT_EQ(replies[i].error, c.error);
        // rfind(..., 0) tests whether the error starts with "body". The 404 row keeps 404, the
        // oversized row was answered with 200 but must report 0, and the refused row has 0 from
        // the start.
        EXPECT_EQ(replies[i].status, c.status && c.error.rfind("body", 0) != 0 ? c.status : 0);
        if (c.status && c.ok) {
            EXPECT_EQ(replies[i].body, c.body);
        }
    }
    EXPECT_EQ(replies[4].body, "missing page");  // the body of an error status is kept
}

TEST_F(HttpScriptedTest, CompletionOrderNotSendOrder) {
    for (const char* tag : {"a", "b", "c", "d"}) get("http://h/", tag);
    // Answering a request doesn't shift the others: index 3 is still "d" after 2 and 0 are
    // answered. The delays bring b on frame 2, c on 3, and a and d together on 4, where "a" comes
    // first because it was answered first.
    transport->reply(2, 200, "c", 3);
    transport->reply(0, 200, "a", 4);
    transport->fail(3, "late", 4);
    transport->reply(1, 200, "b", 2);
    frames(5);
    ASSERT_EQ(replies.size(), 4u);
    std::vector<std::string> order;
    for (const Reply& r : replies) order.push_back(r.tag + "@" + std::to_string(r.frame));
    EXPECT_EQ(order, (std::vector<std::string>{"b@2", "c@3", "a@4", "d@4"}));
}

TEST_F(HttpScriptedTest, RepliesComeOnlyInStepTwoOfALaterFrame) {
    // Posted work runs before replies in step 2; a frame-0 answer given mid-frame waits a frame.
    std::vector<std::string> events;
    HttpRequest* r = make<HttpRequest>();
    r->setUrl("http://h/x");
    r->setCallback([&](HttpClient*, HttpResponse* resp) {
        events.push_back("reply@" + std::to_string(Engine::instance().frameIndex()));
        // Sending from a callback works; answering it at once still waits for a later frame.
        get("http://h/y", "second");
        // The first request is already answered, so the new one is looked up by its tag instead of
        // a fixed index.
        transport->reply(static_cast<size_t>(transport->findPending("second")), 200, "", 0);
    });
    HttpClient::get().send(r);
    transport->reply(0, 200, "x", 0);
    EXPECT_TRUE(events.empty());  // never inside send() or reply()
    // Posted after the reply was planned, yet it must run first, so the order comes from the step
    // within the frame and not from the time of the request.
    Engine::instance().post([&] { events.push_back("posted@" + std::to_string(Engine::instance().frameIndex())); });
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"posted@1", "reply@1"}));
    // The second request was answered during frame 1 with delay 0. It must not slip into the same
    // frame, and arrives on frame 2.
    EXPECT_TRUE(replies.empty());
    frames(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].frame, 2u);
}

TEST_F(HttpScriptedTest, RequestStaysAliveUntilDeliveredAndResponseUntilFrameEnd) {
    HttpRequest* request = new HttpRequest();  // caller's own reference
    request->setUrl("http://h/x");
    request->setTag("kept");
    HttpResponse* seen = nullptr;
    request->setCallback([&](HttpClient*, HttpResponse* resp) {
        seen = resp;
        // Without this the response would be gone at the end of the frame, and the checks below
        // would read freed memory.
        resp->retain();
    });
    HttpClient::get().send(request);
    // One reference is the test's own and the other was taken by send().
    EXPECT_EQ(request->referenceCount(), 2u);
    // From here on the client's reference alone keeps the request alive through three idle frames,
    // until the callback can run.
    request->release();  // dropped at once
    frames(3);
    transport->reply(0, 200, "ok");
    frames(1);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->request()->tag(), "kept");
    EXPECT_EQ(seen->referenceCount(), 1u);  // the frame's autorelease is gone, our retain is left
    // Balances the retain() in the callback; this is the last reference.
    seen->release();
    EXPECT_EQ(HttpClient::get().inFlight(), 0u);
}

TEST_F(HttpScriptedTest, ARequestsOwnBodyLimitReplacesTheClients) {
    HttpClient::get().setMaxBodyBytes(4);
    get("http://h/own", "own", 8);
    get("http://h/client", "client");
    // The limit is settled when the request is sent. Eight bytes just fit the first request's own
    // limit of 8, while five are too many for the second, which falls back to the client's 4.
    EXPECT_EQ(transport->requests()[0].maxBodyBytes, 8u);
    EXPECT_EQ(transport->requests()[1].maxBodyBytes, 4u);
    transport->reply(0, 200, "12345678");
    transport->reply(1, 200, "12345");
    frames(1);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].ok);
    EXPECT_FALSE(replies[1].ok);
}

TEST_F(HttpScriptedTest, SettingsApplyToLaterRequests) {
    HttpClient::get().setTimeout(0.5f);
    HttpClient::get().setMaxBodyBytes(4);
    get("http://h/1", "small");
    // A negative timeout and a zero body limit both restore the defaults. The first request is
    // already sent and keeps 0.5 s and 4 bytes, so the same five-byte body fails there and passes
    // in the second.
    HttpClient::get().setTimeout(-1.f);  // back to the default
    HttpClient::get().setMaxBodyBytes(0);
    get("http://h/2", "default");
    EXPECT_FLOAT_EQ(transport->requests()[0].timeoutSeconds, 0.5f);
    EXPECT_EQ(transport->requests()[0].maxBodyBytes, 4u);
    EXPECT_FLOAT_EQ(transport->requests()[1].timeoutSeconds, 10.f);
    EXPECT_EQ(transport->requests()[1].maxBodyBytes, HttpClient::kDefaultMaxBody);
    transport->reply(0, 200, "12345");
    transport->reply(1, 200, "12345");
    frames(1);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_FALSE(replies[0].ok);
    EXPECT_EQ(replies[0].error, "body larger than 4 bytes");
    EXPECT_TRUE(replies[1].ok);
}

TEST_F(HttpScriptedTest, ClientSideFailures) {
    LogCapture logs;
    get("", "empty");
    // An empty URL never reaches the transport, but the caller still gets its callback, on the
    // next frame.
    EXPECT_TRUE(transport->requests().empty());
    frames(1);
    HttpClient::get().setTransport(nullptr);
    get("http://h/", "none");
    // Still just the first reply: a failure found inside send() is also held back until a frame
    // runs, so callers never see their callback run during send().
    EXPECT_EQ(replies.size(), 1u);
    frames(1);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].error, "empty URL");
    EXPECT_EQ(replies[1].error, "no HTTP transport");
    EXPECT_FALSE(replies[1].ok);
    EXPECT_TRUE(logs.contains("no HTTP transport"));
}

TEST_F(HttpScriptedTest, ResetDropsRequestsInFlightWithoutCallbacks) {
    bool called = false;
    HttpRequest* r = make<HttpRequest>();
    r->setUrl("http://h/");
    r->setCallback([&](HttpClient*, HttpResponse*) { called = true; });
    // Holds a reference so that the count can still be read after the reset has dropped the
    // client's.
    RefPtr<HttpRequest> watch(r);
    HttpClient::get().send(r);
    // Due on frame 10, so after two frames the answer is planned but not delivered when the reset
    // comes.
    transport->reply(0, 200, "late", 10);
    frames(2);
    Engine::instance().reset();
    EXPECT_EQ(watch->referenceCount(), 1u);  // only ours is left
    // Twenty frames go well past the tenth, so an answer that had survived the reset would show up
    // here.
    for (int i = 0; i < 20; ++i) Engine::instance().runFrame(1.f / 60.f);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace eng
