/*
 * Runs the promotion downloads as a set of small state machines keyed by request tags. A tag
 * enters appListTags or pngTags when its request is sent and leaves only on failure, so its
 * presence means "in flight or answered" and blocks a second request. On failure a RetryBackoff
 * entry takes over and holds the next request back for a while. List replies fill the app lists
 * and set the received flags; when all three are set, a repeating action on the scene begins to
 * fetch icons, which replies hand to the records by matching tags.
 */
#include "services/app_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/platform/http_client.h"
#include "engine/platform/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "services/app_list_reply.h"
#include "services/promotion_server.h"
#include "shell/core/data_manager.h"
#include "shell/core/game_reset.h"

namespace {

AppManager* g_apps = nullptr;

double now() { return eng::Engine::instance().time(); }

// The game's random numbers (the engine's seeded source).
int draw() { return eng::Random::get().next(); }

void removeAll(std::vector<std::string>& tags, const std::string& tag) {
    // Goes from the end, so an erase never shifts an element still to be looked at.
    for (size_t i = tags.size(); i-- > 0;)
        if (tags[i] == tag) tags.erase(tags.begin() + static_cast<long>(i));
}

// "http://" or "https://" (any case) followed by something.
bool isWebAddress(const std::string& url) {
    // The prefix must be given in lower case, as only the address is lowered.
    auto startsWith = [&url](const char* prefix) {
        const size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n) return false;
        // The cast matters: std::tolower is undefined for a negative char, which a byte above 127
        // can be.
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// The part of a store link after its first '=' (further '=' signs included); the whole link
// without one.
std::string packageOf(const std::string& link) {
    // "details?id=a=b" gives "a=b"; a link ending in its first '=' gives an empty name.
    const size_t eq = link.find('=');
    return eq == std::string::npos ? link : link.substr(eq + 1);
}

}  // namespace

AppManager* AppManager::getInstance() {
    // The static runs its initialiser once, so the reset hook is registered a single time however
    // often the instance is rebuilt.
    static const bool registered = [] {
        registerGameReset([] {
            delete g_apps;
            g_apps = nullptr;
        });
        return true;
    }();
    (void)registered;
    if (!g_apps) g_apps = new AppManager();
    return g_apps;
}

// Takes one number from the shared random source when the instance is built, which shifts the
// later draws of a seeded run.
AppManager::AppManager() : xinBadgeRow(draw() % 6) {}

// The result points into this manager's own lists and flags, so writing through it changes the
// manager.
AppManager::ListInfo AppManager::listFor(APP_LIST_TYPE type) {
    switch (type) {
        case APP_LIST_TUICHU: return {type, "http_tuichu_app", "tuichu_app", &tuichuApps, &tuichuReceived};
        case APP_LIST_XIN: return {type, "http_xin_app", "xin_app", &xinApps, &xinReceived};
        case APP_LIST_HUOBAO: break;
    }
    // Also the answer for a value outside the enum, so the pointers are never null.
    return {APP_LIST_HUOBAO, "http_huobao_app", "huobao_app", &huobaoApps, &huobaoReceived};
}

// `out` is overwritten even when the answer is false, so it may be used only after true.
bool AppManager::listForTag(const std::string& tag, ListInfo& out) {
    for (APP_LIST_TYPE type : {APP_LIST_TUICHU, APP_LIST_XIN, APP_LIST_HUOBAO}) {
        out = listFor(type);
        if (tag == out.tag) return true;
    }
    return false;
}

bool AppManager::ishadValueFromVector(const std::vector<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool AppManager::ishadValueFromVector(const std::vector<APP_TYPE>& apps, const APP_TYPE& app) {
    // Two records count as the same app by link alone; name and id play no part.
    return std::any_of(apps.begin(), apps.end(), [&app](const APP_TYPE& a) { return a.app_link == app.app_link; });
}

// ---------------------------------------------------------------- lists

void AppManager::addTuiChuAppHttp() { sendList(APP_LIST_TUICHU); }
void AppManager::addXinAppHttp() { sendList(APP_LIST_XIN); }
void AppManager::addHuoBaoAppHttp() { sendList(APP_LIST_HUOBAO); }

void AppManager::sendList(APP_LIST_TYPE type) {
    const ListInfo list = listFor(type);
    // Covers a list already answered as well as one in flight, since success does not remove the
    // tag.
    if (ishadValueFromVector(appListTags, list.tag)) return;
    auto retry = listRetry_.find(list.tag);
    if (retry != listRetry_.end() && retry->second.waiting(now())) return;
    eng::RefPtr<eng::HttpRequest> request = eng::make<eng::HttpRequest>();
    // The enum's number goes into the query, for example "type=5" for the hot apps.
    request->setUrl(promotionUrl("/port/api/appList?type=" + std::to_string(type) + "&source_id=4"));
    // The reply handler knows the list by this tag alone.
    request->setTag(list.tag);
    // The callback looks the manager up instead of capturing `this`, so a reply that comes after a
    // reset does not touch a deleted instance.
    request->setCallback([](eng::HttpClient* client, eng::HttpResponse* response) {
        AppManager::getInstance()->onResponseCallback(client, response);
    });
    eng::HttpClient::get().send(request.get());
    appListTags.push_back(list.tag);
}

void AppManager::onResponseCallback(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !response->request()) return;
    ListInfo list{};
    if (!listForTag(response->request()->tag(), list)) {
        eng::logWrite(eng::LogLevel::Warn, "promotion", "AppList : reply with an unknown tag ignored: %s",
                      response->request()->tag().c_str());
        return;
    }
    if (!response->succeeded()) {
        listFailed(list, response->errorText());
        return;
    }
    // Success forgets the earlier failures along with their grown delay.
    listRetry_.erase(list.tag);
    if (*list.received) return;
    readList(list, response->body());

    // Tested after readList(), which sets the flags. The replies may come in any order; the one
    // that completes the set passes here.
    if (tuichuReceived && xinReceived && huobaoReceived) DataManager::getInstance()->setISAPPQUEST(true);
    // Needs the hot list just read, as its size bounds the draws.
    if (list.type == APP_LIST_HUOBAO) drawBottomNew();
    if (tuichuReceived && xinReceived && huobaoReceived) startIconDriver();
}

void AppManager::listFailed(const ListInfo& list, const std::string& why) {
    // Without this the retry would be turned down by sendList() as already sent.
    removeAll(appListTags, list.tag);
    eng::log("http fail: %s", why.c_str());
    eng::Scene* scene = eng::Engine::instance().runningScene();
    // The timer needs a scene to run on. Without one no backoff is recorded either, so the next
    // call for this list sends at once.
    if (!scene) {
        eng::logWrite(eng::LogLevel::Warn, "promotion",
                      "AppList : %s waits for the next installed-apps report (no running scene)", list.tag);
        return;
    }
    const double delay = listRetry_[list.tag].failed(now());
    eng::log("AppList : %s sent again in %g s", list.tag, delay);
    // Type and tag are copied because the action runs long after `list` is gone.
    const APP_LIST_TYPE type = list.type;
    const std::string tag = list.tag;
    scene->runAction(eng::Sequence::create(eng::Delay::create(static_cast<float>(delay)),
                                           eng::Call::create([type, tag] {
                                               AppManager* apps = AppManager::getInstance();
                                               // Comes before sendList(), which refuses a list
                                               // whose retry is still waiting.
                                               apps->listRetry_[tag].release();
                                               apps->sendList(type);
                                           })));
}

void AppManager::readList(const ListInfo& list, const std::vector<char>& body) {
    const std::vector<std::string> installed = DataManager::getInstance()->getAppList();
    // An empty body is fine here: it comes back as NotJson.
    const AppListReply reply = readAppListReply(body.data(), body.size());
    switch (reply.outcome) {
        case AppListReply::Outcome::NotJson:
            eng::logWrite(eng::LogLevel::Warn, "promotion", "AppList : %s reply is not JSON", list.tag);
            return;
        case AppListReply::Outcome::NoApps:
            eng::logWrite(eng::LogLevel::Warn, "promotion", "AppList : %s reply holds no apps", list.tag);
            return;
        case AppListReply::Outcome::Apps: break;
    }
    if (reply.skipped > 0)
        eng::logWrite(eng::LogLevel::Warn, "promotion",
                      "AppList : %s: %d apps skipped (a member missing or of the wrong type)", list.tag,
                      reply.skipped);
    for (const APP_TYPE& app : reply.apps) {
        const std::string package = packageOf(app.app_link);
        // An installed app still marks the list received, so a list can be received and empty when
        // the device has every app in it. Users of the lists must allow for that.
        if (ishadValueFromVector(installed, package)) {
            eng::log("AppList : package_name = %s is installed", package.c_str());
            *list.received = true;
            continue;
        }
        eng::log("AppList : package_name = %s is not installed", package.c_str());
        // The flag needs no setting here: the record that brought this link into the list has set
        // it.
        if (ishadValueFromVector(*list.apps, app)) continue;
        eng::log("AppList : %s", list.tag);
        *list.received = true;
        list.apps->push_back(app);
        eng::log("http %s name:%s\niamge:%s\nimage1:%s\nimage2:%s", list.name, app.app_name.c_str(),
                 app.app_image.c_str(), app.ac_image1.c_str(), app.ac_image2.c_str());
    }
}

// Draws six positions and, for a hot list of 15 or more, redraws until neighbours in sorted order
// are at least 2 apart.
void AppManager::drawBottomNew() {
    const int n = static_cast<int>(huobaoApps.size());
    Bottom_New[0] = draw() % 6;
    // Avoids a remainder by zero; entries 1 to 5 then keep their former values.
    if (n == 0) return;
    for (int i = 1; i < 6; ++i) Bottom_New[i] = draw() % n;
    // Six values 2 apart span at least 11 positions (0, 2, 4, 6, 8, 10), so on a very short list
    // the loop could not end. Below 15 the draws stay unsorted, and equal or adjacent values are
    // accepted.
    if (n < 15) return;
    // Each check sorts the array again, so `i` is a place in the sorted order and the value first
    // drawn into entry 0 may have moved.
    for (int i = getNotGoodIndex(); i != 666; i = getNotGoodIndex()) {
        Bottom_New[i] = draw() % n;
        eng::log("AppList : while (true)");
    }
}

int AppManager::getNotGoodIndex() {
    std::sort(std::begin(Bottom_New), std::end(Bottom_New));
    for (int i = 0; i < 6; ++i) eng::log("AppList : Bottom_New[%d] = %d", i, Bottom_New[i]);
    for (int k = 0; k < 5; ++k) {
        const int a = Bottom_New[k], b = Bottom_New[k + 1];
        // Sorted 3, 9, 10, 20, 25, 31: the pair 9 and 10 is too close and the answer is 2, the
        // place of the 10. Sorted 4, 4, 9, 15, 20, 30 gives 0.
        if (std::abs(a - b) < 2) return a < b ? k + 1 : k;
    }
    // Serves as the end mark because it can never be an index of the six entries.
    return 666;
}

void AppManager::startIconDriver() {
    eng::Scene* scene = eng::Engine::instance().runningScene();
    // The name check keeps a scene from getting a second driver, which would double the rate of
    // steps.
    if (!scene || scene->getChildByName("http_request_node")) return;
    eng::Node* driver = eng::make<eng::Node>();
    scene->addChild(driver);
    driver->setName("http_request_node");
    driver->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::Delay::create(kDriverInterval),
                              eng::Call::create([] { AppManager::getInstance()->onIconDriverStep(); }))));
}

