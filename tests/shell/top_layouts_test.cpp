// The layouts of the title, the map, the screenshot pop-up and the title's store buttons hold
// every node the code looks up by name and tag, with a size to be hit, and the levels and the
// start button stay clear of the top buttons on the design window and on a 2:1 window, so
// that a player (and the scripted play-through) can tap them.
#include <string>
#include <vector>

#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "shell/app/map_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/main_layer.h"
#include "shell_session.h"

namespace {

// The first test loads the layouts directly and looks nodes up by the names and tags the code
// uses; the second goes through the running game and compares points with boxes instead of
// tapping. Both boot first, with consent stored, because the layouts and the singletons need a
// running engine. No test shares state with another beyond this set-up.
class TopLayoutsTest : public ShellSession {
protected:
    void SetUp() override {
        ShellSession::SetUp();
        answers().splashCloseDelay = std::nullopt;
    }
    // The RefPtr holds the loaded tree while the caller keeps it. Children looked up from it are
    // plain pointers, good for as long as that root lives.
    static eng::RefPtr<eng::Node> load(const std::string& name) { return eng::RefPtr<eng::Node>(eng::LayoutReader::load(name)); }
    // A fatal failure in here ends this helper, not the test that called it, so a loop that merely
    // calls it goes on and one run reports all the missing names.
    static void expectSized(eng::Node* n, const std::string& what) {
        ASSERT_NE(n, nullptr) << what;
        EXPECT_GT(n->getContentSize().width, 0.f) << what;
        EXPECT_GT(n->getContentSize().height, 0.f) << what;
    }
};

TEST_F(TopLayoutsTest, EveryNamedNodeIsThere) {
    bootGame(true);
    ASSERT_TRUE(booted);
    auto title = load("qx_csb/kaichang.csb");
    ASSERT_NE(title, nullptr);
    for (const char* name : {"kaishi", "ren1", "ren2", "shan"}) expectSized(title->getChildByName(name), name);
    // The cast gives null for a missing node and for one of another type, so expectSized() catches
    // both.
    auto* bar = dynamic_cast<eng::LoadingBar*>(title->getChildByName("biaoti"));
    expectSized(bar, "biaoti");
    ASSERT_NE(load("qx_csb/kaichang_bj.csb"), nullptr);
    auto finale = load("qx_csb/qiaolin_view.csb");
    ASSERT_NE(finale, nullptr);
    EXPECT_NE(eng::LayoutReader::loadTimeline("qx_csb/qiaolin_view.csb"), nullptr);

    auto map = load("qx_csb/ditu.csb");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(load("qx_csb/ditu_bj.csb"), nullptr);
    eng::Node* shu = map->getChildByName("shu");
    eng::Node* gk = map->getChildByName("gk");
    ASSERT_NE(shu, nullptr);
    ASSERT_NE(gk, nullptr);
    expectSized(shu->getChildByName("ren"), "ren");
    // The seven levels share the name "step" and differ by tag, so the tag is the lookup key and
    // the name is checked separately.
    for (int tag = 1; tag <= 7; ++tag) {
        eng::Node* level = shu->getChildByTag(tag);
        expectSized(level, "shu level " + std::to_string(tag));
        EXPECT_EQ(level->getName(), "step");
        // Plates are counted by name and tag together, because a lookup by tag would return one
        // match and hide a duplicate. Exactly one per level must exist.
        int plates = 0;
        for (eng::Node* c : gk->getChildren())
            if (c->getName() == "step" && c->getTag() == tag) {
                ++plates;
                expectSized(c, "gk plate");
                EXPECT_NE(c->getChildByName("yz"), nullptr);
            }
        EXPECT_EQ(plates, 1) << tag;
    }

    auto shot = load("printscreen/printscreen.csb");
    ASSERT_NE(shot, nullptr);
    for (const char* name : {"png", "core", "email", "photo", "close"}) expectSized(shot->getChildByName(name), name);

    struct Widget {
        const char* layout;
        const char* node;
    };
    for (const Widget& w : {Widget{"moregames/moregames.csb", "moregames"}, Widget{"moregames/moregames_btn.csb", "moregames"},
                            Widget{"kefu/kefu_heng_btn.csb", "kefu"}, Widget{"rateus/rateus_heng.csb", "common"}}) {
        auto root = load(w.layout);
        ASSERT_NE(root, nullptr) << w.layout;
        // Labelled with the layout's path, since two of the entries look for the same node name.
        expectSized(root->getChildByName(w.node), w.layout);
    }
    auto policy = load("yinsizhengce/yinsizhengce_hengping.csb");
    ASSERT_NE(policy, nullptr);
    eng::Node* buttons = policy->getChildByName("yinsizhengce");
    ASSERT_NE(buttons, nullptr);
    for (int language = 1; language <= 13; ++language) expectSized(buttons->getChildByTag(language), "policy button");
}

TEST_F(TopLayoutsTest, LevelsAndTheStartButtonStayClearOfTheTopButtons) {
    for (eng::Size window : {eng::Size{1024, 680}, eng::Size{1360, 680}, eng::Size{1024, 768}}) {
        SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
        // Booting again closes the previous host, so every pointer is fetched anew within the pass
        // and none is carried over from the last window.
        bootGame(true, window);
        ASSERT_TRUE(booted);
        ButtonLayer* b = ButtonLayer::getInstance();
        // Every top button's box on screen, the menu folded out (the widest it gets).
        ScreenManager::getInstance()->changeScene(SCENE_JIUZHI, false);
        // Calls the button's handler directly, then gives the menu 0.5 s to unfold; boxes measured
        // earlier could catch the buttons on their way.
        b->onSetOn(b->getSetOnButton());
        host().advance(0.5f);
        std::vector<eng::Rect> boxes;
        for (eng::Node* n : std::vector<eng::Node*>{b->getSetOnButton(), b->getHomeButton(), b->getMusicOnButton(),
                                                    b->getSaveButton(), b->getCommonButton(), b->getMapButton(),
                                                    b->getNextButton()}) {
            const eng::Size s = n->getContentSize();
            // Both corners go through toWorld(), so the scale and offset of the parents are part
            // of the box. The content size alone is in the node's own units.
            const eng::Vec2 lo = n->toWorld({0, 0}), hi = n->toWorld({s.width, s.height});
            boxes.push_back(eng::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y));
        }
        auto clear = [&](eng::Vec2 p) {
            // A point outside the window counts as not clear, because nobody can tap it: on the
            // 1024 wide window x = 1100 fails even with no button near.
            if (p.x < 0 || p.y < 0 || p.x > window.width || p.y > window.height) return false;
            for (const eng::Rect& r : boxes)
                if (r.containsPoint(p)) return false;
            return true;
        };
        ScreenManager::getInstance()->changeScene(SCENE_MAP, false);
        // The map's entrance has to finish before the levels' centres are read. The boxes are not
        // measured again; those from SCENE_JIUZHI serve for the map and the home scene too.
        host().advance(3.f);
        auto* map = dynamic_cast<MapView*>(MainLayer::getInstance()->getUINode());
        ASSERT_NE(map, nullptr);
        for (const char* group : {"shu", "gk"})
            for (eng::Node* c : map->getUINode()->getChildByName(group)->getChildren()) {
                if (c->getName() == "step") {
                    // Just the centre is tested, so a level whose edge reaches under a button
                    // still passes.
                    EXPECT_TRUE(clear(eng::Host::centreOf(c))) << group << " " << c->getTag();
                }
            }
        ScreenManager::getInstance()->changeScene(SCENE_HOME, false);
        eng::Node* start = MainLayer::getInstance()->getUINode();
        ASSERT_NE(start, nullptr);
        // MainLayer holds the scene's view, and the view's own getUINode() is the loaded layout,
        // hence two steps before "kaishi" can be looked up.
        EXPECT_TRUE(clear(eng::Host::centreOf(static_cast<BaseView*>(start)->getUINode()->getChildByName("kaishi"))));
    }
}

}  // namespace
