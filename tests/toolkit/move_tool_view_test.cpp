// The paged tool bar: its set-up glide from the last page with the page dots, swipes of more than
// a seventh of the window's width turning one page at most, the first and last pages gliding
// back, the strip following the finger and gliding back when a tool is pulled out, decodePage
// once per change, the fold arrow (also in the middle of a glide) and a single-page bar.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "tool_bar_fixture.h"

namespace {

class MoveToolViewTest : public ToolBarSession {
protected:
    eng::Node* strip() const { return bar->getUINode()->getChildByName("tool"); }
    eng::Node* uiChild(const std::string& name) const { return bar->getUINode()->getChildByName(name); }
    // The page dots' pictures, in order.
    std::vector<std::string> dots() const {
        std::vector<std::string> out;
        eng::Node* dotsNode = uiChild("_pageNode");
        if (!dotsNode) return out;
        for (eng::Node* n : dotsNode->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            out.push_back(s && n->getName() == "__sp" ? s->fileName() : "?");
        }
        return out;
    }
    std::vector<std::string> pageHooks() const {
        std::vector<std::string> out;
        for (const std::string& h : bar->hooks)
            if (h.rfind("page:", 0) == 0) out.push_back(h);
        return out;
    }
    // Boots with the bar and lets its set-up glide end.
    void bootSettled(eng::Size window = {1024, 680}) {
        bar = bootWithBar<TestPagedBar>(window);
        host().advance(0.4f * TestPagedBar::pages + 0.1f);
    }
    // Swipes on the swipe area by dx window pixels, then lets the glide end.
    void swipe(float dx) {
        const eng::Vec2 from = design(bar, {600, 40});
        gesture(from, {{dx / 2, 0}, {dx, 0}});
        host().advance(0.3f);
    }

    TestPagedBar* bar = nullptr;
};

}  // namespace

