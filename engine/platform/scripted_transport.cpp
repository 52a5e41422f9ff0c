#include "engine/platform/scripted_transport.h"

#include <algorithm>
#include <memory>

#include "engine/platform/http_client.h"
#include "engine/scene/engine.h"

namespace eng {

ScriptedTransport& ScriptedTransport::install() {
    auto owned = std::make_unique<ScriptedTransport>();
    ScriptedTransport& ref = *owned;
    HttpClient::get().setTransport(std::move(owned));
    return ref;
}

size_t ScriptedTransport::pendingCount() const {
    return static_cast<size_t>(
        std::count_if(requests_.begin(), requests_.end(), [](const Request& r) { return !r.answered; }));
}

int ScriptedTransport::findPending(const std::string& tag) const {
    for (size_t i = 0; i < requests_.size(); ++i)
        if (!requests_[i].answered && requests_[i].tag == tag) return static_cast<int>(i);
    return -1;
}

bool ScriptedTransport::reply(size_t index, int status, const std::string& body, uint64_t frame) {
    if (index >= requests_.size()) return false;
    HttpResult r;
    if (body.size() > requests_[index].maxBodyBytes) {
        r.error = "body larger than " + std::to_string(requests_[index].maxBodyBytes) + " bytes";
    } else {
        r.completed = true;
        r.status = status;
        r.body.assign(body.begin(), body.end());
    }
    return schedule(index, std::move(r), frame);
}

bool ScriptedTransport::fail(size_t index, const std::string& error, uint64_t frame) {
    HttpResult r;
    r.error = error;
    return schedule(index, std::move(r), frame);
}

bool ScriptedTransport::schedule(size_t index, HttpResult result, uint64_t frame) {
    if (index >= requests_.size() || requests_[index].answered) return false;
    requests_[index].answered = true;
    result.id = requests_[index].id;
    uint64_t next = Engine::instance().frameIndex() + 1;
    Answer a;
    a.frame = std::max(frame, next);
    a.order = nextOrder_++;
    a.result = std::move(result);
    answers_.push_back(std::move(a));
    return true;
}

void ScriptedTransport::start(const HttpTransfer& transfer) {
    Request r;
    r.id = transfer.id;
    r.url = transfer.url;
    r.tag = transfer.tag;
    r.timeoutSeconds = transfer.timeoutSeconds;
    r.maxBodyBytes = transfer.maxBodyBytes;
    r.frameSent = Engine::instance().frameIndex();
    requests_.push_back(std::move(r));
}

void ScriptedTransport::collect(std::vector<HttpResult>& out) {
    uint64_t now = Engine::instance().frameIndex();
    std::vector<Answer> due;
    std::vector<Answer> later;
    for (Answer& a : answers_) (a.frame <= now ? due : later).push_back(std::move(a));
    answers_.swap(later);
    std::sort(due.begin(), due.end(), [](const Answer& x, const Answer& y) {
        return x.frame != y.frame ? x.frame < y.frame : x.order < y.order;
    });
    for (Answer& a : due) out.push_back(std::move(a.result));
}

}  // namespace eng
