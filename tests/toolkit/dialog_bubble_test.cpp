// The dialogue bubble of the six later mini-games in its three forms, on the shipped bubble
// layouts, driven by touches and time: opening a numbered dialogue in the current language, the
// typing and its skip button, the closing rule at the start of the scene's touch handling, the
// follow-up 0.5 s after a close, and the short remarks that close by themselves.
//
// The fixture scene view stands in for the scenes (which come later): it loads a scene's UI
// layout as the scenes do (bottom centre, fit), hides its bubbles, runs the closing rule first in
// onTouchBegan and claims and counts every touch the rule leaves to it, and records the
// follow-ups and the events it is sent.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"
#include "toolkit/dialog_bubble.h"
#include "toolkit/dui_hua_help.h"
#include "toolkit/drop_view.h"
#include "toolkit_session.h"

namespace {

class BubbleScene : public DropView {
public:
    BubbleScene(DialogBubble::Form form, const std::string& prefix) : bubble(form, prefix) {}

    static BubbleScene* make(DialogBubble::Form form, const char* layout, const std::string& prefix = "") {
        auto* view = new BubbleScene(form, prefix);
        view->init();
        view->autorelease();
        eng::Node* ui = ReaderManager::getNodeFromStudio(layout, ALIGN_BOTTOM_CENTER, SCALE_FIT, 1024, 680);
        view->setUINode(ui);
        view->addChild(ui);
        view->bubble.hideAll(ui);
        view->bubble.setDialogFreeFlag(&view->isDialogFree);
        view->bubble.setClosedStep([view](eng::Node* text) {
            view->followUps.push_back({text->getTag(), eng::Engine::instance().time()});
        });
        return view;
    }

    bool onTouchBegan(eng::Touch* touch) override {
        if (bubble.closeOnTouch(getUINode(), touch->getLocation())) return true;
        ++sceneTouches;
        return true;
    }
    void callback(const std::string& event) override { events.push_back(event); }
    void showDialog(int n) { bubble.showDialog(getUINode(), n); }
    eng::Node* ui(const char* name) const { return getUINode()->getChildByName(name); }

