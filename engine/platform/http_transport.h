// HttpTransport: moves HTTP GETs for HttpClient. The client calls every method on the main
// thread; a transport may work elsewhere (CurlTransport has a worker thread) but hands results
// back only through collect().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct HttpTransfer {
    uint64_t id = 0;             // unique per client, counting up from 1
    std::string url;
    std::string tag;
    float timeoutSeconds = 10.f; // whole transfer, connection included
    size_t maxBodyBytes = 0;     // a longer body fails the transfer
};

struct HttpResult {
    uint64_t id = 0;
    bool completed = false;      // an HTTP status arrived
    int status = 0;
    std::string error;           // transport message when !completed
    std::vector<char> body;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Begins a transfer; must not call back.
    virtual void start(const HttpTransfer& transfer) = 0;
    // Appends the results finished since the last call, in completion order. Called once per
    // frame, in step 2.
    virtual void collect(std::vector<HttpResult>& out) = 0;
};

}  // namespace eng
