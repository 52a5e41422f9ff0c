// The privacy-policy text and its panel as a player meets them, against the loopback promotion
// server through the real HTTP client: the request of the first title visit, the text the reply
// leaves, failures that leave it as it was, and the panel opened by the title's policy button:
// its spinner and repeated requests while it waits, the text from the top, closing and
// scrolling by touch, the banner and the safe area.
#include <string>
#include <vector>

#include "engine/platform/http_client.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "promo_session.h"
#include "services/yin_si_zheng_ce_heng_ping_view.h"
#include "services/yin_si_zheng_ce_kuang_view.h"
#include "services/yin_si_zheng_ce_manager.h"
#include "shell/core/language_manager.h"
#include "shell/core/sdk_manager.h"
#include "tools/driver/policy_driver.h"

namespace {

// The reduction this pair pins down: each closing p tag and the br become a newline, and the
// entity becomes one space. With the spaces already on both sides of it, "Hello &amp; welcome"
// ends up with three spaces between the words, and the last closing tag leaves the trailing
// newline.
const char* kHtml = "<p>Hello &amp; welcome</p><p>Line1<br/>Line2</p>";
const char* kText = "Hello   welcome\nLine1\nLine2\n";

// The lookups below search the scene afresh on each call instead of keeping pointers, so panel()
// turns null as soon as a panel has left. A test that needs the panel after closing must hold its
// own reference.
class PolicyPanelTest : public PromoSession {
protected:
    static YinSiZhengCeManager* policy() { return YinSiZhengCeManager::getInstance(); }
    static std::string text() { return policy()->getYinSiNeiRong(); }
    // Counts the policy requests that have reached the server since it was started. It reads
    // through `server`, so it can't be called once a test has reset that pointer.
    int asked() const { return server->hits(PromoServer::kPolicyTarget); }
    static YinSiZhengCeKuangView* panel() { return drive::PolicyDriver::panel(); }
    static HomeView* title() { return showing<HomeView>(); }
    // Returns the first match among the title's children. The portrait button converts to the same
    // type, so it would match here too once it is added to the title.
    static YinSiZhengCeHengPingView* policyButton() {
        for (eng::Node* n : title()->getChildren())
            if (auto* b = dynamic_cast<YinSiZhengCeHengPingView*>(n)) return b;
        return nullptr;
    }
    // The shown child of the button's "yinsizhengce".
    static eng::Node* shownButton() {
        for (eng::Node* c : policyButton()->getUINode()->getChildByName("yinsizhengce")->getChildren())
            if (c->isVisible()) return c;
        return nullptr;
    }
    // The ASSERT macros only leave this helper, not the test that called it, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop before they use a null panel.
    void openPanel() {
        ASSERT_NE(policyButton(), nullptr);
        ASSERT_NE(shownButton(), nullptr);
        tap(shownButton());
        ASSERT_NE(panel(), nullptr) << "the policy button opened no panel";
    }
    static eng::Node* closeButton() { return panel()->getCloseNode()->getChildByName("close"); }
    static eng::Node* spinner() { return panel()->getChildByName("video_loading"); }
    // Null while the panel waits for the text; the scroll view exists only once there is text to
    // show.
    static eng::ScrollView* scroll() { return panel()->getScrollView(); }
    // Boots at the title with the server answering nothing for the policy (404) and waits for
    // the first visit's request to fail.
    void bootWithoutPolicy() {
        ASSERT_NO_FATAL_FAILURE(bootAtTitle());
        // Both halves are needed: before the request is sent nothing is in flight either, and the
        // server counts the request before its reply has been handled.
        ASSERT_TRUE(waitFor([this] { return asked() == 1 && !policy()->requestInFlight(); }, 3.0));
        ASSERT_EQ(text(), "");
    }
};

TEST_F(PolicyPanelTest, TheFirstTitleVisitAsksOnceAndKeepsTheReducedText) {
    server->setPolicyHtml(kHtml);
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    ASSERT_TRUE(waitFor([] { return text() == kText; }, 3.0));
    EXPECT_EQ(asked(), 1);
    // The log holds the content as received, with tags and entity still in place, while text()
    // holds the reduced form.
    EXPECT_EQ(logCount("http yinsizhengce neirong:<p>Hello &amp; welcome</p>"), 1);
    seconds(2.0);
    EXPECT_EQ(asked(), 1);
}

TEST_F(PolicyPanelTest, FailedOrForeignRepliesLeaveTheTextAsItWas) {
    struct Case {
        const char* what;
        PromoServer::Reply reply;
        const char* log;
    };
    // Several bodies would be usable but for one flaw: the 500 reply carries valid content, the
    // truncated one is cut after 30 bytes, and the large one has content of exactly kMaxBodyBytes,
    // so the JSON around it takes the body over the limit.
    const std::vector<Case> cases = {
        {"server error", {500, PromoServer::policyBody("<p>new</p>")}, "http fail: HTTP 500"},
        {"not JSON", {200, "<html>502 Bad Gateway</html>"}, "policy reply without a string data.p_content"},
        {"content not a string",
         {200, R"({"data":{"p_content":["<p>new</p>"]}})"},
         "policy reply without a string data.p_content"},
        {"truncated",
         {200, PromoServer::policyBody("<p>new</p>").substr(0, 30)},
         "policy reply without a string data.p_content"},
        {"larger than the limit",
         {200, PromoServer::policyBody(std::string(YinSiZhengCeManager::kMaxBodyBytes, 'x'))},
         "http fail: body larger than"},
    };
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    ASSERT_TRUE(waitFor([] { return !policy()->requestInFlight(); }, 3.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, so that a text lost or replaced shows up under the case that
        // caused it.
        policy()->setYinSiNeiRong("old\n");
        server->setPolicy(c.reply);
        const int before = asked();
        // Three of the cases log the same message, so the count is compared with the one just
        // before the request and not with a fixed number.
        const int logged = logCount(c.log);
        policy()->addYinSiHttp();
        ASSERT_TRUE(waitFor([] { return !policy()->requestInFlight(); }, 3.0));
        EXPECT_EQ(asked(), before + 1);
        EXPECT_EQ(logCount(c.log), logged + 1);
        EXPECT_EQ(text(), "old\n");
        // Nothing is sent again by itself.
        seconds(1.5);
        EXPECT_EQ(asked(), before + 1);
    }

    // A refused connection: the server gone.
    server.reset();
    policy()->addYinSiHttp();
    ASSERT_TRUE(waitFor([] { return !policy()->requestInFlight(); }, 3.0));
    EXPECT_GE(logCount("http fail: "), 2);
    EXPECT_EQ(text(), "old\n");

    // A reply whose request carries another tag is ignored, however good its body.
    eng::RefPtr<eng::HttpRequest> other = eng::make<eng::HttpRequest>();
    other->setTag("http_xin_app");
    eng::RefPtr<eng::HttpResponse> reply = eng::make<eng::HttpResponse>(other.get());
    reply->setSucceeded(true);
    const std::string body = PromoServer::policyBody("<p>new</p>");
    reply->setBody(std::vector<char>(body.begin(), body.end()));
    // Handing the reply straight to the callback skips the network, so the text can be checked on
    // the next line. Success flag and body are both good, which leaves the tag as the only ground
    // for refusing it.
    policy()->onResponseCallback(&eng::HttpClient::get(), reply.get());
    EXPECT_EQ(text(), "old\n");
}

TEST_F(PolicyPanelTest, TheWaitingPanelAsksEveryHalfSecondAndShowsTheTextOnceItComes) {
    ASSERT_NO_FATAL_FAILURE(bootWithoutPolicy());
    ASSERT_NO_FATAL_FAILURE(openPanel());
    EXPECT_EQ(playedSince("doudou.mp3", 0), 1);
    ASSERT_NE(spinner(), nullptr);
    EXPECT_EQ(scroll(), nullptr);
    const float turn = spinner()->getRotation();
    seconds(2.0);
    EXPECT_NE(spinner()->getRotation(), turn);
    // One request on opening, then one per check while the server answers 404.
    EXPECT_GE(asked(), 1 + 4);
    // One request from the title visit, one on opening and checks at 0.5, 1.0, 1.5 and 2.0 s make
    // six. The lower bound of five allows for one check that has not led to a request by the time
    // of counting.
    EXPECT_LE(asked(), 1 + 5);

    // A slow reply: the checks send nothing while it is on the wire.
    PromoServer::Reply slow{200, PromoServer::policyBody(kHtml)};
    // 1.2 s spans at least two of the half-second checks, so a check that sent a second request
    // would show in the count.
    slow.delayMs = 1200;
    server->setPolicy(slow);
    const int before = asked();
    ASSERT_TRUE(waitFor([&] { return asked() > before; }, 1.0));  // a request the slow reply answers
    // Taken after the slow request has arrived; the count must still be the same when its text is
    // in.
    const int sent = asked();
    ASSERT_TRUE(waitFor([] { return text() == kText; }, 3.0));
    EXPECT_EQ(asked(), sent);
    const double arrived = now();
    // The text can arrive between two checks, and the panel picks it up at the next one, up to 0.5
    // s later. The wait is a little longer so that the bound below decides.
    ASSERT_TRUE(waitFor([] { return scroll() != nullptr; }, 0.6));
    EXPECT_LE(now() - arrived, 0.5 + 1e-6);
    EXPECT_EQ(spinner(), nullptr);
    auto* info = dynamic_cast<eng::Text*>(panel()->getUINode()->getChildByName("info"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getString(), kText);
    EXPECT_EQ(info->getTextAreaSize().width, YinSiZhengCeKuangView::kTextWidth);
    EXPECT_NEAR(info->getTextAreaSize().height, info->renderedHeight() + 50.f, 1e-3f);
    // The y axis points up, so the lowest offset shows the start of the text and scrolling on
    // raises it.
    EXPECT_EQ(scroll()->getContentOffset().y, scroll()->minContainerOffset().y);  // from the top
    seconds(2.0);
    EXPECT_EQ(asked(), sent);
}

TEST_F(PolicyPanelTest, WithTheTextThereThePanelShowsItAtOnceFromTheTop) {
    // 81 paragraphs make the text far taller than the window; the 240-point drag below needs that
    // much room to scroll.
    server->setPolicyHtml(std::string("<p>Policy</p>") + [] {
        std::string many;
        for (int i = 0; i < 80; ++i) many += "<p>Paragraph " + std::to_string(i) + "</p>";
        return many;
    }());
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    ASSERT_TRUE(waitFor([] { return !text().empty(); }, 3.0));
    ASSERT_NO_FATAL_FAILURE(openPanel());
    EXPECT_EQ(spinner(), nullptr);
    ASSERT_NE(scroll(), nullptr);
    EXPECT_EQ(asked(), 1);
    const eng::Size win = eng::Engine::instance().windowSize();
    const float bar = panel()->getCloseNode()->getChildByName("tiao")->getContentSize().height *
                      panel()->getCloseNode()->getScaleY();
    // The bar's scaled height is cut to whole points before it is taken off the window: a bar of
    // 80.6 would leave the window's height less 80.
    EXPECT_NEAR(scroll()->getViewSize().height, win.height - static_cast<int>(bar), 1e-3f);
    // The top of the text sits right under the bar.
    eng::Node* info = panel()->getUINode()->getChildByName("info");
    const float top = info->toWorld(eng::Vec2(0.f, info->getContentSize().height)).y;
    EXPECT_LE(top, win.height - static_cast<int>(bar) + 1.f);
    EXPECT_GT(top, win.height - bar - 40.f);

    // A drag up on the text scrolls it; a drag that starts on "close" does not, and lifting
    // the finger anywhere closes the panel.
    const float start = scroll()->getContentOffset().y;
    press({win.width / 2, win.height / 3});
    // Six steps of 40 points, 240 in all, which the offset must follow one for one.
    for (int i = 1; i <= 6; ++i) moveTo({win.width / 2, win.height / 3 + 40.f * i});
    release();
    const float scrolled = scroll()->getContentOffset().y;
    EXPECT_NEAR(scrolled, start + 240.f, 1.f);
    // Keeps the panel alive after it leaves the scene, so that its parent can still be asked for
    // once the finger is lifted.
    eng::RefPtr<YinSiZhengCeKuangView> open(panel());
    press(centreOf(closeButton()));
    for (int i = 1; i <= 6; ++i) moveTo({centreOf(closeButton()).x - 60.f * i, win.height / 2 - 40.f * i});
    EXPECT_EQ(scroll()->getContentOffset().y, scrolled);
    // Neither the press nor the moves close the panel; it is still in the scene until the release,
    // and gone immediately after it.
    EXPECT_EQ(open->getParent(), scene());
    release();
    EXPECT_EQ(open->getParent(), nullptr);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(asked(), 1);
}

TEST_F(PolicyPanelTest, ClosingWhileWaitingEndsTheChecksAndGivesTheBannerBack) {
    ASSERT_NO_FATAL_FAILURE(bootWithoutPolicy());
    ASSERT_NO_FATAL_FAILURE(reachTreatment());  // banners are shown from scene 4 on
    const int hidden = javaCalls("hideBanner");
    const int shown = javaCalls("showBanner");
    // Opens the panel without the title's policy button, which openPanel() would need and which
    // belongs to the title screen.
    SDKManager::getInstance()->onYinSiZhengCe();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(javaCalls("hideBanner"), hidden + 1);
    ASSERT_NE(spinner(), nullptr);
    seconds(1.2);
    tap(closeButton());
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(javaCalls("showBanner"), shown + 1);
    // A request sent by the last check may still be under way when the panel closes. Letting it
    // finish first keeps it out of the comparison below.
    ASSERT_TRUE(waitFor([] { return !policy()->requestInFlight(); }, 3.0));
    const int sent = asked();
    // Long enough for four more checks, had closing the panel not ended them.
    seconds(2.0);
    EXPECT_EQ(asked(), sent);
    EXPECT_EQ(text(), "");
}

TEST_F(PolicyPanelTest, TheCloseBarClearsTheSafeAreaAndAStripCoversIt) {
    server->setPolicyHtml(kHtml);
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    const eng::Size win = eng::Engine::instance().windowSize();
    // The inset is engine-wide state, so it is set only while the panel is being built and put
    // back to 0 at once. The panel keeps the layout it was built with.
    auto build = [](float inset) {
        eng::Engine::instance().setSafeAreaOriginX(inset);
        eng::RefPtr<YinSiZhengCeKuangView> p(BaseView::createView<YinSiZhengCeKuangView>());
        eng::Engine::instance().setSafeAreaOriginX(0.f);
        return p;
    };
    const eng::RefPtr<YinSiZhengCeKuangView> plain = build(0.f);
    // The inset is cut to whole points, so 36.7 must move the close bar by 36 and give a strip 36
    // wide. With 0 the strip is still there, with no width.
    for (float inset : {0.f, 36.7f}) {
        SCOPED_TRACE(inset);
        const eng::RefPtr<YinSiZhengCeKuangView> p = build(inset);
        EXPECT_NEAR(p->getCloseNode()->getPositionX() - plain->getCloseNode()->getPositionX(),
                    static_cast<int>(inset), 1e-4f);
        eng::Node* strip = nullptr;
        for (eng::Node* c : p->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(c))
                if (s->getTexture() && s->getTexture()->filePath().find("hei.png") != std::string::npos)
                    strip = s;
        ASSERT_NE(strip, nullptr);
        EXPECT_NEAR(strip->getBoundingBox().size.width, static_cast<int>(inset), 1e-3f);
        EXPECT_NEAR(strip->getBoundingBox().size.height, win.height, 1e-3f);
        EXPECT_NEAR(strip->getBoundingBox().origin.x, 0.f, 1e-4f);
    }
}

TEST_F(PolicyPanelTest, BothPolicyButtonsShowTheCurrentLanguageAndOpenAPanelOnlyWhenReleasedOnIt) {
    server->setPolicyHtml(kHtml);
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    // The title's own button, and its portrait twin built as a screen would build it.
    YinSiZhengCeShuPingView* portrait = BaseView::createView<YinSiZhengCeShuPingView>();
    // In the title's tree the twin is drawn and gets touches like the title's own button.
    title()->addChild(portrait);
    const int language = LanguageManager::getInstance()->getCurrentLanguage();
    // The cast gives both entries of the list one type; the checks then run unchanged on either
    // button.
    for (YinSiZhengCeHengPingView* b : {policyButton(), static_cast<YinSiZhengCeHengPingView*>(portrait)}) {
        SCOPED_TRACE(b == portrait ? "portrait" : "landscape");
        eng::Node* shown = nullptr;
        int visible = 0;
        for (eng::Node* c : b->getUINode()->getChildByName("yinsizhengce")->getChildren())
            if (c->isVisible()) ++visible, shown = c;
        // One child per language, with the language number as its tag: exactly one may be visible,
        // and the tag tells whether it is the right one.
        ASSERT_EQ(visible, 1);
        EXPECT_EQ(shown->getTag(), language);
        // Pressed on it and released elsewhere: nothing opens.
        press(centreOf(shown));
        moveTo({centreOf(shown).x, centreOf(shown).y - 200.f});
        release();
        EXPECT_EQ(panel(), nullptr);
        // The sound is counted from the start of the test, so the second button's count includes
        // the first one's tap; only the difference is checked.
        const int sounds = playedSince("doudou.mp3", 0);
        tap(shown);
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(playedSince("doudou.mp3", 0), sounds + 1);
        // The panel must be gone before the next round, where a panel left open would fail the
        // check after the release elsewhere.
        tap(closeButton());
        EXPECT_EQ(panel(), nullptr);
    }
}

}  // namespace
