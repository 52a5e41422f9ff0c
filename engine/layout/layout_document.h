// A parsed layout file: the design size, the node tree and the optional timeline, as plain
// values. The reader builds node trees from it (layout_builder.h) and timelines from its
// timeline part (timeline.h); the cache keeps documents so that a layout is parsed once.
// The file format itself is described in assets/LAYOUT_FORMAT.md; parseLayout() reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/text.h"

namespace eng {

enum class LayoutKind { Node, Sprite, Text, LoadingBar, Particle };

// One node of the tree. Fields hold the file's values, or the defaults of the format where the
// file leaves them out; `hasAnchor` / `hasSize` tell whether the file gave them (the kind's own
// anchor and size apply otherwise).
struct LayoutNodeDesc {
    LayoutKind kind = LayoutKind::Node;
    std::string name;
    int tag = -1;
    int timelineId = 0;  // 0: none
    Vec2 position;
    bool hasAnchor = false;
    Vec2 anchor;
    bool hasSize = false;
    Size size;
    float scaleX = 1.f, scaleY = 1.f;
    float rotationX = 0.f, rotationY = 0.f;  // degrees, clockwise
    uint8_t opacity = 255;
    bool visible = true;
    int z = 0;
    Color3B color;
    bool cascade = true;

    // sprite and loading bar: the picture; particle: the description file
    std::string file;
    // loading bar
    float percent = 0.f;
    // text
    std::string text;
    std::string font;
    float fontSize = 20.f;
    Color4B textColor{255, 255, 255, 255};
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    Size area;
    bool ignoreContentAdapt = true;

    std::vector<LayoutNodeDesc> children;
};

enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible };

// A key: the value at a frame. Position (x, y), scale (x, y), rotation skews (x, y); opacity
// and visibility (1 or 0) use `a` only.
struct TimelineKey {
    int frame = 0;
    float a = 0.f;
    float b = 0.f;
};

// Keys of one property of the node whose timeline id is `nodeId`, in strictly increasing
// frame order (the parser guarantees it; there is at least one key).
struct TimelineTrack {
    int nodeId = 0;
    TrackProperty property = TrackProperty::Position;
    std::vector<TimelineKey> keys;
};

// A named frame range [start, end], start <= end <= the timeline's last frame.
struct TimelineAnimation {
    std::string name;
    int start = 0;
    int end = 0;
};

struct TimelineData {
    // The last frame of the timeline (frames run 0..lastFrame at 60 per second).
    int lastFrame = 0;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineAnimation> animations;

    // The animation of that name, or null.
    const TimelineAnimation* findAnimation(const std::string& name) const;
};

struct LayoutDocument {
    Size design;  // the root's content size
    LayoutNodeDesc root;
    size_t nodeCount = 0;  // the root included
    // Always set: a file without a timeline gets an empty one (no tracks, last frame 0).
    std::shared_ptr<const TimelineData> timeline;
};

// Limits of the format; a file beyond them is refused as malformed.
struct LayoutLimits {
    static constexpr int kMaxDepth = 64;           // levels of nodes below the root
    static constexpr size_t kMaxNodes = 20000;     // nodes in one file
    static constexpr float kMaxCoordinate = 1e6f;  // |position|, size, design size, area
    static constexpr float kMaxScale = 1e4f;       // |scale|
    static constexpr float kMaxAngle = 1e6f;       // |rotation| in degrees
    static constexpr float kMaxFontSize = 1e4f;
    static constexpr float kMaxPercent = 1e6f;     // |percent| (the bar clamps to 0..100)
    static constexpr int kMaxFrame = 1000000;      // frames, about 4.6 hours at 60 per second
};

// Parses the bytes of a layout file into `out`. On failure answers false and sets `reason` to
// a short description naming the place in the file (e.g. "root.children[2].opacity: expected an
// integer 0..255"); `out` is then unspecified.
bool parseLayout(const char* data, size_t size, LayoutDocument& out, std::string& reason);

}  // namespace eng