void AppManager::addTongJi(int app_id) {
    eng::RefPtr<eng::HttpRequest> request = eng::make<eng::HttpRequest>();
    request->setUrl(promotionUrl("/port/api/appDown?app_id=" + std::to_string(app_id)));
    eng::HttpClient::get().send(request.get());
}

// ---------------------------------------------------------------- icons

void AppManager::addPngHttp(int index) { askIcon(xinApps, "xin_", index); }
void AppManager::addPngHttp2(int index) { askIcon(tuichuApps, "tuichu_", index); }
void AppManager::addPngHttp3(int index) { askIcon(huobaoApps, "huobao_", index); }

// Looks up with find(), so asking creates no entry. An entry whose delay has passed may stay in
// the map and no longer blocks.
bool AppManager::iconWaiting(const std::string& tag) const {
    auto it = iconRetry_.find(tag);
    return it != iconRetry_.end() && it->second.waiting(now());
}

void AppManager::askIcon(std::vector<APP_TYPE>& apps, const char* prefix, int index) {
    if (index < 0 || index >= static_cast<int>(apps.size())) return;
    const APP_TYPE& app = apps[static_cast<size_t>(index)];
    if (app.image) return;
    // The same prefix and name are joined again in onResponseCallbackApp() and onIconDriverStep();
    // all of them must agree or a reply finds no record.
    const std::string tag = prefix + app.app_name;
    if (ishadValueFromVector(pngTags, tag) || iconWaiting(tag)) return;
    // A bad address is treated as a failed download. Returning without a wait would make the
    // driver choose this record again at each step and never reach the ones after it.
    if (!isWebAddress(app.app_image)) {
        iconFailed(tag, "icon address is not http or https: " + app.app_image);
        return;
    }
    eng::RefPtr<eng::HttpRequest> request = eng::make<eng::HttpRequest>();
    request->setUrl(app.app_image);
    request->setTag(tag);
    request->setMaxBodyBytes(kIconMaxBytes);
    request->setCallback([](eng::HttpClient* client, eng::HttpResponse* response) {
        AppManager::getInstance()->onResponseCallbackApp(client, response);
    });
    eng::HttpClient::get().send(request.get());
    pngTags.push_back(tag);
}

