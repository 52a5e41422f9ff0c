// The slide guide: a finger tracing its checkpoints in tag order lights them one by one and, on
// lifting with all lit, sends the completion event once and fades the guide away; any other end
// resets it. The caller-driven form completes on the first call after the last checkpoint.
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "toolkit/game_helper.h"
#include "toolkit/hua_dong.h"
#include "toolkit_session.h"

namespace {

// The view a guide reports to: it records every event it is sent.
class GuideParent : public BaseView {
public:
    void callback(const std::string& event) override { events.push_back(event); }
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }
    std::vector<std::string> events;
};

constexpr const char* kPass = "game_huadong_ing";

class HuaDongTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        if (HasFatalFailure()) return;
        eng::Files::get().addAssetRoot(std::string(HC_TEST_DATA_DIR) + "/fixtures");
        view = showView<GuideParent>();
        frames(1);
    }

    // A guide on the test layout `file`, standing at (512, 340) of the view, scale `scale`,
    // event "kaimen".
    HuaDong* fixtureGuide(const std::string& file, float scale = 1.f) {
        HuaDong* guide = HuaDong::create();
        guide->initWithLayout(file);
        view->addChild(guide);
        guide->setShuoMing("kaimen");
        guide->setPosition(512, 340);
        guide->setScale(scale);
        return guide;
    }
    HuaDong* squareGuide(float scale = 1.f) { return fixtureGuide("toolkit_test/guide_square.csb", scale); }

    static eng::Node* checkpoint(HuaDong* guide, int tag) { return guide->getCheckpoints()->getChildByTag(tag); }
    // Window point of a checkpoint.
    static eng::Vec2 at(HuaDong* guide, int tag) { return worldOf(checkpoint(guide, tag)); }

    // Presses away from every checkpoint, moves over the checkpoints of `tags` in order (one
    // frame each) and, with `lift`, releases there.
    void trace(HuaDong* guide, const std::vector<int>& tags, bool lift = true) {
        const eng::Vec2 away{60, 60};
        host().press(away);
        frames(1);
        eng::Vec2 last = away;
        for (int tag : tags) {
            last = at(guide, tag);
            host().moveTo(last);
            frames(1);
        }
        if (lift) {
            host().release(last);
            frames(1);
        }
    }
    // The guide is still a child of the view.
    bool present(HuaDong* guide) const {
        for (eng::Node* n : view->getChildren())
            if (n == guide) return true;
        return false;
    }

    GuideParent* view = nullptr;
};

TEST_F(HuaDongTest, FactoryLaysTheArrowOverTheTargetWithItsSkewsAndScale) {
    // target under a holder at (100, 50) scaled 2: its screen point is (100 + 2 x 150, 50 + 2 x 100).
    eng::Node* holder = eng::Node::create();
    holder->setPosition(100, 50);
    holder->setScale(2.f);
    view->addChild(holder);
    eng::Node* target = eng::Node::create();
    target->setPosition(150, 100);
    target->setRotationSkewX(10.f);
    target->setRotationSkewY(20.f);
    target->setScale(0.5f, 0.8f);
    holder->addChild(target);
    eng::Node* parent = eng::Node::create();
    parent->setPosition(40, 30);
    view->addChild(parent);

    HuaDong* guide = GameHelper::getInstance()->createJianTouWithTag(1, parent, target, 0.7f, "kaimen");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getParent(), parent);
    EXPECT_EQ(guide->getName(), "jiantou_line");
    EXPECT_EQ(guide->getShuoMing(), "kaimen");
    EXPECT_NEAR_VEC(guide->getPosition(), 400.f - 40.f, 250.f - 30.f);
    EXPECT_FLOAT_EQ(guide->getRotationSkewX(), 10.f);
    EXPECT_FLOAT_EQ(guide->getRotationSkewY(), 20.f);
    EXPECT_FLOAT_EQ(guide->getScaleX(), 0.5f * 0.7f);
    EXPECT_FLOAT_EQ(guide->getScaleY(), 0.8f * 0.7f);
    EXPECT_EQ(GameHelper::getInstance()->createJianTouWithTag(1, parent, nullptr, 1.f, "x"), nullptr);

    // The shipped line arrow: checkpoints 1 to 4, "bg" fading in over 0.5 s, 1 pulsing, the rest dim.
    eng::Node* bg = guide->getCheckpoints();
    ASSERT_NE(bg, nullptr);
    for (int tag = 1; tag <= 4; ++tag) EXPECT_NE(bg->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(bg->getOpacity(), 0);
    EXPECT_EQ(guide->getNextTag(), 1);
    seconds(0.5);
    EXPECT_EQ(bg->getOpacity(), 255);
    EXPECT_EQ(bg->getChildByTag(2)->getOpacity(), 1);
    EXPECT_NEAR(bg->getChildByTag(1)->getOpacity(), 134, 2);  // rising from 1 to 200 over 0.75 s
    seconds(0.25);
    EXPECT_NEAR(bg->getChildByTag(1)->getOpacity(), 200, 2);
    seconds(0.75);
    EXPECT_NEAR(bg->getChildByTag(1)->getOpacity(), 80, 2);
}

