// parseLayout(): JSON text to LayoutDocument, checking every value's type and range.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/layout/layout_document.h"

namespace eng {

// Linear search for an exact match. The parser refuses a second animation of the same name, so in
// a parsed timeline the first match is the sole one. The answer points into `animations` and is
// valid only while that vector lives unchanged.
const TimelineAnimation* TimelineData::findAnimation(const std::string& name) const {
    for (const TimelineAnimation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

namespace {

using Json = rapidjson::Value;

// The place in the file being read, kept as a stack of segments and spelled out only on error.
struct Segment {
    // Borrowed, not copied: it points to a string literal or to a member name held by the JSON
    // document, and both outlive the Scope that pushed it.
    const char* key;  // null: an array index
    size_t index;
};

// Turns one JSON tree into a LayoutDocument by recursive descent. The read functions share one
// convention: they answer true with the output filled, or record `reason` through fail() and
// answer false, which the callers pass up, so parsing stops at the first error. An instance serves
// one file, because timelineIds_ gathers ids across the whole of it and is not cleared.
class Parser {
public:
    // Each node level adds two segments, "children" and an index, so the deepest permitted node
    // sits at 1 + 2 * 64 = 129 segments. The 256 reserved leave room for its members, and pushing
    // does not reallocate.
    Parser() { path_.reserve(4 * LayoutLimits::kMaxDepth); }

    std::string reason;

    bool parse(const Json& top, LayoutDocument& out);

private:
    // Holds one segment on the path for its lifetime. The destructor pops it on each way out, and
    // since a return value is computed before locals are destroyed, `return fail(...)` still sees
    // the full path. A copy would pop a second segment, hence the deleted copying.
    class Scope {
    public:
        Scope(Parser& p, const char* key) : p_(p) { p_.path_.push_back({key, 0}); }
        Scope(Parser& p, size_t index) : p_(p) { p_.path_.push_back({nullptr, index}); }
        ~Scope() { p_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Parser& p_;
    };

    bool fail(const char* what);

    bool readFloat(const Json& v, float limit, bool nonNegative, float& out);
    bool readInt(const Json& v, int64_t min, int64_t max, int& out);
    bool readBool(const Json& v, bool& out);
    bool readString(const Json& v, std::string& out);
    bool readPair(const Json& v, float limit, bool nonNegative, float& x, float& y);
    // A number (both values) or a pair.
    bool readOneOrPair(const Json& v, float limit, float& x, float& y);
    bool readColor3(const Json& v, Color3B& out);
    bool readColor4(const Json& v, Color4B& out);

    bool readNode(const Json& v, int depth, LayoutNodeDesc& out, size_t& count);
    bool readNodeMember(const char* key, const Json& v, LayoutNodeDesc& out);
    bool readTimeline(const Json& v, TimelineData& out);
    bool readTrack(const Json& v, TimelineTrack& out);
    bool readKey(const Json& v, TrackProperty property, TimelineKey& out);
    bool readAnimation(const Json& v, TimelineAnimation& out);

    std::vector<Segment> path_;
    // Timeline ids met so far in the file, kept to refuse a repeated one.
    std::unordered_set<int> timelineIds_;
};

// Spells path_ into `reason` and answers false, so that a check can end with `return fail(...)`.
// The segments "timeline", "tracks", 0, "keys", 3, "value" become
// timeline.tracks[0].keys[3].value. It must run while the Scopes of the bad value are alive; a
// second call overwrites the first reason.
bool Parser::fail(const char* what) {
    std::string where;
    for (const Segment& s : path_) {
        if (s.key) {
            if (!where.empty()) where += '.';
            where += s.key;
        } else {
            where += '[' + std::to_string(s.index) + ']';
        }
    }
    reason = where.empty() ? what : where + ": " + what;
    return false;
}

// Accepts integers as well as fractions. The limit applies to the magnitude and is inclusive, so
// both -limit and limit pass unless nonNegative is set.
bool Parser::readFloat(const Json& v, float limit, bool nonNegative, float& out) {
    if (!v.IsNumber()) return fail("expected a number");
    const double d = v.GetDouble();
    // Tested as a double, before narrowing: the limits passed in are far below the float maximum,
    // so the cast cannot overflow to infinity.
    if (!std::isfinite(d) || std::fabs(d) > limit) return fail("number out of range");
    if (nonNegative && d < 0.0) return fail("expected a number >= 0");
    out = static_cast<float>(d);
    return true;
}

// Accepts a JSON number with a whole value in either notation: 3 and 3.0 read alike, 2.5 is
// refused. Callers keep min and max within the range of int, which makes the final cast exact. On
// failure `out` keeps its old value.
bool Parser::readInt(const Json& v, int64_t min, int64_t max, int& out) {
    int64_t i = 0;
    if (v.IsInt64()) {
        i = v.GetInt64();
    } else if (v.IsNumber()) {
        const double d = v.GetDouble();
        // The range is tested before the conversion, since casting a double that int64_t cannot
        // hold is undefined. The negated form would refuse a NaN too. Integers too large for
        // int64_t also arrive in this branch and fail here.
        if (!(d >= static_cast<double>(min) && d <= static_cast<double>(max)) || d != std::floor(d))
            return fail("expected an integer in range");
        i = static_cast<int64_t>(d);
    } else {
        return fail("expected an integer");
    }
    if (i < min || i > max) return fail("integer out of range");
    out = static_cast<int>(i);
    return true;
}

bool Parser::readBool(const Json& v, bool& out) {
    if (!v.IsBool()) return fail("expected true or false");
    out = v.GetBool();
    return true;
}

bool Parser::readString(const Json& v, std::string& out) {
    if (!v.IsString()) return fail("expected a string");
    // Uses the stored length, so a string containing an escaped zero character keeps what follows
    // it.
    out.assign(v.GetString(), v.GetStringLength());
    return true;
}

bool Parser::readPair(const Json& v, float limit, bool nonNegative, float& x, float& y) {
    if (!v.IsArray() || v.Size() != 2) return fail("expected [x, y]");
    {
        // The inner block pops segment [0] before [1] is pushed; without it an error in y would be
        // reported at [0][1].
        Scope s(*this, size_t{0});
        if (!readFloat(v[0], limit, nonNegative, x)) return false;
    }
    Scope s(*this, size_t{1});
    return readFloat(v[1], limit, nonNegative, y);
}

// A single number sets both values: "scale": 2 gives x = 2 and y = 2, the same as [2, 2]. Negative
// numbers pass, as scale and rotation need them.
bool Parser::readOneOrPair(const Json& v, float limit, float& x, float& y) {
    if (v.IsNumber()) {
        if (!readFloat(v, limit, false, x)) return false;
        y = x;
        return true;
    }
    if (!v.IsArray()) return fail("expected a number or [x, y]");
    return readPair(v, limit, false, x, y);
}

bool Parser::readColor3(const Json& v, Color3B& out) {
    if (!v.IsArray() || v.Size() != 3) return fail("expected [r, g, b]");
    int c[3];
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        Scope s(*this, size_t{i});
        if (!readInt(v[i], 0, 255, c[i])) return false;
    }
    // readInt() has bounded the components to 0..255, so narrowing them loses nothing.
    out = Color3B(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
    return true;
}

bool Parser::readColor4(const Json& v, Color4B& out) {
    if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) return fail("expected [r, g, b] or [r, g, b, a]");
    // Alpha stays 255 when the file gives three components: [10, 20, 30] reads as (10, 20, 30,
    // 255).
    int c[4] = {255, 255, 255, 255};
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        Scope s(*this, size_t{i});
        if (!readInt(v[i], 0, 255, c[i])) return false;
    }
    out = Color4B(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]),
                  static_cast<uint8_t>(c[3]));
    return true;
}

// Exact, case-sensitive match. `out` is untouched for an unknown name, which readNode() turns into
// an error.
bool kindFromName(const char* s, LayoutKind& out) {
    static const struct {
        const char* name;
        LayoutKind kind;
    } kKinds[] = {{"node", LayoutKind::Node},
                  {"sprite", LayoutKind::Sprite},
                  {"text", LayoutKind::Text},
                  {"loadingbar", LayoutKind::LoadingBar},
                  {"particle", LayoutKind::Particle}};
    for (const auto& k : kKinds)
        if (std::strcmp(s, k.name) == 0) {
            out = k.kind;
            return true;
        }
    return false;
}

// Reads one member into `n`, choosing reader, limit and sign rule by key. n.kind must be set
// beforehand, because "picture" and "file" count only for the kinds that use them. Other keys
// ignore the kind: a "percent" on a sprite is checked and stored, though createByKind() does not
// use it there.
bool Parser::readNodeMember(const char* key, const Json& v, LayoutNodeDesc& n) {
    Scope s(*this, key);
    const float kCoord = LayoutLimits::kMaxCoordinate;
    // The first letter merely narrows the comparisons; each case still compares the whole key. A
    // new member must go under the case of its own first letter. An empty key yields the
    // terminating zero and falls to default.
    switch (key[0]) {
        case 'a':
            if (!std::strcmp(key, "anchor")) {
                n.hasAnchor = true;
                return readPair(v, kCoord, false, n.anchor.x, n.anchor.y);
            }
            if (!std::strcmp(key, "area")) return readPair(v, kCoord, true, n.area.width, n.area.height);
            break;
        case 'c':
            if (!std::strcmp(key, "color")) return readColor3(v, n.color);
            if (!std::strcmp(key, "cascade")) return readBool(v, n.cascade);
            break;
        case 'f':
            if (!std::strcmp(key, "font")) return readString(v, n.font);
            if (!std::strcmp(key, "fontSize")) return readFloat(v, LayoutLimits::kMaxFontSize, true, n.fontSize);
            // On any other kind this key is skipped like an unknown one, without a type check.
            if (!std::strcmp(key, "file") && n.kind == LayoutKind::Particle) return readString(v, n.file);
            break;
        case 'h':
            if (!std::strcmp(key, "hAlign")) {
                if (!v.IsString()) return fail("expected \"left\", \"center\" or \"right\"");
                const char* a = v.GetString();
                if (!std::strcmp(a, "left")) n.hAlign = TextHAlign::Left;
                else if (!std::strcmp(a, "center")) n.hAlign = TextHAlign::Center;
                else if (!std::strcmp(a, "right")) n.hAlign = TextHAlign::Right;
                else return fail("expected \"left\", \"center\" or \"right\"");
                return true;
            }
            break;
        case 'i':
            if (!std::strcmp(key, "ignoreContentAdapt")) return readBool(v, n.ignoreContentAdapt);
            break;
        case 'n':
            if (!std::strcmp(key, "name")) return readString(v, n.name);
            break;
        case 'o':
            if (!std::strcmp(key, "opacity")) {
                int o = 255;
                if (!readInt(v, 0, 255, o)) return false;
                n.opacity = static_cast<uint8_t>(o);
                return true;
            }
            break;
        case 'p':
            if (!std::strcmp(key, "position")) return readPair(v, kCoord, false, n.position.x, n.position.y);
            if (!std::strcmp(key, "picture") && (n.kind == LayoutKind::Sprite || n.kind == LayoutKind::LoadingBar))
                return readString(v, n.file);
            if (!std::strcmp(key, "percent")) return readFloat(v, LayoutLimits::kMaxPercent, false, n.percent);
            break;
        case 'r':
            if (!std::strcmp(key, "rotation")) return readOneOrPair(v, LayoutLimits::kMaxAngle, n.rotationX, n.rotationY);
            break;
        case 's':
            if (!std::strcmp(key, "size")) {
                n.hasSize = true;
                return readPair(v, kCoord, true, n.size.width, n.size.height);
            }
            if (!std::strcmp(key, "scale")) return readOneOrPair(v, LayoutLimits::kMaxScale, n.scaleX, n.scaleY);
            if (!std::strcmp(key, "string")) return readString(v, n.text);
            break;
        case 't':
            if (!std::strcmp(key, "tag")) return readInt(v, INT32_MIN, INT32_MAX, n.tag);
            if (!std::strcmp(key, "timelineId")) {
                // Starts at 1, because 0 in LayoutNodeDesc means no timeline id.
                if (!readInt(v, 1, INT32_MAX, n.timelineId)) return false;
                // insert() answers false in `second` for an id already met in the file. With
                // unique ids, a track's "node" can match at most one node.
                if (!timelineIds_.insert(n.timelineId).second) return fail("timeline id used twice");
                return true;
            }
            if (!std::strcmp(key, "textColor")) return readColor4(v, n.textColor);
            break;
        case 'v':
            if (!std::strcmp(key, "visible")) return readBool(v, n.visible);
            if (!std::strcmp(key, "vAlign")) {
                if (!v.IsString()) return fail("expected \"top\", \"center\" or \"bottom\"");
                const char* a = v.GetString();
                if (!std::strcmp(a, "top")) n.vAlign = TextVAlign::Top;
                else if (!std::strcmp(a, "center")) n.vAlign = TextVAlign::Center;
                else if (!std::strcmp(a, "bottom")) n.vAlign = TextVAlign::Bottom;
                else return fail("expected \"top\", \"center\" or \"bottom\"");
                return true;
            }
            break;
        case 'z':
            if (!std::strcmp(key, "z")) return readInt(v, INT32_MIN, INT32_MAX, n.z);
            break;
        default:
            break;
    }
    return true;  // members the format does not know are ignored
}

// Reads a node and, by recursion, its subtree in file order. `depth` is 0 for the root; `count` is
// shared by the whole recursion, so it limits the nodes of the file, not of a branch. Own members
// are read before the children, wherever "children" stands in the object, so an error in the node
// itself is reported first.
bool Parser::readNode(const Json& v, int depth, LayoutNodeDesc& n, size_t& count) {
    if (!v.IsObject()) return fail("expected a node object");
    // A node at depth 64 passes and one at 65 fails, which bounds the recursion here and that of
    // buildNode() on parsed documents.
    if (depth > LayoutLimits::kMaxDepth) return fail("nodes nested too deeply");
    if (++count > LayoutLimits::kMaxNodes) return fail("too many nodes");

    // The kind first: it decides which members are required.
    auto kindIt = v.FindMember("kind");
    // Without "kind" the node keeps LayoutKind::Node, the default of LayoutNodeDesc.
    if (kindIt != v.MemberEnd()) {
        Scope s(*this, "kind");
        if (!kindIt->value.IsString()) return fail("expected a string");
        if (!kindFromName(kindIt->value.GetString(), n.kind)) return fail("unknown kind");
    }
    const Json* children = nullptr;
    for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
        const char* key = m->name.GetString();
        if (!std::strcmp(key, "kind")) continue;
        if (!std::strcmp(key, "children")) {
            // Only remembered, to be read after the loop; if the key is repeated, the last one
            // counts.
            children = &m->value;
            continue;
        }
        if (!readNodeMember(key, m->value, n)) return false;
    }
    // Presence is enough here, since readNodeMember() has checked the type; an empty string
    // passes. No Scope is open for the absent key, so the error names the node.
    switch (n.kind) {
        case LayoutKind::Sprite:
        case LayoutKind::LoadingBar:
            if (!v.HasMember("picture")) return fail("missing \"picture\"");
            break;
        case LayoutKind::Particle:
            if (!v.HasMember("file")) return fail("missing \"file\"");
            break;
        default:
            break;
    }
    if (!children) return true;
    Scope s(*this, "children");
    if (!children->IsArray()) return fail("expected an array of nodes");
    // Sized once before the loop, so the references to n.children[i] handed down stay valid; a
    // child resizes only its own vector.
    n.children.resize(children->Size());
    for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
        Scope si(*this, size_t{i});
        if (!readNode((*children)[i], depth + 1, n.children[i], count)) return false;
    }
    return true;
}