TEST_F(MoveToolViewTest, SetUpGlidesFromTheLastPageAndDrawsThePageDots) {
    struct Case {
        int pages;
        float seconds;
    } cases[] = {{2, 0.8f}, {3, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        TestPagedBar::pages = c.pages;
        bar = bootWithBar<TestPagedBar>();
        EXPECT_EQ(bar->getDropType(), TOOL_DROP_ON_PULL);
        EXPECT_NEAR(strip()->getPositionX(), (1 - c.pages) * 1024.f + 1024.f / 60.f / c.seconds * (c.pages - 1), 1e-2f)
            << "one frame into the glide from the last page";
        host().advance(c.seconds - 2.f / 60.f);
        EXPECT_LT(strip()->getPositionX(), -1.f);
        frames(1);
        EXPECT_NEAR(strip()->getPositionX(), 0.f, 1e-3f);
        EXPECT_EQ(strip()->getPositionY(), 0.f);
        std::vector<std::string> want(c.pages, "common/page_n.png");
        want[0] = "common/page_c.png";
        EXPECT_EQ(dots(), want);
        EXPECT_TRUE(pageHooks().empty()) << "no page hook for the first page";
        // A row centred on the 1024-wide layout at its bottom, 1.5 dot widths apart (dots 20 x 20).
        eng::Node* first = uiChild("_pageNode")->getChildren()[0];
        EXPECT_NEAR(first->getPositionX(), (1024.f - 30.f * c.pages) / 2 + 15.f, 1e-3f);
        EXPECT_NEAR(first->getPositionY(), 10.f, 1e-3f);
        EXPECT_NEAR(uiChild("_pageNode")->getChildren()[1]->getPositionX() - first->getPositionX(), 30.f, 1e-3f);
    }
    EXPECT_FALSE(host().logged("missing picture"));
}

// Swipes on 1024 and 1120 pixel wide windows (a seventh: 146.3 and exactly 160 pixels).
TEST_F(MoveToolViewTest, SwipePastASeventhOfTheWidthTurnsOnePage) {
    struct Case {
        const char* label;
        eng::Size window;
        int from;
        float dx;
        int to;
    } cases[] = {
        {"146 left glides back", {1024, 680}, 1, -146.f, 1},
        {"147 left turns to the next page", {1024, 680}, 1, -147.f, 2},
        {"147 right turns back", {1024, 680}, 2, 147.f, 1},
        {"146 right glides back", {1024, 680}, 2, 146.f, 2},
        {"exactly a seventh glides back", {1120, 680}, 1, -160.f, 1},
        {"just past a seventh turns", {1120, 680}, 1, -160.5f, 2},
        {"right on the first page glides back", {1024, 680}, 1, 400.f, 1},
        {"left on the last page glides back", {1024, 680}, 3, -400.f, 3},
        {"a long swipe turns one page only", {1024, 680}, 1, -900.f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        bootSettled(c.window);
        if (c.from != 1) {
            bar->setCurrentPage(c.from);
            bar->initPage(false, false);
        }
        bar->hooks.clear();
        const float ui = bar->getUINode()->getScaleX();
        const eng::Vec2 from = design(bar, {600, 40});
        host().press(from);
        frames(1);
        host().moveTo({from.x + c.dx, from.y});
        frames(1);
        EXPECT_NEAR(strip()->getPositionX(), c.dx / ui - (c.from - 1) * 1024.f, 1e-2f) << "the strip follows";
        host().release({from.x + c.dx, from.y});
        frames(1);
        EXPECT_EQ(bar->getCurrentPage(), c.to);
        host().advance(0.2f);
        EXPECT_NEAR(strip()->getPositionX(), (1 - c.to) * 1024.f, 1e-3f);
        EXPECT_EQ(pageHooks(), c.to == c.from ? std::vector<std::string>{}
                                              : std::vector<std::string>{"page:" + std::to_string(c.to)});
        EXPECT_EQ(dots()[c.to - 1], "common/page_c.png");
        EXPECT_TRUE(bar->calls().size() == pageHooks().size()) << "a swipe is no tap and no drag";
    }
}

TEST_F(MoveToolViewTest, ToolPulledOutOfAFollowingStripGlidesItBack) {
    bootSettled();
    eng::Node* a = strip()->getChildByName("tool1")->getChildByName("a");
    const eng::Vec2 from = host().centreOf(a);
    host().press(from);
    frames(1);
    host().moveTo(from + eng::Vec2(40, 20));
    frames(1);
    EXPECT_NEAR(strip()->getPositionX(), 40.f, 1e-3f) << "sideways: the strip follows the finger";
    host().moveTo(from + eng::Vec2(40, 60));
    frames(1);
    EXPECT_EQ(bar->calls(), std::vector<std::string>{"began:a"});
    frames(6);
    EXPECT_GT(strip()->getPositionX(), 1.f);
    host().moveTo(from + eng::Vec2(200, 100));
    frames(6);
    EXPECT_NEAR(strip()->getPositionX(), 0.f, 1e-3f) << "back on its page 0.2 s later; the drag moves the copy only";
    host().release(from + eng::Vec2(200, 100));
    frames(1);
    EXPECT_EQ(bar->calls(), (std::vector<std::string>{"began:a", "ended"}));
    EXPECT_GE(bar->count("moved"), 1);
    EXPECT_EQ(bar->getCurrentPage(), 1);

    // A tap on a tool of the page is a click, and glides the strip (already home) to its page.
    host().advance(0.5f);
    gesture(host().centreOf(a), {});
    EXPECT_EQ(bar->calls().back(), "click:a");
}

TEST_F(MoveToolViewTest, PageHookRunsOncePerChange) {
    bootSettled();
    bar->setCurrentPage(3);
    EXPECT_EQ(strip()->getPositionX(), 0.f) << "the strip waits for initPage";
    bar->initPage(true, true);
    bar->initPage(true, true);
    EXPECT_EQ(pageHooks(), std::vector<std::string>{"page:3"});
    EXPECT_EQ(bar->getLastPage(), 3);
    host().advance(0.2f);
    EXPECT_NEAR(strip()->getPositionX(), -2048.f, 1e-3f);
    swipe(300.f);
    EXPECT_EQ(pageHooks(), (std::vector<std::string>{"page:3", "page:2"}));
}

TEST_F(MoveToolViewTest, ArrowFoldsAndUnfoldsTheStrip) {
    bootSettled();
    eng::Node* up = uiChild("up");
    const double t = now();
    gesture(host().centreOf(up), {});
    EXPECT_EQ(bar->calls(), std::vector<std::string>{"click:up"}) << "the tap reaches the click hook first";
    EXPECT_EQ(playedSince("click_btn.mp3", t), 1);
    EXPECT_FALSE(bar->getToolEnable());
    host().advance(0.2f);
    EXPECT_NEAR(std::fmod(up->getRotation(), 360.f), 0.f, 1e-3f) << "the arrow turned to 0 degrees";
    host().advance(0.8f);
    EXPECT_NEAR(strip()->getPositionY(), -300.f, 1e-3f);
    EXPECT_NEAR(strip()->getPositionX(), 0.f, 1e-3f);

    // A touch that starts on the arrow unfolds on release wherever the finger lifts, without a
    // page change and without the strip following.
    gesture(host().centreOf(up), {{-300, 0}});
    EXPECT_TRUE(bar->getToolEnable());
    EXPECT_EQ(bar->getCurrentPage(), 1);
    host().advance(1.f);
    EXPECT_NEAR(strip()->getPositionY(), 0.f, 1e-3f);
    EXPECT_NEAR(up->getRotation(), 180.f, 1e-3f);
    EXPECT_NEAR(strip()->getPositionX(), 0.f, 1e-3f);

    // Unchanged and not forced: nothing. Forced: the move runs again.
    bar->setToolEnable(true, false);
    EXPECT_EQ(strip()->getNumberOfRunningActions(), 0u);
    bar->setToolEnable(true, true);
    EXPECT_EQ(strip()->getNumberOfRunningActions(), 1u);
}

TEST_F(MoveToolViewTest, FoldingInTheMiddleOfAPageGlideStopsItWhereItIs) {
    bootSettled();
    const eng::Vec2 from = design(bar, {600, 40});
    gesture(from, {{-100, 0}, {-300, 0}});
    ASSERT_EQ(bar->getCurrentPage(), 2);
    frames(6);
    const float x = strip()->getPositionX();
    EXPECT_GT(x, -1024.f + 1.f);
    EXPECT_LT(x, -300.f);
    bar->setToolEnable(false, true);  // as the dress-up bar does when a category is chosen
    host().advance(0.5f);
    EXPECT_NEAR(strip()->getPositionX(), x, 1e-3f);
    EXPECT_NEAR(strip()->getPositionY(), -150.f, 1e-3f);
    host().advance(0.5f);
    EXPECT_NEAR(strip()->getPositionX(), x, 1e-3f);
    EXPECT_NEAR(strip()->getPositionY(), -300.f, 1e-3f);
}

TEST_F(MoveToolViewTest, SinglePageBarNeitherPagesNorFollows) {
    TestPagedBar::pages = 0;
    bar = bootWithBar<TestPagedBar>();
    EXPECT_EQ(strip()->getPosition(), eng::Vec2(0, 0)) << "placed at once";
    EXPECT_TRUE(dots().empty());
    const eng::Vec2 from = design(bar, {600, 40});
    host().press(from);
    frames(1);
    host().moveTo(from + eng::Vec2(-400, 0));
    frames(1);
    EXPECT_EQ(strip()->getPositionX(), 0.f);
    host().release(from + eng::Vec2(-400, 0));
    host().advance(0.5f);
    EXPECT_EQ(strip()->getPositionX(), 0.f);
    EXPECT_EQ(bar->getCurrentPage(), 1);
    bar->setCurrentPage(2);
    bar->initPage(true, true);
    EXPECT_TRUE(pageHooks().empty()) << "no page hook with paging off";
    bar->setCurrentPage(1);

    eng::Node* a = strip()->getChildByName("tool1")->getChildByName("a");
    gesture(host().centreOf(a), {{0, 60}, {0, 120}});
    EXPECT_EQ(bar->calls(), (std::vector<std::string>{"began:a", "ended"}));
}
