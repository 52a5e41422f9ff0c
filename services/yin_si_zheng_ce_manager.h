// YinSiZhengCeManager: the privacy-policy text, fetched from the promotion server and kept in
// memory for the policy panel (YinSiZhengCeKuangView). Nothing of it is saved.
//
// The text (getYinSiNeiRong) is plain lines, each ended by "\n"; it is empty until the first
// good reply has been reduced, and the panel takes an empty text to mean "not there yet".
//
// addYinSiHttp(): "GET <server>/port/api/protocal?p_type=1" (promotion_server.h) with the tag
// "http_yinsizhengce" and a body of at most kMaxBodyBytes (a larger reply fails as a transfer
// does). The scene switcher calls it on the first title visit of a run, the panel each time it
// finds the text empty. At most one request is in flight: a call while one is on the wire sends
// nothing (its reply answers the caller too). The manager never sends again by itself after a
// failure.
//
// onResponseCallback: a failed transfer (no 2xx status) logs "http fail: %s" and leaves the
// text as it was; a reply with another tag is ignored; otherwise the body is read
// (policy_reply.h): the HTML of "data"."p_content" is logged ("http yinsizhengce neirong:%s")
// and reduced into the text with decodeNeiRong. A body that is not such a reply is logged and
// leaves the text as it was.
//
// Threads: main thread only. Life: created by the first getInstance(), never destroyed; a game
// reset clears the text, the count and the request in flight.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace eng {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace eng

class YinSiZhengCeManager {
public:
    static constexpr const char* kTag = "http_yinsizhengce";
    static constexpr const char* kPath = "/port/api/protocal?p_type=1";
    static constexpr size_t kMaxBodyBytes = 512 * 1024;

    static YinSiZhengCeManager* getInstance();
    virtual ~YinSiZhengCeManager() = default;

    virtual std::string getYinSiNeiRong() const { return yinSiNeiRong; }
    virtual void setYinSiNeiRong(const std::string& text) { yinSiNeiRong = text; }

    void addYinSiHttp();
    void onResponseCallback(eng::HttpClient* client, eng::HttpResponse* response);

    // Reduces the HTML (policy::reduceHtml) and stores the result.
    void decodeNeiRong(const std::string& html);
    static std::vector<std::string> decodeNeiRongQie(const std::string& text, const std::string& separator);
    static std::string decodeNeiRongQu(const std::string& line);

    // Requests sent in this run.
    int requestCount() const { return requests_; }
    bool requestInFlight() const { return inFlight_ != nullptr; }

private:
    YinSiZhengCeManager() = default;

    std::string yinSiNeiRong;
    int requests_ = 0;
    eng::RefPtr<eng::HttpRequest> inFlight_;
};
