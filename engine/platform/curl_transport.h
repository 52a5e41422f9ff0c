// CurlTransport: real HTTP(S) GETs over libcurl.
//
// One worker thread, started by the constructor, runs every transfer concurrently (a libcurl
// multi handle); finished transfers go into a mutex-guarded queue in completion order, which
// collect() empties on the main thread. Nothing calls back from the worker.
//
// Per transfer: only http:// and https:// (redirects followed, at most 5, same schemes); no
// proxy (proxy variables of the environment are ignored); the timeout covers the whole
// transfer; a body over the limit (by Content-Length or as it streams in) fails with
// "body larger than N bytes". Other failures carry libcurl's message (connection refused,
// timeout, a reply that is not HTTP, ...).
//
// The destructor stops the worker (abandoning transfers in flight, whose results are dropped)
// and joins it before returning.
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/http_transport.h"

namespace eng {

class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void start(const HttpTransfer& transfer) override;
    void collect(std::vector<HttpResult>& out) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
