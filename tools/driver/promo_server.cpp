/*
 * Answers the game's list, policy and icon requests over local HTTP with replies the caller has
 * set. Handlers run on the server's threads and share one heap-allocated state with the caller's
 * setters and counters, with a mutex around the reply maps and the log. Each handler first logs
 * its request, then copies out the matching reply and sends it after any delay. The constructor
 * registers the routes, binds a port and starts the thread; the destructor has to end that thread
 * before the state goes.
 */
#include "tools/driver/promo_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

namespace drive {

struct PromoServer::State {
    std::string iconDir;
    httplib::Server server;
    // Atomic because the delay loop reads it without taking the mutex.
    std::atomic<bool> stopping{false};
    int port = -1;
    std::thread thread;
    mutable std::mutex mutex;  // guards the replies and the log
    std::map<std::string, Reply> lists;
    std::map<std::string, Reply> icons;
    std::map<std::string, Reply> policy;  // by the value of p_type
    std::vector<std::string> log;

    // Copies the reply out under the lock, so a delayed answer does not hold up the setters and
    // counters while it waits.
    bool lookup(const std::map<std::string, Reply>& replies, const std::string& key, Reply& out) const {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = replies.find(key);
        if (it == replies.end()) return false;
        out = it->second;
        return true;
    }
    void count(const std::string& target) {
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back(target);
    }
    void answer(const Reply& reply, httplib::Response& res) const {
        // Sleeps in slices of 5 ms so that stopping is noticed soon. The delay rounds up to a
        // whole slice: 12 ms waits three slices, 15 ms.
        for (int waited = 0; waited < reply.delayMs && !stopping; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    }
};

PromoServer::PromoServer(std::string iconDir) : state_(std::make_unique<State>()) {
    // The handlers capture this plain pointer, which stays good because the state sits on the heap
    // until the destructor has joined the thread.
    State* s = state_.get();
    s->iconDir = std::move(iconDir);
    s->server.Get("/port/api/appList", [s](const httplib::Request& req, httplib::Response& res) {
        const std::string type = req.get_param_value("type");
        const std::string source = req.get_param_value("source_id");
        // The target is rebuilt from the two parameters, so their order in the request does not
        // matter and other parameters are left out. A missing one is logged as empty. Logging
        // comes before the checks, so refused requests count too.
        s->count("/port/api/appList?type=" + type + "&source_id=" + source);
        Reply reply;
        const bool found = s->lookup(s->lists, type, reply);
        if (source != "4") {
            res.status = 400;
            return;
        }
        if (!found) {
            res.status = 404;
            return;
        }
        s->answer(reply, res);
    });
    s->server.Get("/port/api/protocal", [s](const httplib::Request& req, httplib::Response& res) {
        const std::string type = req.get_param_value("p_type");
        s->count("/port/api/protocal?p_type=" + type);
        Reply reply;
        if (!s->lookup(s->policy, type, reply)) {
            res.status = 404;
            return;
        }
        s->answer(reply, res);
    });
    // The file name may hold no slash, so a deeper path matches no route and is not logged.
    s->server.Get(R"(/icons/([A-Za-z0-9_.\-]+))", [s](const httplib::Request& req, httplib::Response& res) {
        const std::string file = req.matches[1];
        s->count("/icons/" + file);
        Reply reply;
        // A reply set for the name wins over the file. The file is read anew at each request, so a
        // changed icon is served the next time.
        if (!s->lookup(s->icons, file, reply)) {
            std::ifstream in(s->iconDir + "/" + file, std::ios::binary);
            // With an empty folder the path would start at the file system's root, hence the
            // separate test.
            if (s->iconDir.empty() || !in) {
                res.status = 404;
                return;
            }
            reply.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            reply.contentType = "image/png";
        }
        s->answer(reply, res);
    });
    // One request per connection, so stop() need not wait out idle keep-alive connections.
    s->server.set_keep_alive_max_count(1);
    // Binding here, before the thread starts, means the port is known as soon as the constructor
    // returns.
    s->port = s->server.bind_to_any_port("127.0.0.1");
    s->thread = std::thread([s] { s->server.listen_after_bind(); });
    // After about two seconds the constructor returns even if the server is not up, so callers
    // must ask running().
    for (int i = 0; i < 2000 && !s->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PromoServer::~PromoServer() {
    // The flag goes first so that delayed answers end early, and the join comes before the state
    // is freed, since handlers still use it.
    state_->stopping = true;
    state_->server.stop();
    if (state_->thread.joinable()) state_->thread.join();
}

bool PromoServer::running() const {
    return state_->port > 0 && state_->server.is_running();
}
int PromoServer::port() const {
    return state_->port;
}
std::string PromoServer::base() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}
std::string PromoServer::iconUrl(const std::string& file) const {
    return base() + "/icons/" + file;
}
// Must match, character for character, the target the list handler logs, or hits() finds nothing.
std::string PromoServer::listTarget(int type) {
    return "/port/api/appList?type=" + std::to_string(type) + "&source_id=4";
}

void PromoServer::setList(int type, Reply reply) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->lists[std::to_string(type)] = std::move(reply);
}
void PromoServer::setList(int type, const std::vector<App>& apps) {
    // The body is built before the other overload takes the mutex, which is not recursive.
    setList(type, Reply{200, listBody(apps)});
}
void PromoServer::setPolicy(Reply reply) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->policy["1"] = std::move(reply);
}
void PromoServer::setPolicyHtml(const std::string& html) {
    setPolicy(Reply{200, policyBody(html)});
}
std::string PromoServer::policyBody(const std::string& html) {
    std::string escaped;
    for (char c : html) {
        // The text a"b becomes a\"b, so a quote in the HTML does not end the JSON string.
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return "{\"code\":0,\"data\":{\"p_content\":\"" + escaped + "\"}}";
}
void PromoServer::setIcon(const std::string& file, Reply reply) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->icons[file] = std::move(reply);
}
void PromoServer::clearIcon(const std::string& file) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->icons.erase(file);
}

int PromoServer::hits(const std::string& target) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return static_cast<int>(std::count(state_->log.begin(), state_->log.end(), target));
}
int PromoServer::totalHits() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return static_cast<int>(state_->log.size());
}
std::vector<std::string> PromoServer::requests() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->log;
}

std::string PromoServer::listBody(const std::vector<App>& apps) const {
    std::string out = "{\"code\":0,\"data\":{\"apps\":[";
    for (size_t i = 0; i < apps.size(); ++i) {
        const App& a = apps[i];
        // "icon_01.png" becomes this server's /icons/icon_01.png, while a value holding "://" is
        // kept as it is. The port must be bound by now, as it goes into the address.
        const std::string icon = a.icon.find("://") != std::string::npos ? a.icon : iconUrl(a.icon);
        // The comma goes before each app but the first, so an empty list gives a valid empty
        // array.
        if (i) out += ",";
        out += "{\"app_id\":" + std::to_string(a.id) + ",\"app_name\":\"" + a.name +
               "\",\"app_link\":\"market://details?id=" + a.package + "\",\"app_image\":\"" + icon +
               "\",\"ac_image1\":\"\",\"ac_image2\":\"\"}";
    }
    return out + "]}}";
}

}  // namespace drive
