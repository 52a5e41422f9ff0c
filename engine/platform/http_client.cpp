/*
 * Tracks requests by id from send() until framePosted() delivers their replies. Failures found in
 * send() wait in local_ and join the transport's results in the next framePosted(), so both kinds
 * take the same path to the callback.
 */
#include "engine/platform/http_client.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {

HttpClient& HttpClient::get() { return Engine::instance().service<HttpClient>(); }

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // The transport goes first (a worker thread is joined) so nothing refers to the requests.
    transport_.reset();
    inFlight_.clear();
}

void HttpClient::setTimeout(float seconds) {
    // NaN needs its own test because it compares false with <= 0.
    timeout_ = (std::isnan(seconds) || seconds <= 0.f) ? kDefaultTimeout : seconds;
}

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport) {
    transport_ = std::move(transport);
    // Ids keep counting up across transports, so a dropped request's id is not reused.
    inFlight_.clear();
    local_.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    uint64_t id = nextId_++;
    // Registered before the checks below, since framePosted() skips results whose id is not in
    // this map.
    inFlight_[id] = request;
    auto fail = [&](const char* why) {
        logWrite(LogLevel::Warn, "http", "request '%s' (%s) failed: %s", request->tag().c_str(),
                 request->url().c_str(), why);
        HttpResult r;
        r.id = id;
        r.error = why;
        local_.push_back(std::move(r));
    };
    if (request->url().empty()) return fail("empty URL");
    if (!transport_) return fail("no HTTP transport");
    HttpTransfer t;
    t.id = id;
    t.url = request->url();
    t.tag = request->tag();
    t.timeoutSeconds = timeout_;
    t.maxBodyBytes = request->maxBodyBytes() ? request->maxBodyBytes() : maxBody_;
    transport_->start(t);
}

void HttpClient::framePosted(float) {
    std::vector<HttpResult> results;
    // Swapped out first, so a failing send() made from a callback lands in the emptied local_ and
    // waits for the next call.
    results.swap(local_);
    if (transport_) transport_->collect(results);
    for (HttpResult& r : results) {
        auto it = inFlight_.find(r.id);
        // Also covers a callback that replaces the transport: the map is then empty and the
        // remaining results are skipped.
        if (it == inFlight_.end()) continue;
        // This reference keeps the request, and the callback it holds, alive after the erase.
        RefPtr<HttpRequest> request = it->second;
        inFlight_.erase(it);

        HttpResponse* response = make<HttpResponse>(request.get());
        if (!r.completed) {
            response->setErrorText(r.error.empty() ? "transfer failed" : r.error);
        } else {
            response->setStatusCode(r.status);
            response->setBody(std::move(r.body));
            if (r.status >= 200 && r.status < 300)
                response->setSucceeded(true);
            else
                response->setErrorText("HTTP " + std::to_string(r.status));
        }
        if (request->callback()) request->callback()(this, response);
    }
}

}  // namespace eng
