// ScriptedTransport: an HTTP transport for tests and scripted sessions. Nothing goes on the
// network: every request is recorded (URL, tag, send order, frame) and stays pending until the
// script answers it with a status and body, or with a failure, to arrive in a chosen frame.
//
// Frames are Engine::frameIndex() numbers. An answer for frame F is delivered in step 2 of the
// first frame numbered >= F; frame 0, or a frame already run, means the next frame. Answers due
// in the same frame arrive in the order of their frames, then in the order they were given.
// A body longer than the request's limit arrives as the failure "body larger than N bytes",
// as with the real transport.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/http_transport.h"

namespace eng {

class ScriptedTransport : public HttpTransport {
public:
    // Makes a ScriptedTransport the transport of HttpClient::get() and answers it (owned by the
    // client; valid until the client's transport changes or the engine is reset).
    static ScriptedTransport& install();

    struct Request {
        uint64_t id = 0;
        std::string url;
        std::string tag;
        float timeoutSeconds = 0.f;
        size_t maxBodyBytes = 0;
        uint64_t frameSent = 0;  // Engine::frameIndex() when sent
        bool answered = false;
    };

    // Every request received, in send order: the index in this list is the request's number.
    const std::vector<Request>& requests() const { return requests_; }
    size_t pendingCount() const;
    // Number of the first unanswered request with this tag, -1 when none.
    int findPending(const std::string& tag) const;

    // Answer request `index`. False (nothing done) when there is no such request or it was
    // answered already.
    bool reply(size_t index, int status, const std::string& body, uint64_t frame = 0);
    bool fail(size_t index, const std::string& error, uint64_t frame = 0);

    void start(const HttpTransfer& transfer) override;
    void collect(std::vector<HttpResult>& out) override;

private:
    bool schedule(size_t index, HttpResult result, uint64_t frame);

    struct Answer {
        uint64_t frame = 0;
        uint64_t order = 0;
        HttpResult result;
    };
    std::vector<Request> requests_;
    std::vector<Answer> answers_;
    uint64_t nextOrder_ = 0;
};

}  // namespace eng
