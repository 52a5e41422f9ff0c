// The title screen as a player sees it: reached from the logo when the splash ad closes, it
// builds its widgets, reveals the title one percent a frame, drops the start button in, and a
// tap on the ready start button leads to the map 1.5 s later.
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/ui/loading_bar.h"
#include "services/ke_fu_btn_view.h"
#include "services/more_games_view.h"
#include "services/rate_us_view.h"
#include "services/yin_si_zheng_ce_heng_ping_view.h"
#include "shell/app/home_view.h"
#include "shell/app/language_pao_pao_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell_session.h"

namespace {

class HomeViewTest : public ShellSession {
protected:
    // Consent given; the logo's splash closes 1 s after it is asked for, and the title follows
    // behind the overlay. Runs frames until the title view exists and notes that time.
    void reachTitle(float safeInset = 0.f) {
        bootGame(true);
        ASSERT_TRUE(booted);
        if (safeInset > 0) {
            host().config().safeAreaOriginX = safeInset;
            ASSERT_TRUE(host().restart());
        }
        for (int i = 0; i < 600 && !title(); ++i) frames(1);
        ASSERT_NE(title(), nullptr);
        built = now();
    }
    static HomeView* title() { return dynamic_cast<HomeView*>(MainLayer::getInstance()->getUINode()); }
    static eng::Node* part(const char* name) { return title()->getUINode()->getChildByName(name); }
    static eng::LoadingBar* bar() { return dynamic_cast<eng::LoadingBar*>(part("biaoti")); }
    static eng::Node* start() { return part("kaishi"); }
    // Runs frames until "biaoti.mp3" has played (the reveal's start); false after 6 s.
    bool untilRevealStarts() {
        for (int i = 0; i < 360; ++i) {
            if (audio().effectPlayedSince("biaoti.mp3", built)) return true;
            frames(1);
        }
        return false;
    }
    static int played(const std::string& file, double since) {
        int n = 0;
        for (const std::string& e : audio().effectsPlayedSince(since)) n += e == file;
        return n;
    }
    double built = 0;
};

TEST_F(HomeViewTest, BuildsItsLayoutsAndWidgets) {
    reachTitle();
    HomeView* view = title();
    ASSERT_NE(view->getUIBgNode(), nullptr);
    EXPECT_EQ(view->getUIBgNode()->getLocalZOrder(), -2);
    EXPECT_EQ(view->getUIBgNode()->getName(), "kaichang_bj");
    EXPECT_EQ(view->getUINode()->getName(), "kaichang");
    for (const char* name : {"kaishi", "biaoti", "ren1", "ren2", "shan"}) EXPECT_NE(part(name), nullptr) << name;

    // The widgets, in their order.
    std::vector<eng::Node*> widgets;
    for (eng::Node* c : view->getChildren())
        if (dynamic_cast<BaseView*>(c)) widgets.push_back(c);
    ASSERT_EQ(widgets.size(), 5u);
    EXPECT_NE(dynamic_cast<MoreGamesView*>(widgets[0]), nullptr);
    EXPECT_NE(dynamic_cast<KeFuBtnView*>(widgets[1]), nullptr);
    EXPECT_NE(dynamic_cast<RateUsView*>(widgets[2]), nullptr);
    EXPECT_NE(dynamic_cast<YinSiZhengCeHengPingView*>(widgets[3]), nullptr);
    EXPECT_NE(dynamic_cast<LanguagePaoPaoView*>(widgets[4]), nullptr);
    EXPECT_EQ(widgets[3]->getPosition(), widgets[1]->getPosition());
    EXPECT_EQ(widgets[4]->getPosition(), widgets[1]->getPosition());
    for (eng::Node* w : widgets) EXPECT_NE(static_cast<BaseView*>(w)->getUINode(), nullptr);
    // The policy button shows the current language's picture only (the device answered 2).
    eng::Node* policy = static_cast<BaseView*>(widgets[3])->getUINode()->getChildByName("yinsizhengce");
    ASSERT_NE(policy, nullptr);
    for (eng::Node* c : policy->getChildren()) EXPECT_EQ(c->isVisible(), c->getTag() == 2) << c->getTag();

    // The map particle at the window centre on the effect layer.
    bool particle = false;
    for (eng::Node* c : EffectLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
            particle = particle || (p->getFile() == "particle_ditu.plist" && p->getPosition() == eng::Vec2(512, 340));
    EXPECT_TRUE(particle);

    // Before the reveal: start button hidden and not ready, the title empty, characters hidden.
    EXPECT_FALSE(start()->isVisible());
    EXPECT_EQ(start()->getOpacity(), 254);
    EXPECT_FLOAT_EQ(bar()->getPercent(), 0.f);
    EXPECT_EQ(bar()->getPicture(), "qx_kaichang/qx_biaoti.png");
    EXPECT_FALSE(part("ren1")->isVisible());
    EXPECT_FALSE(part("ren2")->isVisible());
    EXPECT_FALSE(part("shan")->isVisible());
    for (const char* missing : {"missing picture", "missing layout", "missing particle", "title: no node"})
        EXPECT_FALSE(host().logged(missing)) << missing;
}

TEST_F(HomeViewTest, TheMoreGamesButtonClearsAScreenCutOut) {
    reachTitle(24.9f);
    eng::Node* more = nullptr;
    for (eng::Node* c : title()->getChildren())
        if (dynamic_cast<MoreGamesView*>(c)) more = c;
    ASSERT_NE(more, nullptr);
    EXPECT_FLOAT_EQ(more->getPositionX(), 24.f);
}

TEST_F(HomeViewTest, LanguageOneShowsTheChineseTitle) {
    answers().language = "1";
    reachTitle();
    EXPECT_EQ(bar()->getPicture(), HomeView::kZhTitlePicture);
}

TEST_F(HomeViewTest, TheTitleIsRevealedOnePercentAFrame) {
    reachTitle();
    // 1 s after building: the finale layout behind the title and the particle's carrier.
    host().advance(0.95f);
    EXPECT_EQ(title()->getChildByName("qiaolin_view"), nullptr);
    host().advance(0.1f);
    eng::Node* finale = title()->getChildByName("qiaolin_view");
    ASSERT_NE(finale, nullptr);
    EXPECT_EQ(finale->getLocalZOrder(), -1);
    eng::Node* nodePar = part("node_par");
    ASSERT_NE(nodePar, nullptr);
    EXPECT_EQ(nodePar->getChildByName("par"), nullptr);

    ASSERT_TRUE(untilRevealStarts());
    EXPECT_NEAR(now() - built, 3.5, 2.5 / 60);
    auto* par = dynamic_cast<eng::ParticleSystem*>(nodePar->getChildByName("par"));
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->getFile(), "particle/kaichang/particle_bt.plist");
    EXPECT_FLOAT_EQ(bar()->getPercent(), 0.f);

    const eng::Vec2 barAt = bar()->getPosition();
    const float width = bar()->getContentSize().width;
    for (int k = 1; k <= 99; ++k) {
        frames(1);
        ASSERT_FLOAT_EQ(bar()->getPercent(), static_cast<float>(k)) << "frame " << k;
        ASSERT_NEAR(nodePar->getPositionX(), barAt.x + width * k / 100.f, 1e-3f) << "frame " << k;
        ASSERT_FLOAT_EQ(nodePar->getPositionY(), barAt.y);
        ASSERT_FALSE(start()->isVisible());
    }
    // The hundredth frame finishes the reveal.
    const double finished = now();
    frames(1);
    EXPECT_FLOAT_EQ(bar()->getPercent(), 100.f);
    EXPECT_TRUE(audio().effectPlayedSince("anniutanru.mp3", finished));
    EXPECT_TRUE(audio().effectPlayedSince("chuxian.mp3", finished));
    EXPECT_TRUE(par->isAutoRemoveOnFinish());
    EXPECT_FLOAT_EQ(par->getDuration(), 0.f);
    eng::ParticleSystem* glow = nullptr;
    for (eng::Node* c : bar()->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c); p && p->getFile() == "particle/kaichang/particle_timu.plist")
            glow = p;
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(glow->getScaleY(), 1.5f);
    // The characters wait off screen (one window width in design units) and slide back in.
    const eng::Vec2 ren1 = part("ren1")->getPosition();
    EXPECT_TRUE(part("ren1")->isVisible());
    EXPECT_TRUE(part("shan")->isVisible());

