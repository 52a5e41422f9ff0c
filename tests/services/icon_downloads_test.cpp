// Icon downloads through the real HTTP client: the driver's order, one request per icon while
// it is pending, icons that fail or do not decode retried later without holding up the others,
// shared pictures, and the limits on what an icon address may fetch.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "promo_session.h"
#include "tests/support/temp_folder.h"

namespace {

class IconDownloadsTest : public PromoSession {
protected:
    std::vector<std::string> iconRequests() const {
        std::vector<std::string> out;
        for (const std::string& r : server->requests())
            if (r.rfind("/icons/", 0) == 0) out.push_back(r.substr(7));
        return out;
    }
    int iconHits(const std::string& file) const { return server->hits("/icons/" + file); }
};

TEST_F(IconDownloadsTest, TheDriverFetchesOneIconAtATimeExitListFirstEachFromItsLastApp) {
    serveStandardLists();
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    removeTitleMoreGames();
    reportInstalledApps("");
    ASSERT_TRUE(waitFor(allIconsIn, 10.0)) << "the icons did not all arrive";
    std::vector<std::string> expected;
    for (int i = 5; i >= 1; --i) expected.push_back("icon_0" + std::to_string(i) + ".png");   // exit list
    for (int i = 9; i >= 6; --i) expected.push_back("icon_0" + std::to_string(i) + ".png");   // new apps
    for (int i = 18; i >= 10; --i) expected.push_back("icon_" + std::to_string(i) + ".png");  // hot apps
    EXPECT_EQ(iconRequests(), expected);
    EXPECT_EQ(apps().tuichuApps[0].image->width(), 96);
    seconds(2.0);  // the driver keeps running and asks for nothing more
    EXPECT_EQ(iconRequests().size(), expected.size());
}

TEST_F(IconDownloadsTest, AskingAgainWhileAnIconIsPendingSendsNothing) {
    serveStandardLists();
    // Slow (and then not a picture): pending through the 20 frames below however loaded the machine.
    server->setIcon("icon_05.png", PromoServer::Reply{200, "", "image/png", 3000});
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    removeTitleMoreGames();
    reportInstalledApps("");
    ASSERT_TRUE(waitFor([this] { return iconHits("icon_05.png") == 1; }, 3.f));
    const int total = server->totalHits();
    for (int i = 0; i < 20; ++i) {  // views asking beside the driver, in every frame
        apps().addPngHttp2(4);
        apps().addPngHttp2(4);
        frame();
    }
    EXPECT_EQ(iconHits("icon_05.png"), 1);
    EXPECT_EQ(server->totalHits(), total) << "the driver waits for the pending icon";
    // Out of range asks nothing.
    for (int index : {-1, -5, 5, 100}) {
        apps().addPngHttp(index);
        apps().addPngHttp2(index);
        apps().addPngHttp3(index);
    }
    EXPECT_EQ(server->totalHits(), total);
    // Once an icon is in, asking again sends nothing.
    server->clearIcon("icon_05.png");
    ASSERT_TRUE(waitFor([] { return allIconsIn(); }, 10.f));
    const int after = server->totalHits();
    for (int i = 0; i < 5; ++i) apps().addPngHttp2(i);
    seconds(0.5);
    EXPECT_EQ(server->totalHits(), after);
}

struct BadIcon {
    const char* what;
    PromoServer::Reply reply;
};

TEST_F(IconDownloadsTest, AFailedOrUndecodableIconComesAgainLaterAndHoldsUpNoOther) {
    std::string png;
    {
        std::ifstream in(std::string(HC_GEN_ASSET_DIR) + "/promo_server/icon_01.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_GT(png.size(), 100u);
    }
    const std::vector<BadIcon> cases = {
        {"not a picture", {200, "<html>this is not a picture</html>", "image/png"}},
        {"a truncated PNG", {200, png.substr(0, png.size() / 2), "image/png"}},
        {"HTTP 404", {404, "", "text/plain"}},
    };
    for (const BadIcon& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        serveStandardLists();
        server->setIcon("icon_05.png", c.reply);  // the driver's first icon: the last exit app
        ASSERT_NO_FATAL_FAILURE(bootAtTitle());
        reportInstalledApps("");
        ASSERT_TRUE(waitFor([] { return apps().huobaoReceived && apps().huobaoApps[0].image; }, 10.f))
            << "the other icons are held up";
        EXPECT_FALSE(apps().tuichuApps[4].image);
        EXPECT_FALSE(AppManager::ishadValueFromVector(apps().pngTags, "tuichu_exit5"));
        // Asked at 0, then 1, 2 and 4 s after each failure: four times in 8 s, not every step.
        seconds(8.0);
        EXPECT_GE(iconHits("icon_05.png"), 3);
        EXPECT_LE(iconHits("icon_05.png"), 5);
        EXPECT_FALSE(apps().tuichuApps[4].image);
        // Served well again, it arrives at its next try.
        server->clearIcon("icon_05.png");
        ASSERT_TRUE(waitFor([] { return apps().tuichuApps[4].image != nullptr; }, 10.f));
    }
}

TEST_F(IconDownloadsTest, RecordsOfOneNameShareOnePicturePerList) {
    server->setList(APP_LIST_TUICHU, makeApps("exit", 1, 1));
    server->setList(APP_LIST_XIN, std::vector<App>{{1, "twin", "org.promo.a", "icon_02.png"},
                                                   {2, "twin", "org.promo.b", "icon_03.png"}});
    server->setList(APP_LIST_HUOBAO, std::vector<App>{{3, "twin", "org.promo.a", "icon_02.png"}});
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    reportInstalledApps("");
    ASSERT_TRUE(waitFor([] { return allIconsIn(); }, 10.f));
    seconds(1.0);
    EXPECT_EQ(apps().xinApps[0].image.get(), apps().xinApps[1].image.get());
    EXPECT_NE(apps().xinApps[0].image.get(), apps().huobaoApps[0].image.get());
    // One download for the two new-app records (whichever address came first), one for the hot.
    EXPECT_EQ(iconHits("icon_02.png") + iconHits("icon_03.png"), 2);
}

TEST_F(IconDownloadsTest, OnlyWebAddressesAreFetchedAndIconsAreBounded) {
    eng::test::TempFolder temp;
    eng::RefPtr<eng::Image> huge = eng::make<eng::Image>();
    ASSERT_TRUE(huge->initWithColor(AppManager::kIconMaxSide + 1, 8, {10, 20, 30, 255}));
    ASSERT_TRUE(huge->savePng(temp.path() + "/huge.png"));
    std::ifstream in(temp.path() + "/huge.png", std::ios::binary);
    const std::string hugePng((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    server->setList(APP_LIST_TUICHU, std::vector<App>{{1, "file", "org.promo.f", "file:///etc/passwd"},
                                                      {2, "ftp", "org.promo.g", "ftp://127.0.0.1/x.png"}});
    server->setList(APP_LIST_XIN, std::vector<App>{{3, "wide", "org.promo.w", "wide.png"},
                                                   {4, "heavy", "org.promo.h", "heavy.png"}});
    server->setList(APP_LIST_HUOBAO, makeApps("hot", 2, 10));
    server->setIcon("wide.png", PromoServer::Reply{200, hugePng, "image/png"});
    server->setIcon("heavy.png", PromoServer::Reply{200, std::string(AppManager::kIconMaxBytes + 1, 'x'), "image/png"});
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    reportInstalledApps("");
    ASSERT_TRUE(waitFor([] { return apps().huobaoReceived && apps().huobaoApps[0].image && apps().huobaoApps[1].image; },
                        10.f));
    seconds(1.0);
    for (const APP_TYPE& a : apps().tuichuApps) EXPECT_FALSE(a.image) << a.app_name;
    for (const APP_TYPE& a : apps().xinApps) EXPECT_FALSE(a.image) << a.app_name;
    EXPECT_GE(logCount("icon address is not http or https: file:///etc/passwd"), 1);
    EXPECT_GE(logCount("icon address is not http or https: ftp://"), 1);
    EXPECT_GE(logCount("body larger than"), 1);
    EXPECT_GE(iconHits("wide.png"), 1);  // fetched, then refused by its size
    EXPECT_FALSE(apps().xinApps[0].image);
}

}  // namespace
