// A player's session with the treatment's pop-up sub-scenes (bone, ear, hooves) in the headless
// host.
//
// On GameSession's fresh engine, data folder and driver, each test boots the game with consent given (the
// logo stays up: the splash is never answered). The pop-ups are then built directly under a scene
// view, as the treatment tool bar builds them (CarePopupView::open: usual view creation,
// addSUINode with the spin-in), on a ReportSceneView that stands for the treatment scene: it is
// MainLayer's current view, records every event sent to its callback with the time, and counts
// the touches that reach it (none should while a pop-up is open). The tests then speak in
// touches and time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/audio_recorder.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"
#include "games/care/care_popup_view.h"
#include "shell/app/button_layer.h"
#include "shell/core/base_view.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tests/support/game_session.h"

// What the stand-in scene view heard; kept by the fixture so that it outlives the view.
struct SceneLog {
    struct Report {
        std::string event;
        double time;
    };
    int count(const std::string& event) const {
        int n = 0;
        for (const Report& r : reports) n += r.event == event;
        return n;
    }
    std::vector<Report> reports;
    int touches = 0;
};

// Stands for the treatment scene view: records the pop-ups' reports and the touches it gets.
class ReportSceneView : public BaseView {
public:
    void callback(const std::string& event) override {
        if (log) log->reports.push_back({event, eng::Engine::instance().time()});
    }
    using BaseView::callback;
    bool onTouchBegan(eng::Touch*) override {
        if (log) ++log->touches;
        return false;
    }
    SceneLog* log = nullptr;
};

class PopupSession : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        if (!HasFatalFailure()) bootAtLogo();
    }

    static EffectLayer* effects() { return EffectLayer::getInstance(); }

    // The stand-in scene view: MainLayer's current view, made on first use (and again once the
    // layer has been emptied by a scene change).
    ReportSceneView* sceneView() {
        if (!scene_ || MainLayer::getInstance()->getUINode() != scene_) {
            MainLayer::getInstance()->removeAllChildren(true);
            scene_ = BaseView::createView<ReportSceneView>();
            scene_->log = &log;
            MainLayer::getInstance()->addUINode(scene_);
        }
        return scene_;
    }
    // Opens the pop-up on the stand-in scene view as the tool bar does; the frame after is run.
    template <class T>
    T* open() {
        T* popup = CarePopupView::open<T>(sceneView());
        frames(1);
        return popup;
    }

    // The dragged copy on EffectLayer, or null.
    static eng::Sprite* dragged() {
        return dynamic_cast<eng::Sprite*>(effects()->getChildByName("drop_view"));
    }
    static int effectCount(const std::string& name) {
        int n = 0;
        for (eng::Node* c : effects()->childrenInOrder()) n += c->getName() == name;
        return n;
    }
    // Presses on the node and waits until the copy has grown (0.5 s spring plus a frame).
    void grab(const eng::Node* node) {
        press(worldOf(node));
        seconds(0.55);
    }

    // A pop-up that closes on a timer while the finger may still hold a drag:
    // wobbles the finger at `finger` for `holdSeconds`, then lifts it. When the pop-up goes while
    // the finger is down (the hold outlasts `removedAfter`), its hidden copy must go with it;
    // otherwise the copy is still up. After the release: one `overEvent` report, no copy left, the
    // top menus back home, the pop-up gone, and a later touch reaches the scene view again.
    void expectTimedCloseStrandsNothing(eng::Vec2 finger, double holdSeconds, double removedAfter,
                                        const std::string& overEvent) {
        ButtonLayer* buttons = ButtonLayer::getInstance();
        const eng::Vec2 menuHome = buttons->getMenuHome();
        for (int i = 0; i < static_cast<int>(holdSeconds * 60); ++i)
            moveTo(finger + eng::Vec2(static_cast<float>(i % 2), 0.f));
        if (holdSeconds > removedAfter) {
            EXPECT_TRUE(sceneView()->getChildren().empty());
            EXPECT_EQ(effects()->getChildByName("drop_view"), nullptr);
        } else {
            EXPECT_NE(effects()->getChildByName("drop_view"), nullptr);
        }
        release();
        seconds(1.0);

        EXPECT_EQ(log.count(overEvent), 1);
        EXPECT_EQ(effects()->getChildByName("drop_view"), nullptr);
        EXPECT_NEAR(buttons->getMenu()->getPosition().x, menuHome.x, 1e-3f) << "the top menus are back";
        EXPECT_TRUE(sceneView()->getChildren().empty());
        const int before = log.touches;
        press({512, 340});
        release();
        EXPECT_EQ(log.touches, before + 1) << "a later touch reaches the scene";
    }

    SceneLog log;  // what every stand-in scene view of the test heard

private:
    ReportSceneView* scene_ = nullptr;
};

// One frame of slack for times that went through action sequences.
constexpr double kFrameSlack = 1.5 / 60.0;