void AppManager::onResponseCallbackApp(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !response->request()) return;
    const std::string& tag = response->request()->tag();
    if (!response->succeeded()) {
        iconFailed(tag, response->errorText());
        return;
    }
    const std::vector<char>& body = response->body();
    eng::RefPtr<eng::Image> image = eng::make<eng::Image>();
    // Receives the side limit along with the bytes, as a small body can still describe a very
    // large picture.
    if (!image->initWithImageData(reinterpret_cast<const uint8_t*>(body.data()), body.size(), "icon " + tag,
                                  kIconMaxSide)) {
        iconFailed(tag, "the icon does not decode");
        return;
    }
    // Only the backoff is dropped. The tag stays in pngTags, so the icon is not fetched twice.
    iconRetry_.erase(tag);
    // No prefix is the beginning of another, so a tag can match records of one list only, though
    // several records there if they share a name.
    auto give = [&](std::vector<APP_TYPE>& apps, const char* prefix, bool note) {
        for (APP_TYPE& app : apps) {
            if (app.image || prefix + app.app_name != tag) continue;
            app.image = image;
            if (note) eng::log("http png success");
        }
    };
    give(tuichuApps, "tuichu_", true);
    give(xinApps, "xin_", false);
    give(huobaoApps, "huobao_", false);
}