    DialogBubble bubble;
    bool isDialogFree = true;
    int sceneTouches = 0;
    std::vector<std::pair<int, double>> followUps;  // (dialogue number, time)
    std::vector<std::string> events;
};

class DialogBubbleTest : public ToolkitSession {
protected:
    BubbleScene* show(DialogBubble::Form form, const char* layout, const std::string& prefix = "") {
        BubbleScene* view = BubbleScene::make(form, layout, prefix);
        MainLayer::getInstance()->addUINode(view);
        frames(1);
        return view;
    }
    static eng::Text* text(eng::Node* bubble, int tag) { return dynamic_cast<eng::Text*>(bubble->getChildByTag(tag)); }
    static std::string info(const std::string& id) { return LanguageManager::getInstance()->getInfo(id); }
    static eng::Node* skipOn(eng::Node* holder) { return holder->getChildByName(DuiHuaHelp::kSkipName); }
    // Where the skip button stands once it has grown to scale 1 (its centre, window pixels).
    static eng::Vec2 skipCentreGrown(eng::Node* skip) {
        const eng::Size s = skip->getContentSize();
        const eng::Vec2 a = skip->getAnchorPoint();
        return skip->getParent()->toWorld(skip->getPosition() +
                                          eng::Vec2((0.5f - a.x) * s.width, (0.5f - a.y) * s.height));
    }
    static int played(const std::string& file) { return playedSince(file, 0); }
};

// Single form (hair, saddle making, show stage): the skip button decides while the text types.
TEST_F(DialogBubbleTest, WhileTypingOnlyTheGrownSkipButtonClosesAndStopsTheTyping) {
    BubbleScene* view = show(DialogBubble::Form::Single, "qx_csb/4.csb", "4_");
    eng::Node* dhk1 = view->ui("dhk1");
    ASSERT_NE(dhk1, nullptr);
    EXPECT_FALSE(dhk1->isVisible());
    const std::string full = info("4_1");
    ASSERT_GT(full.size(), 20u);

    const int opens = played(DialogBubble::kOpenSound);
    view->showDialog(1);
    eng::Text* line = text(dhk1, 1);
    EXPECT_TRUE(dhk1->isVisible());
    EXPECT_FLOAT_EQ(dhk1->getScale(), 0.f);  // pops in from 0
    EXPECT_EQ(played(DialogBubble::kOpenSound), opens + 1);
    EXPECT_EQ(line->getOpacity(), 254);
    EXPECT_EQ(line->getString(), "");
    eng::Node* skip = skipOn(view->getUINode());  // beside "dhk1", on its parent
    ASSERT_NE(skip, nullptr);
    EXPECT_FLOAT_EQ(skip->getScale(), 0.f);

    // In its first 0.5 s the skip button is at scale 0: a tap where it will stand is the scene's.
    seconds(0.3);
    EXPECT_NEAR(dhk1->getScale(), 1.f, 0.1f);
    host().tap(skipCentreGrown(skip));
    EXPECT_EQ(view->sceneTouches, 1);
    // A tap beside the bubble while typing is the scene's too.
    host().tap({900, 100});
    EXPECT_EQ(view->sceneTouches, 2);
    EXPECT_EQ(line->getOpacity(), 254);

    seconds(0.8);  // the skip button has grown
    const std::string before = line->getString();
    ASSERT_FALSE(before.empty());
    ASSERT_LT(before.size(), full.size());
    const int closes = played(DialogBubble::kCloseSound);
    host().tap(eng::Host::centreOf(skip));
    const double closedAt = now();
    EXPECT_EQ(view->sceneTouches, 2);  // taken by the rule
    EXPECT_EQ(played(DialogBubble::kCloseSound), closes + 1);
    EXPECT_EQ(line->getOpacity(), 254);
    EXPECT_EQ(skip->getOpacity(), 254);
    EXPECT_EQ(scene()->getActionByTag(DuiHuaHelp::kActionTag), nullptr);  // typing stopped

    // A second tap right after the close neither closes again nor runs the follow-up again.
    host().tap(eng::Host::centreOf(skip));
    host().tap({900, 100});
    EXPECT_EQ(view->sceneTouches, 4);
    EXPECT_EQ(played(DialogBubble::kCloseSound), closes + 1);

    seconds(0.6);
    ASSERT_EQ(view->followUps.size(), 1u);
    EXPECT_EQ(view->followUps[0].first, 1);
    EXPECT_NEAR(view->followUps[0].second - closedAt, 0.5, 1.5 / 60);
    EXPECT_FLOAT_EQ(dhk1->getScale(), 0.f);  // shrunk, still "visible"
    EXPECT_TRUE(dhk1->isVisible());
    EXPECT_FLOAT_EQ(skip->getScale(), 0.f);
    seconds(3.0);
    EXPECT_LE(line->getString().size(), before.size() + 4);  // stayed as far as it was typed
    EXPECT_LT(line->getString().size(), full.size());
    EXPECT_EQ(view->followUps.size(), 1u);
    EXPECT_TRUE(view->events.empty());  // the text never completed
}

TEST_F(DialogBubbleTest, OnceTypedOutAnyTouchClosesItAndTheFollowUpComesHalfASecondLater) {
    BubbleScene* view = show(DialogBubble::Form::Single, "qx_csb/6.csb", "6_");
    eng::Node* dhk1 = view->ui("dhk1");
    view->showDialog(1);
    eng::Text* line = text(dhk1, 1);
    ASSERT_TRUE(waitFor([&] { return line->getOpacity() == 255; }, 6.f));
    EXPECT_EQ(line->getString(), info("6_1"));
    EXPECT_EQ(view->events, std::vector<std::string>{DuiHuaHelp::kOverEvent});

    host().tap({20, 20});  // far from the bubble and its skip button
    const double closedAt = now();
    EXPECT_EQ(view->sceneTouches, 0);
    EXPECT_EQ(line->getOpacity(), 254);
    seconds(0.4);
    EXPECT_TRUE(view->followUps.empty());
    seconds(0.2);
    ASSERT_EQ(view->followUps.size(), 1u);
    EXPECT_NEAR(view->followUps[0].second - closedAt, 0.5, 1.5 / 60);
    host().tap({20, 20});
    EXPECT_EQ(view->sceneTouches, 1);
}

TEST_F(DialogBubbleTest, UnknownNumbersOnlyHideTextsAndAnEmptyTextCountsAsTypedOutAtOnce) {
    BubbleScene* view = show(DialogBubble::Form::Single, "qx_csb/7.csb", "7_");
    eng::Node* dhk1 = view->ui("dhk1");
    view->showDialog(1);
    eng::Text* line = text(dhk1, 1);
    ASSERT_TRUE(waitFor([&] { return line->getOpacity() == 255; }, 6.f));
    const int opens = played(DialogBubble::kOpenSound);
    view->showDialog(9);  // no text carries 9
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(dhk1->isVisible());
    EXPECT_EQ(played(DialogBubble::kOpenSound), opens);
    EXPECT_EQ(scene()->getActionByTag(DuiHuaHelp::kActionTag), nullptr);
    host().tap({20, 20});  // no visible text: nothing to close
    EXPECT_EQ(view->sceneTouches, 1);

    // A text whose id has no entry ("7_8") opens empty and is typed out after two ticks.
    line->setTag(8);
    ASSERT_EQ(info("7_8"), "");
    view->showDialog(8);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->getString(), "");
    frames(9);  // 2/15 s and a frame
    EXPECT_EQ(line->getOpacity(), 255);
    host().tap({20, 20});
    EXPECT_EQ(view->sceneTouches, 1);
    seconds(0.6);
    ASSERT_EQ(view->followUps.size(), 1u);
    EXPECT_EQ(view->followUps[0].first, 8);
}

