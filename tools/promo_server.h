// PromoServer: a promotion server on 127.0.0.1 for the tests and the play-through (cpp-httplib,
// its own thread, a free port). Header-only; link Debian's cpp-httplib (the hc_httplib target).
//
//   GET /port/api/appList?type=T&source_id=4   the reply set with setList(T, ...); 404 for a
//                                                type without one, 400 without source_id=4
//   GET /icons/FILE                             the reply set with setIcon(FILE, ...) (until
//                                                clearIcon(FILE)), else the
//                                                bytes of ICONDIR/FILE (image/png), else 404
// Every request is counted by its path and query ("/port/api/appList?type=2&source_id=4",
// "/icons/icon_01.png"), in arrival order. A reply may be delayed (delayMs; the destructor
// cuts the wait short). listBody() writes a list reply in the server's format, each app's icon
// address pointing back at this server.
//
// The destructor stops the server and joins its thread.
#pragma once

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PromoServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        int delayMs = 0;
    };
    struct App {
        int id = 0;
        std::string name;
        std::string package;  // the link is "market://details?id=" + package
        std::string icon;     // a file under /icons/, or a full address when it holds "://"
    };

    explicit PromoServer(std::string iconDir) : iconDir_(std::move(iconDir)) {
        server_.Get("/port/api/appList", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string type = req.get_param_value("type");
            const std::string source = req.get_param_value("source_id");
            count("/port/api/appList?type=" + type + "&source_id=" + source);
            Reply reply;
            const bool found = lookup(lists_, type, reply);
            if (source != "4") {
                res.status = 400;
                return;
            }
            if (!found) {
                res.status = 404;
                return;
            }
            answer(reply, res);
        });
        server_.Get(R"(/icons/([A-Za-z0-9_.\-]+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string file = req.matches[1];
            count("/icons/" + file);
            Reply reply;
            if (!lookup(icons_, file, reply)) {
                std::ifstream in(iconDir_ + "/" + file, std::ios::binary);
                if (!in) {
                    res.status = 404;
                    return;
                }
                reply.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                reply.contentType = "image/png";
            }
            answer(reply, res);
        });
        // One request per connection, so stop() need not wait out idle keep-alive connections.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PromoServer() {
        stopping_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    bool running() const { return port_ > 0 && server_.is_running(); }
    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string iconUrl(const std::string& file) const { return base() + "/icons/" + file; }
    static std::string listTarget(int type) {
        return "/port/api/appList?type=" + std::to_string(type) + "&source_id=4";
    }

    void setList(int type, Reply reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        lists_[std::to_string(type)] = std::move(reply);
    }
    void setList(int type, const std::vector<App>& apps) { setList(type, Reply{200, listBody(apps)}); }
    void setIcon(const std::string& file, Reply reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        icons_[file] = std::move(reply);
    }
    // Back to the file of the icon folder.
    void clearIcon(const std::string& file) {
        std::lock_guard<std::mutex> lock(mutex_);
        icons_.erase(file);
    }

    int hits(const std::string& target) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(std::count(log_.begin(), log_.end(), target));
    }
    int totalHits() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(log_.size());
    }
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return log_;
    }

    std::string listBody(const std::vector<App>& apps) const {
        std::string out = "{\"code\":0,\"data\":{\"apps\":[";
        for (size_t i = 0; i < apps.size(); ++i) {
            const App& a = apps[i];
            const std::string icon = a.icon.find("://") != std::string::npos ? a.icon : iconUrl(a.icon);
            if (i) out += ",";
            out += "{\"app_id\":" + std::to_string(a.id) + ",\"app_name\":\"" + a.name +
                   "\",\"app_link\":\"market://details?id=" + a.package + "\",\"app_image\":\"" + icon +
                   "\",\"ac_image1\":\"\",\"ac_image2\":\"\"}";
        }
        return out + "]}}";
    }

private:
    bool lookup(const std::map<std::string, Reply>& replies, const std::string& key, Reply& out) const {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = replies.find(key);
        if (it == replies.end()) return false;
        out = it->second;
        return true;
    }
    void count(const std::string& target) {
        std::lock_guard<std::mutex> lock(mutex_);
        log_.push_back(target);
    }
    void answer(const Reply& reply, httplib::Response& res) {
        for (int waited = 0; waited < reply.delayMs && !stopping_; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    }

    std::string iconDir_;
    httplib::Server server_;
    std::atomic<bool> stopping_{false};
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> lists_;
    std::map<std::string, Reply> icons_;
    std::vector<std::string> log_;
};