// Unlike a failed list this starts no timer: the driver or a view asks again, and askIcon() lets
// the request through once the wait is over.
void AppManager::iconFailed(const std::string& tag, const std::string& why) {
    removeAll(pngTags, tag);
    eng::log("http fail: %s", why.c_str());
    const double delay = iconRetry_[tag].failed(now());
    eng::log("AppList : icon %s asked again after %g s", tag.c_str(), delay);
}

void AppManager::onIconDriverStep() {
    // Answers true as soon as it has picked a record, which ends the step.
    auto scan = [this](std::vector<APP_TYPE>& apps, const char* prefix, void (AppManager::*ask)(int)) {
        // The index is signed so that the countdown can pass 0 and end; an empty list starts at -1
        // and is skipped.
        for (int i = static_cast<int>(apps.size()) - 1; i >= 0; --i) {
            const APP_TYPE& app = apps[static_cast<size_t>(i)];
            // A record whose icon is in flight is not passed over. It is picked again, askIcon()
            // does nothing because of its tag, and the step ends there, which is what keeps the
            // driver to one download at a time.
            if (app.image || iconWaiting(prefix + app.app_name)) continue;
            (this->*ask)(i);
            return true;
        }
        return false;
    };
    // A later list gets its turn only when each record before it has its picture or is waiting for
    // a retry.
    if (scan(tuichuApps, "tuichu_", &AppManager::addPngHttp2)) return;
    if (scan(xinApps, "xin_", &AppManager::addPngHttp)) return;
    scan(huobaoApps, "huobao_", &AppManager::addPngHttp3);
}