// Counterpart of kindFromName() for tracks; the property found decides which form of value
// readKey() accepts.
bool propertyFromName(const char* s, TrackProperty& out) {
    static const struct {
        const char* name;
        TrackProperty property;
    } kProps[] = {{"position", TrackProperty::Position},
                  {"scale", TrackProperty::Scale},
                  {"rotation", TrackProperty::Rotation},
                  {"opacity", TrackProperty::Opacity},
                  {"visible", TrackProperty::Visible}};
    for (const auto& p : kProps)
        if (std::strcmp(s, p.name) == 0) {
            out = p.property;
            return true;
        }
    return false;
}

// Both "frame" and "value" are required. The form of the value follows `property`, so the caller
// must have read that first.
bool Parser::readKey(const Json& v, TrackProperty property, TimelineKey& k) {
    if (!v.IsObject()) return fail("expected a key object");
    auto f = v.FindMember("frame");
    auto val = v.FindMember("value");
    if (f == v.MemberEnd()) return fail("missing \"frame\"");
    if (val == v.MemberEnd()) return fail("missing \"value\"");
    {
        Scope s(*this, "frame");
        if (!readInt(f->value, 0, LayoutLimits::kMaxFrame, k.frame)) return false;
    }
    Scope s(*this, "value");
    const Json& x = val->value;
    switch (property) {
        case TrackProperty::Position:
            return readPair(x, LayoutLimits::kMaxCoordinate, false, k.a, k.b);
        case TrackProperty::Scale:
            return readOneOrPair(x, LayoutLimits::kMaxScale, k.a, k.b);
        case TrackProperty::Rotation:
            return readOneOrPair(x, LayoutLimits::kMaxAngle, k.a, k.b);
        case TrackProperty::Opacity: {
            int o = 0;
            if (!readInt(x, 0, 255, o)) return false;
            k.a = static_cast<float>(o);
            return true;
        }
        case TrackProperty::Visible: {
            bool b = true;
            if (!readBool(x, b)) return false;
            k.a = b ? 1.f : 0.f;
            return true;
        }
    }
    return true;
}

