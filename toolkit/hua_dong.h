// HuaDong: the slide guide, an arrow layout laid over a target with numbered checkpoints that
// the finger must pass in order (a swipe that opens an oven door, a cut through a fruit).
//
// Layout: the guide's UI node holds a node "bg" whose children are the checkpoints, tagged 1,
// 2, 3, ... in the order they must be passed; every other node is decoration. A checkpoint's own
// opacity is its state: 1 dim (not passed), pulsing between 80 and 200 (tag 1, waiting), 255
// passed. The guide reports to its parent node, which must be a BaseView (callback(text));
// with another parent it reports nothing.
//
// Made by GameHelper::createJianTouWithTag, or create() + initWithtag(kind):
//   initWithtag(kind): removes every child, loads the kind's layout (kArrowLayouts; fit factor
//     scale, placed at the guide's origin), makes it the UI node, sets "bg" to opacity 0 and fades
//     it in over 0.5 s, then reset(). A kind outside 1..5 is logged and loads nothing.
//   reset(): every checkpoint shown at opacity 1 (each also fading to 1 in 0.25 s); checkpoint 1
//     stops its actions and pulses forever (to 200 in 0.75 s, to 80 in 0.75 s); nextTag = 1;
//     0.25 s later the guide's touch listener is enabled.
//
// Passing a checkpoint (the checkpoint tagged nextTag, only that one; the finger may wander in
// between): the point lies strictly within 50 units of its position in the units of "bg"
// (BaseView::getIsClickNodeCircle with diameter 100) and its opacity is not 255. It plays
// "jindutiao_add.mp3", stops the checkpoint's actions, sets it to 255, sends "game_huadong_ing"
// to the parent and advances nextTag past it. The next checkpoint does not pulse.
//
// Two ways to drive a guide:
//   - Its own touches (the BaseView listener: swallowing, scene-graph order). Every touch is
//     claimed. A move passes checkpoints while tracing (every passed one leaves later lit
//     checkpoints at 254, fading to 1 in 0.25 s). An end (a cancel counts as one) with a
//     checkpoint still waiting resets the guide; with none left it completes.
//   - touchMove(point), the caller's own touch point (world): passes checkpoints whatever
//     `tracing` says and never resets; the first call with no checkpoint left completes and
//     answers true. A guide without checkpoints completes on the first call.
// Completing sends eventName to the parent exactly once for the guide's life, by whichever way
// comes first; "bg" fades to 0 in 0.5 s while the guide fades out in 0.5 s, then the guide
// removes itself. Touch ends and touchMove calls during that fade send nothing more.
//
// removeAndClean(remove): stops tracing; "bg" stops its actions and fades to 0 in 0.3 s; with
// `remove` the guide also stops its own actions and leaves its parent at once. Without it the
// guide stays and its touch ends still reset or complete it.
//
// A guide whose layout has no "bg" (a content error) has no checkpoints: it completes at the first
// touch end, so it never holds the screen's touches for long.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "shell/core/base_view.h"

class HuaDong : public BaseView {
public:
    static constexpr const char* kArrowLayouts[] = {
        "game_ui/csb/jiantou_line.csb",  "game_ui/csb/jiantou_circle.csb", "game_ui/csb/jiantou_left.csb",
        "game_ui/csb/jiantou_right.csb", "game_ui/csb/jiantou_gou.csb",
    };
    static constexpr const char* kDefaultEvent = "game_huadong_over";
    static constexpr const char* kPassEvent = "game_huadong_ing";
    static constexpr const char* kPassSound = "jindutiao_add.mp3";
    static constexpr float kPassDiameter = 100.f;  // units of "bg"
    static constexpr uint8_t kDim = 1;
    static constexpr uint8_t kLit = 255;

    // The usual view creation with the start values below.
    static HuaDong* create();

    void onRun() override {}
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    void initWithtag(int kind);
    // initWithtag's work on a layout file of its own ("" loads none).
    void initWithLayout(const std::string& file);
    void setShuoMing(const std::string& event) { eventName_ = event; }
    void reset();
    // The caller-driven form (see above); true only on the call that completes the guide.
    bool touchMove(eng::Vec2 point);
    // The same with the touch's location, where a checkpoint is passed when the location lies in
    // its bounding box (BaseView::getIsClickNode) and passing sends no "game_huadong_ing".
    bool touchMove(eng::Touch* touch);
    void removeAndClean(bool remove);

    // State, for the views that hold a guide and for tests.
    bool isTracing() const { return tracing_; }
    bool isCompleted() const { return completed_; }
    int getNextTag() const { return nextTag_; }
    const std::string& getShuoMing() const { return eventName_; }
    // The layout's "bg" (null before initWithtag or without one).
    eng::Node* getCheckpoints() const;

private:
    enum class HitRule { Circle, Box };

    // The checkpoint tagged nextTag, or null when none is left.
    eng::Node* waitingCheckpoint() const;
    // Passes the waiting checkpoint when `point` meets it by `rule`; true when it did.
    bool tryPass(eng::Vec2 point, HitRule rule, bool announce);
    // Sends eventName once and fades the guide out; false when it had completed already.
    bool complete();
    void report(const std::string& event);

    bool tracing_ = true;
    bool completed_ = false;  // the completion event has been sent
    int nextTag_ = 0;
    std::string eventName_ = kDefaultEvent;
};
