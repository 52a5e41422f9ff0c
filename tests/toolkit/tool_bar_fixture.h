// Fixtures of the tool bars' tests: a screen view holding a tool bar, bars that record their hooks,
// and a session that boots the game (consent given, the logo kept up) on a chosen window.
//
// The bars load the fixture layouts of tests/toolkit/fixtures/tool_bar/ (bar.csb: two boxes drawn
// over each other, lids, an ad-locked tool "beijing_ui1", "qingchu" and "btn_ok"; paged_bar.csb:
// three pages, "bg" and "up"), placed at the bottom left and fitted to 1024 x 680.
//
//   screen (MainLayer's current view; records the events it is sent)
//    └─ bar (the bar under test; records its hooks as "began:<click node>", "moved", "ended",
//            "click:<click node>" and, for a paged bar, "page:<current page>")
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/scripted_java_side.h"
#include "shell/core/main_layer.h"
#include "shell/core/reader_manager.h"
#include "tests/support/game_session.h"
#include "toolkit/move_tool_view.h"
#include "toolkit/tool_view.h"

// The screen a bar sits on.
class BarScreen : public BaseView {
public:
    void callback(const std::string& event) override { events.push_back(event); }
    std::vector<std::string> events;
};

// A bar that records its hooks. A drag hook accepts (starting a drag of the click node) while
// `accept` holds; the click hook opens or closes a box when the tapped node is a lid.
template <class Bar>
class Recording : public Bar {
public:
    bool onToolDropBegan(eng::Touch* touch) override {
        hooks.push_back("began:" + clickName());
        if (!accept) return false;
        this->setDropNode(this->getClickNode());
        this->onDropBegin(touch, "", false, 0.f, 1.f, false);
        return true;
    }
    void onToolDropMoved(eng::Touch* touch) override {
        hooks.push_back("moved");
        this->onDropMove(touch);
    }
    void onToolDropEnded(eng::Touch* touch) override {
        hooks.push_back("ended");
        this->onDropEnd(touch);
    }
    void onToolClick(eng::Touch*) override {
        hooks.push_back("click:" + clickName());
        const std::string name = clickName();
        if (name.size() > 3 && (name.substr(name.size() - 3) == "kai" || name.substr(name.size() - 4) == "guan"))
            this->onDecodeHeZiState(this->getClickNode());
    }
    int count(const std::string& hook) const {
        int n = 0;
        for (const std::string& h : hooks) n += h == hook;
        return n;
    }
    // The hooks other than "moved", in order.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const std::string& h : hooks)
            if (h != "moved") out.push_back(h);
        return out;
    }

    bool accept = true;
    std::vector<std::string> hooks;

protected:
    std::string clickName() const { return this->getClickNode() ? this->getClickNode()->getName() : "null"; }
    eng::Node* loadLayout(const char* file) {
        eng::Node* ui = ReaderManager::getNodeFromStudio(file, ALIGN_BOTTOM_LEFT, SCALE_FIT, 1024, 680);
        this->setUINode(ui);
        this->addChild(ui);
        return ui;
    }
};

// The tool bar; with `pull` it takes the drop type of the bars of the game (a drag starts once the
// tool is pulled out) after entering, as the paged bar does.
class TestToolBar : public Recording<ToolView> {
public:
    static inline bool pull = true;
    void onRun() override { loadLayout("tool_bar/bar.csb"); }
    void onEnter() override {
        ToolView::onEnter();
        if (pull) setDropType(TOOL_DROP_ON_PULL);
    }
};

// The paged bar with `pages` pages (0: a single page with paging off, as the makeup bar sets
// itself up).
class TestPagedBar : public Recording<MoveToolView> {
public:
    static inline int pages = 3;
    void onRun() override {
        loadLayout("tool_bar/paged_bar.csb");
        setMaxPage(pages);
        initPage(false, true);
        if (pages == 0) pagingOn = false;
    }
    void decodePage() override { hooks.push_back("page:" + std::to_string(getCurrentPage())); }
};

class ToolBarSession : public GameSession<> {
protected:
    void TearDown() override {
        TestToolBar::pull = true;
        TestPagedBar::pages = 3;
        GameSession<>::TearDown();
    }
    // Boots the game on `window` (pixels) with consent given and the logo kept up, then shows a
    // screen with a bar of type Bar; answers the bar.
    template <class Bar>
    Bar* bootWithBar(eng::Size window = {1024, 680}) {
        closeHost();
        storeConsent();
        answers().splashCloseDelay = std::nullopt;
        EXPECT_TRUE(bootHost(window));
        eng::Files::get().addAssetRoot(std::string(HC_TEST_DATA_DIR) + "/fixtures");
        frames(1);
        screen = BaseView::createView<BarScreen>();
        MainLayer::getInstance()->addUINode(screen);
        Bar* bar = BaseView::createView<Bar>();
        screen->addChild(bar);
        frames(1);
        return bar;
    }
    // The window point of a point of a node's own space (its content's corner is (0, 0)).
    static eng::Vec2 at(const eng::Node* node, eng::Vec2 local) { return node->toWorld(local); }
    // The window point of a design point of the bar's layout.
    static eng::Vec2 design(const ToolView* bar, eng::Vec2 p) { return bar->getUINode()->toWorld(p); }

    // Press at `from`, one move a frame to each of `path` (offsets from `from`), release at the
    // last place, one frame.
    void gesture(eng::Vec2 from, const std::vector<eng::Vec2>& path) {
        host().press(from);
        frames(1);
        eng::Vec2 last = from;
        for (eng::Vec2 d : path) {
            last = {from.x + d.x, from.y + d.y};
            host().moveTo(last);
            frames(1);
        }
        host().release(last);
        frames(1);
    }

    BarScreen* screen = nullptr;
};