// Looks up all three members before reading any value, so a track without "keys" reports that even
// if its "node" is bad too. The property is read before the keys, because readKey() depends on it.
bool Parser::readTrack(const Json& v, TimelineTrack& t) {
    if (!v.IsObject()) return fail("expected a track object");
    auto node = v.FindMember("node");
    auto prop = v.FindMember("property");
    auto keys = v.FindMember("keys");
    if (node == v.MemberEnd()) return fail("missing \"node\"");
    if (prop == v.MemberEnd()) return fail("missing \"property\"");
    if (keys == v.MemberEnd()) return fail("missing \"keys\"");
    {
        Scope s(*this, "node");
        if (!readInt(node->value, 1, INT32_MAX, t.nodeId)) return false;
    }
    {
        Scope s(*this, "property");
        if (!prop->value.IsString() || !propertyFromName(prop->value.GetString(), t.property))
            return fail("expected \"position\", \"scale\", \"rotation\", \"opacity\" or \"visible\"");
    }
    Scope s(*this, "keys");
    // An empty array is refused so that keys.back() in readTimeline() has an element to read.
    if (!keys->value.IsArray() || keys->value.Empty()) return fail("expected a non-empty array of keys");
    const Json& arr = keys->value;
    t.keys.resize(arr.Size());
    for (rapidjson::SizeType i = 0; i < arr.Size(); ++i) {
        Scope si(*this, size_t{i});
        if (!readKey(arr[i], t.property, t.keys[i])) return false;
        // Equal frames are refused along with falling ones: frames 0, 10, 10 fail at keys[2]. The
        // order also makes the last key the one with the highest frame, which readTimeline()
        // relies on.
        if (i > 0 && t.keys[i].frame <= t.keys[i - 1].frame) return fail("key frames must increase");
    }
    return true;
}

