// The monologue over a game view: a run of n texts typed one after another, advanced by taps once
// each is typed out, "game_dubai" once after the last, taps while typing swallowed, and no skip
// button left on the game view after the run (or when the game removes the monologue early).
//
//   stage (GameStage on MainLayer: counts the touches it is asked for, records events)
//     DuBaiView (grayLayer, dubai_text)
//     skip_sprite (the typewriter's skip button, while a text types)
// The texts come from tests/toolkit/fixtures/monologue (English: "dubai_1" .. "dubai_3").
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "shell/core/language_manager.h"
#include "toolkit/du_bai_view.h"
#include "toolkit/dui_hua_help.h"
#include "game_stage.h"
#include "toolkit_session.h"

namespace {


class DuBaiTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        if (HasFatalFailure()) return;
        host().config().assetRoots.insert(host().config().assetRoots.begin(),
                                          std::string(HC_TEST_DATA_DIR) + "/fixtures/monologue");
        ASSERT_TRUE(host().restart());
        frames(1);
        ASSERT_EQ(LanguageManager::getInstance()->getInfo("dubai_1"), "Once upon a time");
        stage = showView<GameStage>();
        frames(1);
    }
    void TearDown() override {
        kept.clear();
        ToolkitSession::TearDown();
    }
    DuBaiView* start(int first, int count) {
        auto* view = BaseView::createView<DuBaiView>();
        kept.push_back(view);
        stage->addChild(view);
        view->onRun("dubai_", first, count);
        return view;
    }
    eng::Text* text(DuBaiView* v) const { return dynamic_cast<eng::Text*>(v->getChildByName(DuBaiView::kTextName)); }
    bool typedOut(DuBaiView* v) const { return text(v) && text(v)->getOpacity() == 255; }
    void tapMiddle() { host().tap({512, 340}); }
    // The events of the run (the typewriter's own report to the screen view left out).
    std::vector<std::string> events() const { return stage->events(DuiHuaHelp::kOverEvent); }

    GameStage* stage = nullptr;
    std::vector<eng::RefPtr<eng::Node>> kept;  // views asked about after they removed themselves
};

TEST_F(DuBaiTest, ARunOfThreeTextsSendsGameDubaiOnceAfterTheLast) {
    const double t0 = now();
    DuBaiView* monologue = start(1, 3);
    ASSERT_NE(monologue->getChildByName("grayLayer"), nullptr);
    tapMiddle();  // before the first text: nothing
    EXPECT_EQ(text(monologue), nullptr);
    const std::vector<std::string> texts = {"Once upon a time", "a pony lived here", "The end."};
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        ASSERT_TRUE(waitFor([&] { return text(monologue) != nullptr; }, 1.f));
        EXPECT_NE(stage->getChildByName(DuiHuaHelp::kSkipName), nullptr);
        frames(4);
        ASSERT_FALSE(typedOut(monologue));
        tapMiddle();  // while typing: swallowed, nothing changes
        tapMiddle();
        EXPECT_EQ(monologue->getCurrent(), 1 + static_cast<int>(i));
        EXPECT_FALSE(typedOut(monologue));
        ASSERT_TRUE(waitFor([&] { return typedOut(monologue); }, 3.f));
        EXPECT_EQ(text(monologue)->getString(), texts[i]);
        tapMiddle();
        EXPECT_EQ(monologue->getCurrent(), 2 + static_cast<int>(i));
        EXPECT_EQ(stage->getChildByName(DuiHuaHelp::kSkipName), nullptr);
        EXPECT_TRUE(events().empty());
    }
    EXPECT_EQ(stage->touches, 0);
    EXPECT_EQ(playedSince("Brackenmere/dhk_kai.mp3", t0), 3);
    EXPECT_EQ(playedSince("Brackenmere/dhk_guan.mp3", t0), 1);
    seconds(0.4);
    EXPECT_TRUE(events().empty());  // the parent waits 0.5 s
    seconds(0.15);
    EXPECT_EQ(events(), std::vector<std::string>{"game_dubai"});
    EXPECT_EQ(monologue->getParent(), nullptr);
    seconds(1);
    EXPECT_EQ(events().size(), 1u);
    EXPECT_EQ(stage->getChildByName(DuiHuaHelp::kSkipName), nullptr);
    tapMiddle();
    EXPECT_EQ(stage->touches, 1);  // the game takes taps again
}

TEST_F(DuBaiTest, ShortRunsEndOnTheirFirstTapOrAtOnce) {
    // One text: it ends on the first tap after it is typed out.
    DuBaiView* one = start(2, 1);
    ASSERT_TRUE(waitFor([&] { return typedOut(one); }, 3.f));
    EXPECT_EQ(text(one)->getString(), "a pony lived here");
    tapMiddle();
    seconds(0.55);
    EXPECT_EQ(events(), std::vector<std::string>{"game_dubai"});
    EXPECT_EQ(one->getParent(), nullptr);

    // No text at all: the run ends at once, without a bubble sound.
    stage->received.clear();
    const double t0 = now();
    DuBaiView* none = start(1, 0);
    seconds(0.55);
    EXPECT_EQ(events(), std::vector<std::string>{"game_dubai"});
    EXPECT_EQ(none->getParent(), nullptr);
    EXPECT_EQ(playedSince("Brackenmere/dhk_kai.mp3", t0) + playedSince("Brackenmere/dhk_guan.mp3", t0), 0);

    // A first number at the int limit: the end does not wrap around.
    stage->received.clear();
    DuBaiView* last = start(2147483647, 2);
    EXPECT_EQ(last->getEnd(), 2147483647);
    last->removeFromParent();
}

TEST_F(DuBaiTest, AMonologueRemovedWhileTypingTakesItsSkipButtonWithIt) {
    DuBaiView* monologue = start(1, 3);
    ASSERT_TRUE(waitFor([&] { return text(monologue) != nullptr; }, 1.f));
    ASSERT_NE(stage->getChildByName(DuiHuaHelp::kSkipName), nullptr);
    eng::Engine::instance().runningScene()->stopActionByTag(DuiHuaHelp::kActionTag);  // as the game does first
    monologue->removeFromParent();
    EXPECT_EQ(stage->getChildByName(DuiHuaHelp::kSkipName), nullptr);
    frames(30);
}

}  // namespace
