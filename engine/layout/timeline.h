// Timeline: the action that plays a layout file's keyframes on the tree it runs on.
//
// Binding: when the timeline is run on a node, each track binds to the first node, in a
// pre-order walk of that node's subtree in drawing order (the node itself first), whose
// getTimelineId() equals the track's node id. Tracks whose id no node carries are ignored. A
// bound node that later leaves the subtree is skipped from then on (the timeline keeps a
// reference on it until the timeline is stopped).
//
// Time: 60 frames per second times the time speed (default 1). The current frame is a real
// number; values between keys are linear (position, scale, rotation skews, opacity truncated to
// an integer), visibility steps (the last key at or before the frame); before the first key a
// track holds its first key's value, after the last key its last.
//
// Playing: nothing plays until gotoFrameAndPlay() or play() is called (before or after the
// timeline is run). Starting a range shows its first frame at once (when the timeline is bound
// to a node), then, following the engine's action rules, the first advance comes in the first
// frame after the timeline was run: run in frame k and started at frame 0, it stands on frame n
// after frame k + n (at speed 1 and 1/60 s frames).
//
// The end of a range: the step where the current frame reaches the range's last frame shows the
// last frame's values and calls the last-frame callback.
//   - played once, the timeline then holds that frame: it stops advancing, no longer touches the
//     nodes, and stays on its node (it never finishes, so getActionByTag finds it) until it is
//     stopped or its node is cleaned up;
//   - looping, the frame wraps to the range start carrying the frames left over, so a round
//     lasts (end - start) frames and the last frame coincides with the first of the next round.
//     A step that completes several rounds shows the last frame and calls the callback once for
//     each round, in order (at most kMaxRoundsPerStep times; further rounds are skipped). A
//     range of one frame (start == end) shows that frame and calls the callback every step.
// The callback may stop the timeline, restart it on another range or remove its node; the step
// then ends at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/layout/layout_document.h"
#include "engine/scene/action.h"

namespace eng {

class Node;

class Timeline : public Action {
public:
    static constexpr double kFramesPerSecond = 60.0;
    static constexpr int kMaxRoundsPerStep = 100;
    static constexpr float kMaxTimeSpeed = 100.f;

    // A timeline over `data` (null: an empty timeline with last frame 0 and no tracks).
    static Timeline* create(std::shared_ptr<const TimelineData> data);
    explicit Timeline(std::shared_ptr<const TimelineData> data);
    ~Timeline() override;

    // Plays from `startFrame` (clamped to 0..lastFrame) to the last frame of the timeline.
    void gotoFrameAndPlay(int startFrame, bool loop);
    // Plays the named animation's frame range. An unknown name logs "unknown animation: NAME"
    // and answers false; the timeline then stays as it was (nothing new plays).
    bool play(const std::string& animation, bool loop);

    // Frames advance at 60 x speed per second; negative and NaN speeds count as 0, speeds above
    // kMaxTimeSpeed as kMaxTimeSpeed.
    void setTimeSpeed(float speed);
    float getTimeSpeed() const { return speed_; }

    // Called each time the playing range's last frame is reached (see above).
    void setLastFrameCallback(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }

    // True while a range is advancing (false before any play and once a played-once range
    // holds its last frame).
    bool isPlaying() const { return playing_ && !holding_; }
    bool isLooping() const { return loop_; }
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    double getCurrentFrame() const { return frame_; }
    int getLastFrame() const { return data_->lastFrame; }
    bool hasAnimation(const std::string& name) const { return data_->findAnimation(name) != nullptr; }
    const TimelineData& data() const { return *data_; }
    // Number of tracks bound to nodes of the tree it runs on.
    size_t boundTrackCount() const { return bound_.size(); }

    // ---- Action
    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    // Same data, speed and callback; not playing.
    Timeline* clone() const override;
    float getDuration() const override { return kForever; }

private:
    struct Binding {
        RefPtr<Node> node;
        const TimelineTrack* track = nullptr;
    };
    void playRange(int start, int end, bool loop);
    void bind(Node* target);
    void apply(double frame);
    void applyTrack(Node* node, const TimelineTrack& track, double frame) const;

    std::shared_ptr<const TimelineData> data_;
    std::vector<Binding> bound_;
    std::function<void()> lastFrameCallback_;
    float speed_ = 1.f;
    bool playing_ = false;
    bool holding_ = false;
    bool loop_ = false;
    int start_ = 0;
    int end_ = 0;
    double frame_ = 0.0;
    // Changes whenever the timeline is restarted or stopped, so that a step can tell that its
    // callback did either.
    unsigned generation_ = 0;
};

}  // namespace eng