// Checks the range only against itself; readTimeline() compares it with the last frame. A range
// with start equal to end passes.
bool Parser::readAnimation(const Json& v, TimelineAnimation& a) {
    if (!v.IsObject()) return fail("expected an animation object");
    auto name = v.FindMember("name");
    auto start = v.FindMember("start");
    auto end = v.FindMember("end");
    if (name == v.MemberEnd()) return fail("missing \"name\"");
    if (start == v.MemberEnd()) return fail("missing \"start\"");
    if (end == v.MemberEnd()) return fail("missing \"end\"");
    {
        Scope s(*this, "name");
        if (!readString(name->value, a.name)) return false;
    }
    {
        Scope s(*this, "start");
        if (!readInt(start->value, 0, LayoutLimits::kMaxFrame, a.start)) return false;
    }
    Scope s(*this, "end");
    if (!readInt(end->value, 0, LayoutLimits::kMaxFrame, a.end)) return false;
    if (a.end < a.start) return fail("end before start");
    return true;
}

// Reads three optional parts; an absent one leaves its default. The order matters: "lastFrame"
// must be known before the animations are checked against it, and `used` must have seen tracks and
// animations before it can stand in for an absent "lastFrame".
bool Parser::readTimeline(const Json& v, TimelineData& t) {
    if (!v.IsObject()) return fail("expected a timeline object");
    // -1 marks an absent "lastFrame", distinct from a given 0, which is a valid last frame.
    int last = -1;
    auto dur = v.FindMember("lastFrame");
    if (dur != v.MemberEnd()) {
        Scope s(*this, "lastFrame");
        if (!readInt(dur->value, 0, LayoutLimits::kMaxFrame, last)) return false;
    }
    int used = 0;  // the last frame any key or animation names
    auto tracks = v.FindMember("tracks");
    if (tracks != v.MemberEnd()) {
        Scope s(*this, "tracks");
        if (!tracks->value.IsArray()) return fail("expected an array of tracks");
        t.tracks.resize(tracks->value.Size());
        for (rapidjson::SizeType i = 0; i < tracks->value.Size(); ++i) {
            Scope si(*this, size_t{i});
            if (!readTrack(tracks->value[i], t.tracks[i])) return false;
            used = std::max(used, t.tracks[i].keys.back().frame);
        }
    }
    auto anims = v.FindMember("animations");
    if (anims != v.MemberEnd()) {
        Scope s(*this, "animations");
        if (!anims->value.IsArray()) return fail("expected an array of animations");
        t.animations.resize(anims->value.Size());
        for (rapidjson::SizeType i = 0; i < anims->value.Size(); ++i) {
            Scope si(*this, size_t{i});
            if (!readAnimation(anims->value[i], t.animations[i])) return false;
            // Compares with the names already read, so the later of two equal names is reported.
            // The work grows with the square of the number of animations.
            for (rapidjson::SizeType j = 0; j < i; ++j)
                if (t.animations[j].name == t.animations[i].name) return fail("animation name used twice");
            // With "lastFrame": 60 an animation ending at 60 passes and one ending at 61 fails.
            // Without "lastFrame" there is nothing to exceed, as the end raises `used` instead.
            if (last >= 0 && t.animations[i].end > last) return fail("animation ends after the last frame");
            used = std::max(used, t.animations[i].end);
        }
    }
    // A given value wins even when `used` is lower. Otherwise keys up to frame 30 and an animation
    // ending at 45 give 45, and a timeline with neither gives 0.
    t.lastFrame = last >= 0 ? last : used;
    return true;
}

