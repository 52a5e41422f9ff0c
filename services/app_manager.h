// AppManager: the promotion client. It keeps, for one run, three lists of other apps fetched
// from the promotion server (promotion_server.h): the exit dialog's (type 1), the new apps
// (type 2) and the hot apps (type 5), leaving out every app already installed on the device
// and every link a list already holds; it downloads their icons, and once all three lists have
// arrived it starts the icon driver on the running scene. The promotion views read the lists
// and the received flags directly and ask for the icons of their own slots.
//
// Lists. The Java side's installed-apps report (APPListManager.setAppList) stores the package
// names in DataManager and calls addXinAppHttp, addHuoBaoAppHttp and addTuiChuAppHttp, in this
// order; each sends "GET <server>/port/api/appList?type=T&source_id=4" with its tag
// ("http_tuichu_app", "http_xin_app", "http_huobao_app") unless the tag is in appListTags (sent
// and not failed) or the list is waiting for a timed retry. The reply (app_list_reply.h):
//   - a failed request (no 2xx status) drops its tag and is sent again by itself after a
//     growing delay (retry_backoff.h: 1 s, doubling to 60 s); logged "http fail: %s";
//   - a reply for a list already received is ignored;
//   - a body that is not JSON, or holds no object "data" with a non-empty array "apps", adds
//     nothing: the list stays not received and, its tag kept, is never asked for again in this
//     run (the views keep waiting; the buttons work without it);
//   - each element with the six members of the right types, in order: the package name is the
//     part of app_link after its first '=' (the whole link without one); an installed package
//     (exact comparison) only marks the list received; a link the list already holds is dropped;
//     any other app is appended and marks the list received. Elements of other shapes are
//     skipped and counted in a log line.
// Once all three flags are set, DataManager's ISAPPQUEST is set; every hot-list reply draws
// Bottom_New again; and the running scene gets one child "http_request_node" that runs the
// icon driver every 0.02 s for the rest of the run.
//
// Icons. addPngHttp (new apps), addPngHttp2 (exit list) and addPngHttp3 (hot apps) ask for the
// icon of the record at a 0-based index; nothing happens for an index out of range, a record
// that has its picture, a tag ("xin_", "tuichu_" or "huobao_" + app_name) in pngTags (in flight
// or done), or a tag waiting for its retry. Only http and https addresses are fetched, with a
// body of at most kIconMaxBytes; a picture wider or taller than kIconMaxSide is refused. A
// reply that decodes sets the picture of every record of the three lists whose tag matches and
// that has none (records of one name share one picture); a failure or a body that does not
// decode drops the tag and waits as a failed list does, during which the driver passes over
// that icon. The driver step asks, one request at a time, for the first record without a
// picture and not waiting, scanning the exit list, then the new apps, then the hot apps, each
// from its last record to its first.
//
// Threads: main thread only; the engine's HTTP client delivers replies there.
// Life: created by the first getInstance(), kept for the run; a game reset (a new process for
// the headless host) drops it and the next getInstance() builds a fresh one.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "services/app_type.h"
#include "services/retry_backoff.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

// The value of the list request's query key "type".
enum APP_LIST_TYPE : int {
    APP_LIST_TUICHU = 1,
    APP_LIST_XIN = 2,
    APP_LIST_HUOBAO = 5,
};

class AppManager {
public:
    static constexpr size_t kIconMaxBytes = 1024 * 1024;
    static constexpr int kIconMaxSide = 1024;
    static constexpr float kDriverInterval = 0.02f;  // seconds between icon driver steps

    static AppManager* getInstance();
    virtual ~AppManager() = default;

    virtual bool getisFirst() const { return isFirst; }
    virtual void setisFirst(bool value) { isFirst = value; }

    // ---- lists
    void addTuiChuAppHttp();
    void addXinAppHttp();
    void addHuoBaoAppHttp();
    void onResponseCallback(eng::HttpClient* client, eng::HttpResponse* response);
    // True when an element equals the value exactly.
    static bool ishadValueFromVector(const std::vector<std::string>& values, const std::string& value);
    // True when an element has the same app_link.
    static bool ishadValueFromVector(const std::vector<APP_TYPE>& apps, const APP_TYPE& app);

    // ---- icons
    void addPngHttp(int index);
    void addPngHttp2(int index);
    void addPngHttp3(int index);
    void onResponseCallbackApp(eng::HttpClient* client, eng::HttpResponse* response);
    // One step of the icon driver (run by "http_request_node").
    void onIconDriverStep();

    // Sorts Bottom_New ascending and answers the index to draw again for the first neighbouring
    // pair closer than 2 (the later one when they differ, else the earlier), or 666.
    int getNotGoodIndex();

    // "GET <server>/port/api/appDown?app_id=N", no tag, no reply handler. Nothing calls it.
    void addTongJi(int app_id);

    // ---- state (read directly by the promotion views)
    bool tuichuReceived = false;
    bool xinReceived = false;
    bool huobaoReceived = false;
    int xinBadgeRow = 0;  // row of the more-apps page's badge table, drawn once per run
    int Bottom_New[6] = {1, 6, 10, 20, 30, 40};
    std::vector<APP_TYPE> tuichuApps;
    std::vector<APP_TYPE> xinApps;
    std::vector<APP_TYPE> huobaoApps;
    std::vector<std::string> pngTags;
    std::vector<std::string> appListTags;
    bool isFirst = true;

    // Whether the icon of this tag is waiting for its timed retry.
    bool iconWaiting(const std::string& tag) const;

private:
    struct ListInfo {
        APP_LIST_TYPE type;
        const char* tag;
        const char* name;  // as in the log lines ("tuichu_app")
        std::vector<APP_TYPE>* apps;
        bool* received;
    };

    AppManager();
    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;
    ListInfo listFor(APP_LIST_TYPE type);
    // False for a tag that names no list.
    bool listForTag(const std::string& tag, ListInfo& out);
    void sendList(APP_LIST_TYPE type);
    void listFailed(const ListInfo& list, const std::string& why);
    void readList(const ListInfo& list, const std::vector<char>& body);
    void drawBottomNew();
    void startIconDriver();
    void askIcon(std::vector<APP_TYPE>& apps, const char* prefix, int index);
    void iconFailed(const std::string& tag, const std::string& why);

    std::map<std::string, RetryBackoff> listRetry_;
    std::map<std::string, RetryBackoff> iconRetry_;
};