TEST_F(HuaDongTest, CheckpointOrdersCompleteOrReset) {
    struct Case {
        const char* name;
        std::vector<int> tags;  // checkpoints the finger crosses, in order, before lifting
        int passed;             // "game_huadong_ing" events
        bool completes;
    } cases[] = {
        {"in order", {1, 2, 3, 4}, 4, true},
        {"3 while 2 is awaited is ignored", {1, 3, 2, 3, 4}, 4, true},
        {"back and forth over passed ones", {1, 2, 1, 2, 3, 4}, 4, true},
        {"lifted after two of four", {1, 2}, 2, false},
        {"starting anywhere but 1", {2, 3, 4}, 0, false},
        {"last one missing", {1, 2, 3}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->events.clear();
        HuaDong* guide = squareGuide();
        seconds(0.5);
        const double t = now();
        trace(guide, c.tags);
        EXPECT_EQ(view->count(kPass), c.passed);
        EXPECT_EQ(playedSince("jindutiao_add.mp3", t), c.passed);
        if (c.completes) {
            EXPECT_EQ(view->count("kaimen"), 1);
            EXPECT_EQ(view->events.back(), "kaimen");
            seconds(0.5);
            EXPECT_FALSE(present(guide));
        } else {
            EXPECT_EQ(view->count("kaimen"), 0);
            EXPECT_EQ(guide->getNextTag(), 1);
            seconds(0.75);
            for (int tag = 2; tag <= 4; ++tag) EXPECT_EQ(checkpoint(guide, tag)->getOpacity(), 1) << tag;
            EXPECT_NEAR(checkpoint(guide, 1)->getOpacity(), 200, 2);  // pulsing again
            ASSERT_TRUE(present(guide));
            guide->removeAndClean(true);
        }
    }
}

TEST_F(HuaDongTest, PassedCheckpointLightsAtOnceAndTheNextDoesNotPulse) {
    HuaDong* guide = squareGuide();
    seconds(0.5);
    trace(guide, {1}, false);
    EXPECT_EQ(checkpoint(guide, 1)->getOpacity(), 255);
    EXPECT_EQ(guide->getNextTag(), 2);
    seconds(1.0);
    EXPECT_EQ(checkpoint(guide, 1)->getOpacity(), 255);
    EXPECT_EQ(checkpoint(guide, 2)->getOpacity(), 1);
    host().release(at(guide, 1));
    frames(1);
}

TEST_F(HuaDongTest, ACheckpointIsPassedStrictlyWithinFiftyUnitsOfBg) {
    // Guide scale 0.5: 50 units of "bg" are 25 window pixels.
    struct Case {
        float units;
        bool passes;
    } cases[] = {{0.f, true}, {49.5f, true}, {50.5f, false}, {70.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        view->events.clear();
        HuaDong* guide = squareGuide(0.5f);
        seconds(0.5);
        host().press({60, 60});
        frames(1);
        host().moveTo(at(guide, 1) + eng::Vec2(c.units * 0.5f, 0.f));
        frames(1);
        EXPECT_EQ(view->count(kPass), c.passes ? 1 : 0);
        host().release({60, 60});
        frames(1);
        guide->removeAndClean(true);
    }
}

TEST_F(HuaDongTest, ASecondTouchEndDuringTheFadeSendsNothingMore) {
    HuaDong* guide = squareGuide();
    seconds(0.5);
    trace(guide, {1, 2, 3, 4});
    ASSERT_EQ(view->count("kaimen"), 1);
    EXPECT_TRUE(guide->isCompleted());
    // Quick second taps while the guide fades: it still claims them, but sends nothing.
    host().tap({300, 300});
    frames(5);
    host().tap(at(guide, 1));
    EXPECT_EQ(view->count("kaimen"), 1);
    EXPECT_EQ(view->events.size(), 5u);
    // Nor does the caller-driven form, after the finger completed the guide.
    EXPECT_FALSE(guide->touchMove(at(guide, 4)));
    EXPECT_EQ(view->count("kaimen"), 1);
    EXPECT_TRUE(waitFor([&] { return !present(guide); }, 0.5f));
}

TEST_F(HuaDongTest, EmptyGuideCompletesOnTheFirstTouchEnd) {
    HuaDong* guide = fixtureGuide("toolkit_test/guide_empty.csb");
    frames(1);
    host().tap({700, 500});
    EXPECT_EQ(view->events, std::vector<std::string>{"kaimen"});
    seconds(0.5);
    EXPECT_FALSE(present(guide));

    // Caller-driven: the first call completes it.
    view->events.clear();
    guide = fixtureGuide("toolkit_test/guide_empty.csb");
    EXPECT_TRUE(guide->touchMove(eng::Vec2(10, 10)));
    EXPECT_FALSE(guide->touchMove(eng::Vec2(10, 10)));
    EXPECT_EQ(view->events, std::vector<std::string>{"kaimen"});
}

TEST_F(HuaDongTest, CallerDrivenGuideAnswersTrueOnceAndNeverResets) {
    HuaDong* guide = squareGuide();
    guide->setShuoMing("");  // the fruit cut's guide: an empty completion event
    seconds(0.5);
    EXPECT_FALSE(guide->touchMove(at(guide, 2)));  // 2 before 1: ignored
    EXPECT_FALSE(guide->touchMove(at(guide, 1)));
    EXPECT_FALSE(guide->touchMove(eng::Vec2(60, 60)));  // wandering off resets nothing
    EXPECT_EQ(guide->getNextTag(), 2);
    EXPECT_FALSE(guide->touchMove(at(guide, 2)));
    EXPECT_FALSE(guide->touchMove(at(guide, 3)));
    EXPECT_FALSE(guide->touchMove(at(guide, 4)));  // lights the last one
    EXPECT_EQ(view->count(kPass), 4);
    EXPECT_EQ(view->count(""), 0);
    EXPECT_TRUE(guide->touchMove(at(guide, 4)));   // the next call completes
    EXPECT_FALSE(guide->touchMove(at(guide, 4)));  // and only once
    EXPECT_EQ(view->count(""), 1);
    seconds(0.25);
    EXPECT_NEAR(guide->getOpacity(), 127, 2);  // fading out with its "bg"
    EXPECT_NEAR(guide->getCheckpoints()->getOpacity(), 127, 2);
    seconds(0.25);
    EXPECT_FALSE(present(guide));
}

TEST_F(HuaDongTest, RemoveAndCleanStopsTracingButTouchEndsStillReset) {
    HuaDong* guide = squareGuide();
    seconds(0.5);
    trace(guide, {1, 2}, false);
    guide->removeAndClean(false);
    host().moveTo(at(guide, 3));
    frames(1);
    EXPECT_EQ(view->count(kPass), 2);
    EXPECT_FALSE(guide->isTracing());
    host().release(at(guide, 3));
    frames(1);
    EXPECT_EQ(guide->getNextTag(), 1);  // reset by the touch end
    seconds(0.3);
    EXPECT_EQ(guide->getCheckpoints()->getOpacity(), 0);
    EXPECT_TRUE(present(guide));

    guide->removeAndClean(true);
    EXPECT_FALSE(present(guide));
}

}  // namespace