// Reads the top level in a fixed order, whatever the order in the file: version, design, root,
// timeline. "design" and "root" are required; unknown members are ignored.
bool Parser::parse(const Json& top, LayoutDocument& out) {
    if (!top.IsObject()) return fail("expected an object at the top");
    auto version = top.FindMember("version");
    if (version != top.MemberEnd()) {
        Scope s(*this, "version");
        int ver = 0;
        // The range 1..1 lets only version 1 through. This fail() replaces the reason readInt()
        // left, so a version of the wrong type also reads as unsupported.
        if (!readInt(version->value, 1, 1, ver)) return fail("unsupported version");
    }
    auto design = top.FindMember("design");
    if (design == top.MemberEnd()) return fail("missing \"design\"");
    {
        Scope s(*this, "design");
        if (!readPair(design->value, LayoutLimits::kMaxCoordinate, true, out.design.width, out.design.height))
            return false;
    }
    auto root = top.FindMember("root");
    if (root == top.MemberEnd()) return fail("missing \"root\"");
    {
        Scope s(*this, "root");
        out.nodeCount = 0;
        if (!readNode(root->value, 0, out.root, out.nodeCount)) return false;
    }
    // Built as a mutable object and handed over at the end as a pointer to const. If the timeline
    // is malformed it is released here and out.timeline is not set.
    auto data = std::make_shared<TimelineData>();
    auto timeline = top.FindMember("timeline");
    if (timeline != top.MemberEnd()) {
        Scope s(*this, "timeline");
        if (!readTimeline(timeline->value, *data)) return false;
    }
    out.timeline = std::move(data);
    return true;
}

}  // namespace

// Works in two stages: rapidjson builds a tree from the bytes, then Parser checks it and copies
// the values out. Nothing in `out` refers to the bytes or the tree, so the caller may free the
// buffer afterwards. `reason` is written only on failure.
bool parseLayout(const char* data, size_t size, LayoutDocument& out, std::string& reason) {
    // Null with size 0 is let through: it is parsed as an empty text, which rapidjson reports as
    // an error.
    if (!data && size > 0) {
        reason = "no data";
        return false;
    }
    rapidjson::Document doc;
    // Iterative parsing keeps deeply nested input off the call stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    // The size is passed along, so the bytes need no terminating zero. The encoding flag makes
    // malformed UTF-8 inside a string a parse error.
    doc.Parse<kFlags>(data ? data : "", size);
    if (doc.HasParseError()) {
        reason = std::string("JSON error at offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
                 rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    Parser p;
    // Cleared first, because members absent from the file are not written and would otherwise keep
    // what a reused `out` held.
    out = LayoutDocument{};
    if (!p.parse(doc, out)) {
        reason = p.reason;
        return false;
    }
    return true;
}

}  // namespace eng