// Double form (makeup, dress-up): a remark shows its whole text at once, hides the typed
// bubble's texts, keeps isDialogFree false for 1.5 s and closes by itself without a follow-up.
TEST_F(DialogBubbleTest, ShortRemarksCloseByThemselvesAndToggleTheDialogueFreeFlag) {
    BubbleScene* view = show(DialogBubble::Form::Double, "qx_csb/5.csb", "5_");
    eng::Node* dhk1 = view->ui("dhk1");
    eng::Node* dhk2 = view->ui("dhk2");
    ASSERT_TRUE(dhk1 && dhk2);
    EXPECT_FALSE(dhk1->isVisible());
    EXPECT_FALSE(dhk2->isVisible());

    view->showDialog(1);  // the typed dialogue: only "dhk1" opens
    EXPECT_TRUE(dhk1->isVisible());
    EXPECT_FALSE(dhk2->isVisible());
    EXPECT_TRUE(view->isDialogFree);
    eng::Text* first = text(dhk1, 1);
    ASSERT_TRUE(waitFor([&] { return first->getOpacity() == 255; }, 6.f));
    host().tap({20, 20});
    seconds(0.6);
    ASSERT_EQ(view->followUps.size(), 1u);

    const int opens = played(DialogBubble::kOpenSound), closes = played(DialogBubble::kCloseSound);
    view->showDialog(3);
    const double openedAt = now();
    eng::Text* remark = text(dhk2, 3);
    EXPECT_FALSE(view->isDialogFree);
    EXPECT_TRUE(dhk2->isVisible());
    EXPECT_FALSE(first->isVisible());  // the typed bubble's texts are hidden as well
    EXPECT_FALSE(text(dhk2, 2)->isVisible());
    EXPECT_FALSE(text(dhk2, 4)->isVisible());
    EXPECT_TRUE(remark->isVisible());
    EXPECT_EQ(remark->getString(), info("5_3"));  // whole, not typed
    EXPECT_EQ(remark->getOpacity(), 255);
    EXPECT_EQ(played(DialogBubble::kOpenSound), opens + 1);
    EXPECT_EQ(scene()->getActionByTag(DuiHuaHelp::kActionTag), nullptr);
    EXPECT_EQ(skipOn(view->getUINode())->getOpacity(), 254);  // no new skip button
    // A touch is not taken by the rule: remarks are not closed by touches.
    host().tap(eng::Host::centreOf(dhk2));
    EXPECT_EQ(view->sceneTouches, 1);

    ASSERT_TRUE(waitFor([&] { return played(DialogBubble::kCloseSound) > closes; }, 2.f));
    EXPECT_NEAR(now() - openedAt, 1.0, 1.5 / 60);
    EXPECT_FALSE(view->isDialogFree);
    ASSERT_TRUE(waitFor([&] { return view->isDialogFree; }, 1.f));
    EXPECT_NEAR(now() - openedAt, 1.5, 1.5 / 60);
    EXPECT_FLOAT_EQ(dhk2->getScale(), 0.f);
    EXPECT_EQ(view->followUps.size(), 1u);  // no follow-up for a remark

    // A remark opened while another is up gets its own full second and a half.
    view->showDialog(2);
    seconds(0.5);
    const int closesBefore = played(DialogBubble::kCloseSound);
    view->showDialog(4);
    const double againAt = now();
    EXPECT_FALSE(text(dhk2, 2)->isVisible());
    ASSERT_TRUE(waitFor([&] { return played(DialogBubble::kCloseSound) > closesBefore; }, 2.f));
    EXPECT_NEAR(now() - againAt, 1.0, 1.5 / 60);
    ASSERT_TRUE(waitFor([&] { return view->isDialogFree; }, 1.f));
    EXPECT_NEAR(now() - againAt, 1.5, 1.5 / 60);
}

