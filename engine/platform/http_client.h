// HttpClient: asynchronous HTTP GETs with replies delivered on the main thread.
//
// send(request) starts the transfer and returns at once. The reply is delivered in a later
// frame's step 2 (framePosted), never inside send() and never from another thread: the
// request's callback runs with the client and a response (http_request.h). Replies that become
// ready by the same frame are delivered in completion order. Any number may be in flight.
// A callback may send new requests; they are delivered in later frames.
//
// Settings apply to requests sent after the change: timeout (seconds, default 10; <= 0 or NaN
// means the default) and the largest body accepted (bytes, default 8 MiB; 0 means the default;
// a request with a limit of its own uses that one instead).
//
// Transport: setTransport() installs one (CurlTransport for real traffic, ScriptedTransport in
// tests). With none installed every request fails with "no HTTP transport". A request with an
// empty URL fails with "empty URL" without reaching the transport. Replacing the transport, or
// destroying the client (Engine::reset()), drops the requests in flight: their callbacks never
// run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/platform/http_request.h"
#include "engine/platform/http_transport.h"
#include "engine/scene/engine.h"

namespace eng {

class HttpClient : public Service {
public:
    static HttpClient& get();
    HttpClient();
    ~HttpClient() override;

    static constexpr float kDefaultTimeout = 10.f;
    static constexpr size_t kDefaultMaxBody = 8u * 1024u * 1024u;

    void send(HttpRequest* request);

    void setTimeout(float seconds);
    float timeout() const { return timeout_; }
    void setMaxBodyBytes(size_t bytes) { maxBody_ = bytes ? bytes : kDefaultMaxBody; }
    size_t maxBodyBytes() const { return maxBody_; }

    void setTransport(std::unique_ptr<HttpTransport> transport);
    HttpTransport* transport() const { return transport_.get(); }

    // Requests sent whose reply has not been delivered yet.
    size_t inFlight() const { return inFlight_.size(); }

    void framePosted(float dt) override;

private:
    std::unique_ptr<HttpTransport> transport_;
    std::map<uint64_t, RefPtr<HttpRequest>> inFlight_;
    std::vector<HttpResult> local_;  // failures decided by the client, delivered next frame
    uint64_t nextId_ = 1;
    float timeout_ = kDefaultTimeout;
    size_t maxBody_ = kDefaultMaxBody;
};

}  // namespace eng
