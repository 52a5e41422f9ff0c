// The promotion client's lists, through the real HTTP client against the loopback server:
// the three requests the installed-apps report starts, which apps a list keeps, failed
// requests coming again after a growing delay (never a storm), and bad bodies ignored.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/http_client.h"
#include "promo_session.h"
#include "shell/core/data_manager.h"

namespace {

class AppListsTest : public PromoSession {};

std::vector<std::string> names(const std::vector<APP_TYPE>& list) {
    std::vector<std::string> out;
    for (const APP_TYPE& a : list) out.push_back(a.app_name);
    return out;
}

int driverNodes() {
    int n = 0;
    for (eng::Node* c : eng::Engine::instance().runningScene()->getChildren()) n += c->getName() == "http_request_node";
    return n;
}

TEST_F(AppListsTest, TheReportAsksForEachListOnceAndLeavesOutInstalledAndRepeatedApps) {
    server->setList(APP_LIST_XIN, std::vector<App>{
                                      {1, "installed", "org.promo.mine", "icon_01.png"},
                                      {2, "kept", "org.promo.kept", "icon_02.png"},
                                      {3, "same link", "org.promo.kept", "icon_03.png"},
                                      {4, "other case", "ORG.PROMO.CASE", "icon_04.png"},
                                      {5, "query", "org.promo.q=v", "icon_05.png"},
                                  });
    server->setList(APP_LIST_TUICHU, std::vector<App>{{6, "only installed", "org.promo.mine", "icon_06.png"}});
    server->setList(APP_LIST_HUOBAO, makeApps("hot", 3, 10));
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    EXPECT_TRUE(apps().appListTags.empty());

    reportInstalledApps("org.promo.mine,org.promo.case,org.promo.q=v");
    EXPECT_EQ(apps().appListTags, (std::vector<std::string>{"http_xin_app", "http_huobao_app", "http_tuichu_app"}));
    ASSERT_TRUE(waitFor([] { return apps().xinReceived && apps().huobaoReceived && apps().tuichuReceived; }, 3.f));

    EXPECT_EQ(names(apps().xinApps), (std::vector<std::string>{"kept", "other case"}));
    EXPECT_TRUE(apps().tuichuApps.empty());  // received, every app installed
    EXPECT_EQ(apps().huobaoApps.size(), 3u);
    EXPECT_TRUE(DataManager::getInstance()->getISAPPQUEST());
    EXPECT_EQ(logCount("AppList : package_name = org.promo.mine is installed"), 2);
    EXPECT_EQ(logCount("AppList : package_name = org.promo.q=v is installed"), 1);
    EXPECT_EQ(driverNodes(), 1);

    // A second report asks for nothing: every list has its tag.
    reportInstalledApps("org.promo.mine");
    seconds(3.0);
    for (int type : {APP_LIST_TUICHU, APP_LIST_XIN, APP_LIST_HUOBAO})
        EXPECT_EQ(server->hits(PromoServer::listTarget(type)), 1) << "type " << type;
    EXPECT_EQ(driverNodes(), 1);
}

// Runs frames until `horizon` seconds of game time have passed and answers the game times at
// which `attempts` grew from 0 (an attempt already made counts at the first frame).
std::vector<double> attemptTimes(PromoSession& s, const std::function<int()>& attempts, double horizon) {
    std::vector<double> times;
    int seen = 0;
    const double end = PromoSession::now() + horizon;
    while (PromoSession::now() < end) {
        s.frame();
        for (int n = attempts(); seen < n; ++seen) times.push_back(PromoSession::now());
    }
    return times;
}

struct FailureCase {
    const char* what;
    std::function<void(PromoSession&)> arrange;    // before the report
    std::function<int(PromoSession&)> attempts;    // the new-apps list's attempts so far
    double transfer;                               // game seconds a failing attempt lasts, at most
    bool othersArrive;                             // the other two lists are served
};

TEST_F(AppListsTest, AFailedListComesAgainAfterAGrowingDelayAndArrivesOnceTheServerAnswers) {
    const std::vector<FailureCase> cases = {
        {"HTTP 500", [](PromoSession& s) { s.server->setList(APP_LIST_XIN, PromoServer::Reply{500, "boom"}); },
         [](PromoSession& s) { return s.server->hits(PromoServer::listTarget(APP_LIST_XIN)); }, 0.1, true},
        {"timeout",
         [](PromoSession& s) {
             eng::HttpClient::get().setTimeout(0.3f);
             s.server->setList(APP_LIST_XIN, PromoServer::Reply{200, "{}", "application/json", 4000});
         },
         [](PromoSession& s) { return s.server->hits(PromoServer::listTarget(APP_LIST_XIN)); }, 0.45, true},
        {"refused connection",
         [](PromoSession&) {
             // A server that has gone: its port refuses connections.
             { PromoServer gone(""); ASSERT_TRUE(setPromotionServer(gone.base())); }
         },
         [](PromoSession& s) { return s.logCount("AppList : http_xin_app sent again"); }, 0.1, false},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        serveStandardLists();
        ASSERT_NO_FATAL_FAILURE(bootAtTitle());
        c.arrange(*this);
        reportInstalledApps("");
        const std::vector<double> t = attemptTimes(*this, [&] { return c.attempts(*this); }, 190.0);
        // Sent at 0, then again 1, 2, 4, ... 32 and then every 60 s after each failure: nine
        // attempts in 190 s, where an immediate retry would have sent thousands.
        const std::vector<double> waits = {1, 2, 4, 8, 16, 32, 60, 60};
        ASSERT_EQ(t.size(), waits.size() + 1);
        for (size_t i = 0; i < waits.size(); ++i) {
            const double gap = t[i + 1] - t[i];
            // A reply seen a frame or two late on a busy machine shifts an attempt a little.
            EXPECT_GE(gap, waits[i] - 0.05) << "attempt " << i + 1;
            EXPECT_LE(gap, waits[i] + c.transfer + 0.25) << "attempt " << i + 1;
        }
        EXPECT_FALSE(apps().xinReceived);
        // The other lists are not held up.
        EXPECT_EQ(apps().huobaoReceived && apps().tuichuReceived, c.othersArrive);
        EXPECT_GE(logCount("http fail:"), 9);
    }
    // Once the server answers again the list arrives at the next retry, 60 s at the most.
    eng::HttpClient::get().setTimeout(10.f);
    ASSERT_TRUE(setPromotionServer(server->base()));
    serveStandardLists();
    ASSERT_TRUE(waitFor([] { return apps().xinReceived; }, 61.f));
    EXPECT_EQ(apps().xinApps.size(), 4u);
}

TEST_F(AppListsTest, ABodyThatIsNotAListIsLoggedIgnoredAndNotAskedForAgain) {
    const std::vector<std::pair<const char*, std::string>> bodies = {
        {"garbage", "\x89PNG\r\n\x1a\n not json at all"},
        {"wrong types", R"({"data":{"apps":{"app_id":1}}})"},
        {"elements of wrong types", R"({"data":{"apps":[1,"x",{"app_id":"1","app_name":2}]}})"},
    };
    for (const auto& [what, body] : bodies) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        serveStandardLists();
        server->setList(APP_LIST_HUOBAO, PromoServer::Reply{200, body});
        ASSERT_NO_FATAL_FAILURE(bootAtTitle());
        reportInstalledApps("");
        seconds(70.0);
        EXPECT_EQ(server->hits(PromoServer::listTarget(APP_LIST_HUOBAO)), 1);
        EXPECT_FALSE(apps().huobaoReceived);
        EXPECT_TRUE(apps().huobaoApps.empty());
        EXPECT_TRUE(apps().xinReceived && apps().tuichuReceived);
        EXPECT_EQ(driverNodes(), 0);  // the icon driver waits for all three lists
        EXPECT_GE(logCount("AppList : http_huobao_app"), 1);
    }
}

TEST_F(AppListsTest, ManyHotAppsAreMarkedNewAtSortedPositionsTwoApart) {
    serveStandardLists();
    server->setList(APP_LIST_HUOBAO, makeApps("hot", 20, 1));
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    reportInstalledApps("");
    ASSERT_TRUE(waitFor([] { return apps().huobaoReceived; }, 3.f));
    const int* marks = apps().Bottom_New;
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(marks[i], 0);
        EXPECT_LT(marks[i], 20);
    }
    for (int i = 0; i < 5; ++i) EXPECT_GE(marks[i + 1] - marks[i], 2) << "positions " << i << ", " << i + 1;
    EXPECT_GE(apps().xinBadgeRow, 0);
    EXPECT_LT(apps().xinBadgeRow, 6);
}

}  // namespace