// Grouped form (feeding): a text tagged n opens with its whole group; other groups keep their
// state; the key is the tag of "dhk_root" and the text's tag.
TEST_F(DialogBubbleTest, GroupedTextsOpenWithTheirGroupAndOtherGroupsKeepTheirState) {
    BubbleScene* view = show(DialogBubble::Form::Grouped, "qx_csb/3_weishi.csb");
    eng::Node* root = view->ui("dhk_root");
    ASSERT_NE(root, nullptr);
    eng::Node* cake = root->getChildByName("dhk1");
    eng::Node* feed = root->getChildByName("dhk2");
    EXPECT_FALSE(cake->isVisible());
    EXPECT_FALSE(feed->isVisible());

    view->showDialog(2);
    EXPECT_TRUE(cake->isVisible());
    EXPECT_FALSE(feed->isVisible());
    ASSERT_NE(skipOn(root), nullptr);  // on "dhk_root", the text's grandparent
    eng::Text* line = text(cake, 2);
    ASSERT_TRUE(waitFor([&] { return line->getOpacity() == 255; }, 6.f));
    EXPECT_EQ(line->getString(), info(std::to_string(root->getTag()) + "_2"));
    EXPECT_NE(line->getString(), "");

    view->showDialog(3);  // the first group stays shown, its text hidden
    EXPECT_TRUE(cake->isVisible());
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(feed->isVisible());
    host().tap({20, 20});  // typing: the scene's
    EXPECT_EQ(view->sceneTouches, 1);
    ASSERT_TRUE(waitFor([&] { return text(feed, 3)->getOpacity() == 255; }, 6.f));
    host().tap({20, 20});
    EXPECT_EQ(view->sceneTouches, 1);
    seconds(0.6);
    ASSERT_EQ(view->followUps.size(), 1u);
    EXPECT_EQ(view->followUps[0].first, 3);
    EXPECT_FLOAT_EQ(feed->getScale(), 0.f);
    EXPECT_FLOAT_EQ(cake->getScale(), 1.f);
}

// Every scene layout of the later games carries its bubble, with texts in every language.
TEST_F(DialogBubbleTest, ShippedLayoutsCarryTheirBubblesAndTexts) {
    struct Row {
        const char* layout;
        const char* container;
        std::vector<int> tags;
        std::string prefix;
    };
    const Row rows[] = {
        {"qx_csb/3_weishi.csb", "dhk_root", {2, 3}, "3_"}, {"qx_csb/4.csb", "dhk1", {1}, "4_"},
        {"qx_csb/5.csb", "dhk1", {1}, "5_"},              {"qx_csb/5.csb", "dhk2", {2, 3, 4}, "5_"},
        {"qx_csb/6.csb", "dhk1", {1}, "6_"},              {"qx_csb/7.csb", "dhk1", {1}, "7_"},
    };
    for (int language = 1; language <= 13; ++language) {
        LanguageManager::getInstance()->setCurrentLanguage(static_cast<LANGUAGE_TYPE>(language));
        for (const Row& row : rows) {
            eng::Node* ui = ReaderManager::getNodeFromStudio(row.layout, ALIGN_BOTTOM_CENTER, SCALE_FIT, 1024, 680);
            eng::Node* container = ui->getChildByName(row.container);
            ASSERT_NE(container, nullptr) << row.layout;
            for (int tag : row.tags) {
                eng::Node* holder = container;
                if (std::string(row.container) == "dhk_root")
                    for (eng::Node* group : container->getChildren())
                        if (group->getChildByTag(tag)) holder = group;
                EXPECT_NE(dynamic_cast<eng::Text*>(holder->getChildByTag(tag)), nullptr) << row.layout << " " << tag;
                EXPECT_NE(info(row.prefix + std::to_string(tag)), "") << "language " << language << " " << tag;
            }
        }
    }
    EXPECT_FALSE(host().logged("missing picture"));
}

}  // namespace
