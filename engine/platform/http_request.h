// HttpRequest and HttpResponse: one GET and its outcome.
//
// A request is a Ref: make one with make<HttpRequest>(), set its URL, tag and callback, and
// hand it to HttpClient::get().send(). The client keeps it alive until its reply has been
// delivered, so the caller may drop its reference at once. setMaxBodyBytes gives the request a
// body limit of its own (bytes), in place of the client's; 0 (the default) keeps the client's.
//
// A response is made by the client for the callback; it lives until the end of the frame it was
// delivered in (retain it to keep it longer). succeeded() is true exactly when the transfer
// completed with a 2xx status (an empty body included). Otherwise errorText() says why: the
// transport's message (libcurl's text such as "Failed to connect to ... Couldn't connect to
// server" or "Operation timed out after 300 milliseconds ...", or "body larger than N bytes")
// or "HTTP <code>" for a completed transfer with another status. The body is what arrived
// (also for a non-2xx status; empty after a transport failure). statusCode() is 0 when no
// HTTP status arrived.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace eng {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& url() const { return url_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& tag() const { return tag_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    const Callback& callback() const { return callback_; }
    void setMaxBodyBytes(size_t bytes) { maxBody_ = bytes; }
    size_t maxBodyBytes() const { return maxBody_; }

private:
    std::string url_;
    std::string tag_;
    Callback callback_;
    size_t maxBody_ = 0;
};

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : request_(request) {}

    HttpRequest* request() const { return request_.get(); }
    bool succeeded() const { return succeeded_; }
    int statusCode() const { return status_; }
    const std::string& errorText() const { return error_; }
    const std::vector<char>& body() const { return body_; }
    std::string bodyText() const { return std::string(body_.begin(), body_.end()); }

    void setSucceeded(bool ok) { succeeded_ = ok; }
    void setStatusCode(int code) { status_ = code; }
    void setErrorText(const std::string& text) { error_ = text; }
    void setBody(std::vector<char> body) { body_ = std::move(body); }

private:
    RefPtr<HttpRequest> request_;
    bool succeeded_ = false;
    int status_ = 0;
    std::string error_;
    std::vector<char> body_;
};

}  // namespace eng
