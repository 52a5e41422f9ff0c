// PromoServer: a promotion server on 127.0.0.1 for the tests and the play-through (Debian's
// cpp-httplib, its own thread, a free port). The game reaches it with the real HTTP client
// (GameSetup::realHttp) once pointed at base() with setPromotionServer.
//
//   GET /port/api/appList?type=T&source_id=4   the reply set with setList(T, ...); 404 for a
//                                                type without one, 400 without source_id=4
//   GET /port/api/protocal?p_type=1           the reply set with setPolicy (setPolicyHtml: a
//                                                policy reply holding that HTML); 404 without one
//                                                or for another p_type
//   GET /icons/FILE                             the reply set with setIcon(FILE, ...) (until
//                                                clearIcon(FILE)), else the bytes of
//                                                ICONDIR/FILE (image/png), else 404
// Every request is counted by its path and query ("/port/api/appList?type=2&source_id=4",
// "/icons/icon_01.png"), in arrival order. A reply may be delayed (delayMs; the destructor
// cuts the wait short). listBody() writes a list reply in the server's format, each app's icon
// address pointing back at this server. Setters and counters may be called while the server
// answers on its thread.
//
// The destructor stops the server and joins its thread; its port then refuses connections.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace drive {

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

    // Serves icons from the folder (none when it is empty or missing) and waits (2 s at most)
    // for the server to run.
    explicit PromoServer(std::string iconDir);
    ~PromoServer();
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    bool running() const;
    int port() const;
    // "http://127.0.0.1:PORT".
    std::string base() const;
    std::string iconUrl(const std::string& file) const;
    static std::string listTarget(int type);

    void setList(int type, Reply reply);
    void setList(int type, const std::vector<App>& apps);
    void setPolicy(Reply reply);
    void setPolicyHtml(const std::string& html);
    // A policy reply in the server's format: "data"."p_content" holds the HTML (quotes and
    // backslashes escaped; other characters as they are).
    static std::string policyBody(const std::string& html);
    static constexpr const char* kPolicyTarget = "/port/api/protocal?p_type=1";
    void setIcon(const std::string& file, Reply reply);
    // Back to the file of the icon folder.
    void clearIcon(const std::string& file);

    int hits(const std::string& target) const;
    int totalHits() const;
    std::vector<std::string> requests() const;

    std::string listBody(const std::vector<App>& apps) const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace drive
