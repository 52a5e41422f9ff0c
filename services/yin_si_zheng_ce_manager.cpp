/*
 * Fetches the policy text over HTTP and keeps it reduced to plain lines. addYinSiHttp sends a
 * request and remembers it in inFlight_, which blocks further sends until onResponseCallback
 * clears it; a good reply then passes through readPolicyReply and decodeNeiRong into the stored
 * text. Failures change no text, so a caller that finds it empty can simply ask again.
 */
#include "services/yin_si_zheng_ce_manager.h"

#include "engine/base/log.h"
#include "engine/platform/http_client.h"
#include "services/policy_reply.h"
#include "services/promotion_server.h"
#include "shell/core/game_reset.h"

YinSiZhengCeManager* YinSiZhengCeManager::getInstance() {
    static YinSiZhengCeManager* instance = [] {
        auto* m = new YinSiZhengCeManager();
        // The reset empties the one instance instead of replacing it, so pointers from getInstance
        // and the captured m stay valid.
        registerGameReset([m] {
            m->yinSiNeiRong.clear();
            m->requests_ = 0;
            m->inFlight_ = nullptr;
        });
        return m;
    }();
    return instance;
}

void YinSiZhengCeManager::addYinSiHttp() {
    if (inFlight_) return;
    eng::RefPtr<eng::HttpRequest> request = eng::make<eng::HttpRequest>();
    request->setUrl(promotionUrl(kPath));
    request->setTag(kTag);
    request->setMaxBodyBytes(kMaxBodyBytes);
    request->setCallback([](eng::HttpClient* client, eng::HttpResponse* response) {
        YinSiZhengCeManager::getInstance()->onResponseCallback(client, response);
    });
    // Recorded before sending, so the callback has a request to compare with however soon it runs.
    inFlight_ = request;
    ++requests_;
    eng::HttpClient::get().send(request.get());
}

void YinSiZhengCeManager::onResponseCallback(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response) return;
    // Done before the success test, so a failed transfer also allows a new request. The comparison
    // keeps a late reply to an older request from clearing a newer one.
    if (response->request() && response->request() == inFlight_.get()) inFlight_ = nullptr;
    if (!response->succeeded()) {
        eng::log("http fail: %s", response->errorText().c_str());
        return;
    }
    if (!response->request() || response->request()->tag() != kTag) return;
    const std::vector<char>& body = response->body();
    std::string html;
    if (!policy::readPolicyReply(body.data(), body.size(), html)) {
        eng::logWrite(eng::LogLevel::Warn, "policy",
                      "policy reply without a string data.p_content (%zu bytes); the text stays as it was",
                      body.size());
        return;
    }
    eng::log("http yinsizhengce neirong:%s", html.c_str());
    decodeNeiRong(html);
}

void YinSiZhengCeManager::decodeNeiRong(const std::string& html) {
    setYinSiNeiRong(policy::reduceHtml(html));
}

std::vector<std::string> YinSiZhengCeManager::decodeNeiRongQie(const std::string& text,
                                                               const std::string& separator) {
    return policy::splitAt(text, separator);
}

std::string YinSiZhengCeManager::decodeNeiRongQu(const std::string& line) {
    return policy::stripLine(line);
}