    // The start button drops in over 1 s and is ready only at the end of its drop.
    EXPECT_EQ(start()->getOpacity(), 254);
    frames(1);
    EXPECT_TRUE(start()->isVisible());
    EXPECT_GT(start()->getPositionY(), 150.f);
    frames(58);
    EXPECT_EQ(start()->getOpacity(), 254);
    frames(1);
    EXPECT_EQ(start()->getOpacity(), 255);
    EXPECT_NEAR(start()->getPositionY(), 150.f, 1e-3f);
    host().advance(1.f);
    EXPECT_NEAR(part("ren1")->getPositionX(), ren1.x + 1024.f, 1e-3f);
    EXPECT_NEAR(part("ren2")->getPositionX(), 800.f, 1e-3f);
    EXPECT_EQ(played("daojuchuxian.mp3", finished), 2);
    // The update keeps running without effect: the bar stays full, the particle gone.
    host().advance(2.f);
    EXPECT_FLOAT_EQ(bar()->getPercent(), 100.f);
    EXPECT_EQ(nodePar->getChildByName("par"), nullptr);
}

TEST_F(HomeViewTest, TheReadyStartButtonLeadsToTheMapOnce) {
    reachTitle();
    // A tap on the hidden button before the reveal does nothing.
    host().advance(1.f);
    host().tap({512, 150});
    ASSERT_TRUE(untilRevealStarts());
    frames(100);
    // While it drops in (not ready yet) a tap on it does nothing either.
    frames(30);
    host().tap(eng::Host::centreOf(start()));
    EXPECT_EQ(played("kaishi.mp3", built), 0);
    frames(30);
    ASSERT_EQ(start()->getOpacity(), 255);

    host().tap(eng::Host::centreOf(start()));
    const double tapped = now();
    EXPECT_EQ(played("kaishi.mp3", built), 1);
    EXPECT_FALSE(title()->getTouchListener()->isEnabled());
    bool burst = false;
    for (eng::Node* c : EffectLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
            burst = burst || p->getFile() == "particle/kaichang/particle_kaishi.plist";
    EXPECT_TRUE(burst);
    // Further taps are ignored; 1.5 s later the map.
    host().tap(eng::Host::centreOf(start()));
    EXPECT_EQ(played("kaishi.mp3", built), 1);
    host().advance(static_cast<float>(tapped + 1.5 - now()) - 1.f / 60);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_HOME);
    frames(1);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_MAP);
}

}  // namespace
