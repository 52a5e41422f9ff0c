// Loading layouts: every node kind and property, defaults, the cache, and refused input.
#include <filesystem>
#include <fstream>

#include "engine/base/ref.h"
#include "engine/fx/particle_system.h"
#include "engine/layout/layout_cache.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "tests/support/font_file.h"
#include "layout_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using eng::Color3B;
using eng::LayoutReader;
using eng::Node;
using eng::Size;
using eng::Vec2;

// Adds nothing to the shared fixture and only gives these tests a suite name of their own. The
// base resets the engine and registers the asset roots before each test, so no cached layout or
// texture setup has to be repeated here.
class LayoutReaderTest : public layout_test::LayoutTest {};

// Keeps the order of getChildren(), which the tests compare as well as the names. For a loaded
// tree that order is by z, and by file order where z is equal.
std::vector<std::string> childNames(const Node* n) {
    std::vector<std::string> names;
    for (Node* c : n->getChildren()) names.push_back(c->getName());
    return names;
}

// Takes the expected size from the picture itself, so the tests hold when the artwork changes its
// dimensions. The name must be one the texture cache can load, because the texture is read at
// once.
Size pictureSize(const std::string& file) {
    eng::Texture* t = eng::TextureCache::instance().get(file);
    return Size(static_cast<float>(t->width()), static_cast<float>(t->height()));
}

// test/all_kinds.csb:
//   all_kinds (design 680 x 1024)
//   ├─ group (z -2) ─ third (z -1), second, first (z 1)
//   ├─ stretched, label, adapting, bar, bare      (z 0, file order)
//   ├─ logo (z 4)
//   └─ sparks (z 9)
TEST_F(LayoutReaderTest, LoadsEveryKindWithAllItsProperties) {
    // Has to be in place before the load, since it only collects lines logged while it is alive.
    layout_test::LogCapture log;
    Node* root = LayoutReader::load("test/all_kinds.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.countStartingWith("missing "), 0u) << "every picture and particle file resolves";

    EXPECT_EQ(root->getName(), "all_kinds");
    EXPECT_EQ(root->getContentSize(), Size(680, 1024));  // the design size wins over "size"
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(root->getParent(), nullptr);
    // The z values -2, 0, 4 and 9 put group first and logo and sparks last. The five nodes at z 0
    // stay in file order between them, so an unstable sort would fail here.
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"group", "stretched", "label", "adapting", "bar",
                                                          "bare", "logo", "sparks"}));

    Node* group = root->getChildByName("group");
    EXPECT_EQ(group->getTag(), 3);
    EXPECT_EQ(group->getTimelineId(), 1);
    EXPECT_EQ(group->getPosition(), Vec2(10.5f, -20));
    EXPECT_EQ(group->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(group->getContentSize(), Size(100, 50));
    // The two axes differ in both scale and rotation, so a reader that mixed up x and y, or used
    // one value for both, would be caught.
    EXPECT_EQ(group->getScaleX(), 2.f);
    EXPECT_EQ(group->getScaleY(), 0.5f);
    EXPECT_EQ(group->getRotationSkewX(), 30.f);
    EXPECT_EQ(group->getRotationSkewY(), 45.f);
    EXPECT_EQ(group->getOpacity(), 128);
    EXPECT_FALSE(group->isVisible());
    EXPECT_EQ(group->getLocalZOrder(), -2);
    EXPECT_EQ(group->getColor(), Color3B(10, 20, 30));
    // The default is true, as bare shows below, so false proves that the property was read.
    EXPECT_FALSE(group->isCascadeEnabled());
    // Children are sorted inside a nested node too, not just under the root: third has z -1 and
    // first has z 1.
    EXPECT_EQ(childNames(group), (std::vector<std::string>{"third", "second", "first"}));

    // The cast gives null for a missing child as well as for one of another kind, so the assertion
    // after it covers both.
    auto* logo = dynamic_cast<eng::Sprite*>(root->getChildByName("logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->fileName(), "common/logo.png");
    // A sprite without a stretched size takes the dimensions of its picture.
    EXPECT_EQ(logo->getContentSize(), pictureSize("common/logo.png"));
    EXPECT_EQ(logo->getTag(), 12);
    EXPECT_EQ(logo->getTimelineId(), 2);
    EXPECT_EQ(logo->getPosition(), Vec2(512, 340));
    EXPECT_EQ(logo->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(logo->getScaleX(), 1.5f);
    EXPECT_EQ(logo->getScaleY(), 1.5f);
    EXPECT_EQ(logo->getRotationSkewX(), -90.f);
    EXPECT_EQ(logo->getRotationSkewY(), -90.f);
    EXPECT_EQ(logo->getOpacity(), 0);
    EXPECT_EQ(logo->getColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(logo->isCascadeEnabled());

    auto* stretched = dynamic_cast<eng::Sprite*>(root->getChildByName("stretched"));
    ASSERT_NE(stretched, nullptr);
    // Checked against fixed numbers and not against the picture, unlike logo, because this sprite
    // keeps a size other than its picture's.
    EXPECT_EQ(stretched->getContentSize(), Size(64, 32));
    EXPECT_EQ(stretched->getAnchorPoint(), Vec2(0.5f, 0.5f));

    auto* label = dynamic_cast<eng::Text*>(root->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello\nhorse");
    EXPECT_EQ(label->getFontName(), "fonts/round.ttf");
    EXPECT_EQ(label->getFontSize(), 24.f);
    EXPECT_EQ(label->getTextColor(), eng::Color4B(1, 2, 3, 4));
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlign::Center);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlign::Bottom);
    EXPECT_EQ(label->getTextAreaSize(), Size(300, 80));
    // With content adaptation off, the text area decides the content size, so both come out as 300
    // x 80 whatever the string measures.
    EXPECT_FALSE(label->isIgnoreContentAdapt());
    EXPECT_EQ(label->getContentSize(), Size(300, 80));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getTag(), 7);
    EXPECT_EQ(label->getOpacity(), 200);

    auto* adapting = dynamic_cast<eng::Text*>(root->getChildByName("adapting"));
    ASSERT_NE(adapting, nullptr);
    EXPECT_TRUE(adapting->isIgnoreContentAdapt());
    // The size follows the text at the font's metrics (the pack's font table: Noto Sans).
    const eng::test::FontFile noto;
    ASSERT_TRUE(noto.ok());
    // The expected width is the sum of the glyph advances of "abcd" at size 10. It gets a wider
    // tolerance than the height, which is a single line height.
    EXPECT_NEAR(adapting->getContentSize().width, noto.advance(U"abcd", 10), 0.05f);
    EXPECT_NEAR(adapting->getContentSize().height, noto.lineHeight(10), 1e-3f);
    // Alpha comes out as 255 here, while label carries an explicit fourth component.
    EXPECT_EQ(adapting->getTextColor(), eng::Color4B(9, 8, 7, 255));
    EXPECT_EQ(adapting->getFontName(), "");

    auto* bar = dynamic_cast<eng::LoadingBar*>(root->getChildByName("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPicture(), "common/loading_bar.png");
    EXPECT_EQ(bar->getPercent(), 100.f);  // clamped by the bar
    EXPECT_EQ(bar->getContentSize(), pictureSize("common/loading_bar.png"));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(bar->getScaleY(), 2.f);

    auto* sparks = dynamic_cast<eng::ParticleSystem*>(root->getChildByName("sparks"));
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->getFile(), "layout_test_spark.plist");
    EXPECT_TRUE(sparks->isLoaded());
    EXPECT_FLOAT_EQ(sparks->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(sparks->getLife(), 0.25f);
    EXPECT_EQ(sparks->getRotation(), 15.f);
    EXPECT_EQ(sparks->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sparks->getLocalZOrder(), 9);

    Node* bare = root->getChildByName("bare");
    // Compares the exact dynamic type. A dynamic_cast to Node would also accept a sprite or a
    // text, and so could not show that a node without a kind becomes a plain Node.
    EXPECT_EQ(typeid(*bare), typeid(Node));
    EXPECT_EQ(bare->getTag(), -1);
    // Zero stands for no timeline id. The reader refuses an explicit 0 as out of range, so a file
    // cannot ask for it.
    EXPECT_EQ(bare->getTimelineId(), 0);
    EXPECT_EQ(bare->getPosition(), Vec2(0, 0));
    // Plain nodes are anchored at the corner by default, while the sprite, text, bar and particle
    // nodes above default to the centre.
    EXPECT_EQ(bare->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(bare->getContentSize(), Size(0, 0));
    EXPECT_EQ(bare->getScaleX(), 1.f);
    EXPECT_EQ(bare->getRotation(), 0.f);
    EXPECT_EQ(bare->getOpacity(), 255);
    EXPECT_TRUE(bare->isVisible());
    EXPECT_EQ(bare->getColor(), Color3B::white());
    EXPECT_TRUE(bare->isCascadeEnabled());
    EXPECT_EQ(bare->getLocalZOrder(), 0);
}

TEST_F(LayoutReaderTest, CascadingOpacityReachesTheChildren) {
    const std::string json = R"({"design": [10, 10], "root": {"opacity": 100, "children": [{"name": "c"}]}})";
    Node* root = LayoutReader::loadFromBuffer(json.data(), json.size());
    ASSERT_NE(root, nullptr);
    // The child sets no opacity and so has 255 of its own. Scaled by the parent's 100 that gives
    // 255 * 100 / 255 = 100.
    EXPECT_EQ(root->getChildByName("c")->getDisplayedOpacity(), 100);
}

TEST_F(LayoutReaderTest, RootIsAutoreleasedAndAddedNowhere) {
    Node* root = LayoutReader::load("test/no_timeline.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), nullptr);
    // The one reference belongs to the autorelease pool. A caller that wants to keep the tree has
    // to add it to a parent or retain it before the pool lets go.
    EXPECT_EQ(root->referenceCount(), 1u);
    EXPECT_TRUE(eng::AutoreleasePool::instance().contains(root));
}

TEST_F(LayoutReaderTest, MissingFileLogsOneLineAndAnswersNull) {
    layout_test::LogCapture log;
    EXPECT_EQ(LayoutReader::load("test/nothing_here.csb"), nullptr);
    EXPECT_EQ(LayoutReader::loadTimeline("test/nothing_here.csb"), nullptr);
    // The line names the layout as the caller wrote it, without the .json ending that fileName()
    // adds. Each of the two calls logs its own line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"missing layout: test/nothing_here.csb",
                                                   "missing layout: test/nothing_here.csb"}));
}

TEST_F(LayoutReaderTest, MalformedFilesLogTheirReasonAndAnswerNull) {
    struct Case {
        const char* name;
        const char* line;
    } cases[] = {
        {"test/corrupt.csb", "bad layout: test/corrupt.csb: JSON error at offset 92: Invalid value."},
        {"test/wrong_type.csb", "bad layout: test/wrong_type.csb: root.children[1].position: expected [x, y]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layout_test::LogCapture log;
        EXPECT_EQ(LayoutReader::load(c.name), nullptr);
        // The timeline is refused even when the fault lies among the nodes, as in wrong_type.csb.
        // The whole document is checked whichever half is asked for.
        EXPECT_EQ(LayoutReader::loadTimeline(c.name), nullptr);
        EXPECT_EQ(log.lines, (std::vector<std::string>{c.line, c.line}));  // not cached: logged again
        // Only documents that parsed enter the cache, so a repaired file is picked up without a
        // purge.
        EXPECT_FALSE(eng::LayoutCache::get().contains(c.name));
    }
}

// One refused document and the text expected after the "bad layout: case: " prefix. The reason
// starts with the path of the offending member where there is one.
struct BadCase {
    const char* json;
    const char* reason;
};

// Builds a chain of single children. nested(2) gives a root holding a node that holds an empty
// node, so there are levels + 1 nodes and the innermost lies levels steps below the root.
std::string nested(int levels) {
    std::string s = R"({"design": [1, 1], "root": )";
    for (int i = 0; i < levels; ++i) s += R"({"children": [)";
    s += "{}";
    for (int i = 0; i < levels; ++i) s += "]}";
    return s + "}";
}

TEST_F(LayoutReaderTest, RefusesInputThatBreaksTheFormat) {
    // Grouped by stage: JSON syntax, top-level members, node properties, then the timeline.
    // Offsets count bytes from zero, so the stray x after the 31 characters before it is reported
    // at 31. 1e400 does not fit a double and fails as JSON, while 1e300 parses and fails the range
    // check. Likewise 1e10 is read as a floating-point number and refused as no integer, while
    // 4294967296 (2^32) is an integer that is too large for a tag.
    const BadCase cases[] = {
        {"", "JSON error at offset 0: The document is empty."},
        {"{\"design\": [1, 1], \"root\": {}} x", "JSON error at offset 31: The document root must not be followed by other values."},
        {"{\"design\": [1, 1e400], \"root\": {}}", "JSON error at offset 15: Number too big to be stored in double."},
        {"{\"design\": [1, 1], \"root\": {\"name\": \"\xff\"}}", "JSON error at offset 37: Invalid encoding in string."},
        {"[]", "expected an object at the top"},
        {R"({"root": {}})", "missing \"design\""},
        {R"({"design": [1, 1]})", "missing \"root\""},
        {R"({"version": 2, "design": [1, 1], "root": {}})", "version: unsupported version"},
        {R"({"design": [1024], "root": {}})", "design: expected [x, y]"},
        {R"({"design": [-1, 680], "root": {}})", "design[0]: expected a number >= 0"},
        {R"({"design": [1e300, 680], "root": {}})", "design[0]: number out of range"},
        {R"({"design": [1, 1], "root": []})", "root: expected a node object"},
        {R"({"design": [1, 1], "root": {"name": 5}})", "root.name: expected a string"},
        {R"({"design": [1, 1], "root": {"kind": "button"}})", "root.kind: unknown kind"},
        {R"({"design": [1, 1], "root": {"kind": 3}})", "root.kind: expected a string"},
        {R"({"design": [1, 1], "root": {"kind": "sprite"}})", "root: missing \"picture\""},
        {R"({"design": [1, 1], "root": {"kind": "loadingbar", "percent": 5}})", "root: missing \"picture\""},
        {R"({"design": [1, 1], "root": {"kind": "particle", "picture": "a.png"}})", "root: missing \"file\""},
        {R"({"design": [1, 1], "root": {"opacity": 300}})", "root.opacity: integer out of range"},
        {R"({"design": [1, 1], "root": {"opacity": 1.5}})", "root.opacity: expected an integer in range"},
        {R"({"design": [1, 1], "root": {"opacity": true}})", "root.opacity: expected an integer"},
        {R"({"design": [1, 1], "root": {"tag": 1e10}})", "root.tag: expected an integer in range"},
        {R"({"design": [1, 1], "root": {"tag": 4294967296}})", "root.tag: integer out of range"},
        {R"({"design": [1, 1], "root": {"z": -2147483649}})", "root.z: integer out of range"},
        {R"({"design": [1, 1], "root": {"timelineId": 0}})", "root.timelineId: integer out of range"},
        {R"({"design": [1, 1], "root": {"position": [1, "2"]}})", "root.position[1]: expected a number"},
        {R"({"design": [1, 1], "root": {"position": [1e7, 0]}})", "root.position[0]: number out of range"},
        {R"({"design": [1, 1], "root": {"scale": [1, 2, 3]}})", "root.scale: expected [x, y]"},
        {R"({"design": [1, 1], "root": {"scale": 1e5}})", "root.scale: number out of range"},
        {R"({"design": [1, 1], "root": {"rotation": "left"}})", "root.rotation: expected a number or [x, y]"},
        {R"({"design": [1, 1], "root": {"visible": 1}})", "root.visible: expected true or false"},
        {R"({"design": [1, 1], "root": {"color": [1, 2]}})", "root.color: expected [r, g, b]"},
        {R"({"design": [1, 1], "root": {"color": [1, 2, 256]}})", "root.color[2]: integer out of range"},
        {R"({"design": [1, 1], "root": {"children": {}}})", "root.children: expected an array of nodes"},
        {R"({"design": [1, 1], "root": {"children": [{}, 3]}})", "root.children[1]: expected a node object"},
        {R"({"design": [1, 1], "root": {"children": [{"size": [10, -1]}]}})", "root.children[0].size[1]: expected a number >= 0"},
        {R"({"design": [1, 1], "root": {"timelineId": 4, "children": [{"timelineId": 4}]}})",
         "root.children[0].timelineId: timeline id used twice"},
        {R"({"design": [1, 1], "root": {"kind": "text", "fontSize": -3}})", "root.fontSize: expected a number >= 0"},
        {R"({"design": [1, 1], "root": {"kind": "text", "hAlign": "middle"}})",
         "root.hAlign: expected \"left\", \"center\" or \"right\""},
        {R"({"design": [1, 1], "root": {"kind": "text", "textColor": [1, 2, 3, 4, 5]}})",
         "root.textColor: expected [r, g, b] or [r, g, b, a]"},
        {R"({"design": [1, 1], "root": {"kind": "text", "area": [-5, 5]}})", "root.area[0]: expected a number >= 0"},
        {R"({"design": [1, 1], "root": {"kind": "loadingbar", "picture": "a.png", "percent": "full"}})",
         "root.percent: expected a number"},
        {R"({"design": [1, 1], "root": {}, "timeline": []})", "timeline: expected a timeline object"},
        {R"({"design": [1, 1], "root": {}, "timeline": {"lastFrame": -1}})", "timeline.lastFrame: integer out of range"},
        {R"({"design": [1, 1], "root": {}, "timeline": {"tracks": [{"node": 1, "property": "position"}]}})",
         "timeline.tracks[0]: missing \"keys\""},
        {R"({"design": [1, 1], "root": {}, "timeline": {"tracks": [{"node": 1, "property": "colour", "keys": []}]}})",
         "timeline.tracks[0].property: expected \"position\", \"scale\", \"rotation\", \"opacity\" or \"visible\""},
        {R"({"design": [1, 1], "root": {}, "timeline": {"tracks": [{"node": 1, "property": "opacity", "keys": []}]}})",
         "timeline.tracks[0].keys: expected a non-empty array of keys"},
        {R"({"design": [1, 1], "root": {}, "timeline": {"tracks": [{"node": 1, "property": "opacity", "keys": [{"frame": 5, "value": 1}, {"frame": 5, "value": 2}]}]}})",
         "timeline.tracks[0].keys[1]: key frames must increase"},
        {R"({"design": [1, 1], "root": {}, "timeline": {"tracks": [{"node": 1, "property": "visible", "keys": [{"frame": 0, "value": 1}]}]}})",
         "timeline.tracks[0].keys[0].value: expected true or false"},
        {R"({"design": [1, 1], "root": {}, "timeline": {"tracks": [{"node": 1, "property": "position", "keys": [{"frame": -1, "value": [0, 0]}]}]}})",
         "timeline.tracks[0].keys[0].frame: integer out of range"},
        {R"({"design": [1, 1], "root": {}, "timeline": {"tracks": [{"node": 1, "property": "scale", "keys": [{"frame": 2}]}]}})",
         "timeline.tracks[0].keys[0]: missing \"value\""},
        {R"({"design": [1, 1], "root": {}, "timeline": {"animations": [{"name": "a", "start": 5, "end": 4}]}})",
         "timeline.animations[0].end: end before start"},
        {R"({"design": [1, 1], "root": {}, "timeline": {"lastFrame": 10, "animations": [{"name": "a", "start": 5, "end": 11}]}})",
         "timeline.animations[0]: animation ends after the last frame"},
        {R"({"design": [1, 1], "root": {}, "timeline": {"animations": [{"name": "a", "start": 0, "end": 1}, {"name": "a", "start": 0, "end": 2}]}})",
         "timeline.animations[1]: animation name used twice"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.json);
        layout_test::LogCapture log;
        // Gives the length to pass along. For the empty case the size is 0 but the pointer is
        // valid, which differs from the null buffers tested further down.
        const std::string json = c.json;
        EXPECT_EQ(LayoutReader::loadFromBuffer(json.data(), json.size(), "case"), nullptr);
        // Both entry points must give the same reason, so a fault in the nodes refuses the
        // timeline and a fault in the timeline refuses the nodes.
        EXPECT_EQ(LayoutReader::loadTimelineFromBuffer(json.data(), json.size(), "case"), nullptr);
        const std::string line = std::string("bad layout: case: ") + c.reason;
        // Exactly one line for each call: reading stops at the first fault and does not report any
        // that follow.
        EXPECT_EQ(log.lines, (std::vector<std::string>{line, line}));
    }
}

TEST_F(LayoutReaderTest, NestingIsLimited) {
    // The limit is inclusive. The root counts as depth 0, so kMaxDepth wrappers put the innermost
    // node exactly at the limit.
    const std::string ok = nested(eng::LayoutLimits::kMaxDepth);
    Node* root = LayoutReader::loadFromBuffer(ok.data(), ok.size());
    ASSERT_NE(root, nullptr);
    int depth = 0;
    // Follows the first child down to the childless node. Each step is one level, so the count
    // must equal the argument given to nested().
    for (Node* n = root; n->getChildrenCount() > 0; n = n->getChildren()[0]) ++depth;
    EXPECT_EQ(depth, eng::LayoutLimits::kMaxDepth);

    // Starts after the accepted load, so the single line expected below can only come from the
    // tree that is one level too deep.
    layout_test::LogCapture log;
    const std::string deep = nested(eng::LayoutLimits::kMaxDepth + 1);
    EXPECT_EQ(LayoutReader::loadFromBuffer(deep.data(), deep.size()), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    // Looks for the reason inside the line, which leaves the text in front of it open.
    EXPECT_NE(log.lines[0].find("nodes nested too deeply"), std::string::npos) << log.lines[0];

    // Deep JSON that is not nodes (an ignored member) neither overflows the stack nor fails.
    std::string arrays = R"({"design": [1, 1], "root": {}, "notes": )";
    // The brackets balance, so the document is valid JSON and only its depth could get it refused.
    // The node limit does not apply, because "notes" is not a node.
    arrays += std::string(200000, '[') + std::string(200000, ']') + "}";
    EXPECT_NE(LayoutReader::loadFromBuffer(arrays.data(), arrays.size()), nullptr);
}

TEST_F(LayoutReaderTest, NullOrEmptyBufferIsRefused) {
    layout_test::LogCapture log;
    EXPECT_EQ(LayoutReader::loadFromBuffer(nullptr, 0), nullptr);
    EXPECT_EQ(LayoutReader::loadFromBuffer(nullptr, 10), nullptr);
    // A null pointer with length 0 counts as an empty document and gets the parser's message. With
    // length 10 it claims data that is not there and is refused with a reason of its own. Both
    // lines say "buffer", the name used when the caller passes none.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"bad layout: buffer: JSON error at offset 0: The document is empty.",
                                                   "bad layout: buffer: no data"}));
}

TEST_F(LayoutReaderTest, FileWithoutTimelineGivesAnEmptyOne) {
    eng::Timeline* t = LayoutReader::loadTimeline("test/no_timeline.csb");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getLastFrame(), 0);
    EXPECT_TRUE(t->data().tracks.empty());
    // Actions step only on nodes in the running scene, so one has to exist before root is added to
    // it.
    eng::Engine::instance().runFirstScene(eng::Scene::create());
    Node* root = LayoutReader::load("test/no_timeline.csb");
    eng::Engine::instance().runningScene()->addChild(root);
    int calls = 0;
    t->setLastFrameCallback([&] { ++calls; });
    // The tag is what getActionByTag() looks for at the end of the test.
    t->setTag(1101);
    root->runAction(t);
    t->gotoFrameAndPlay(0, false);
    // More frames than a timeline of length 0 needs, so that a callback repeated on every frame
    // would show up as a count above 1.
    frames(3);
    EXPECT_EQ(calls, 1);
    // A timeline that has played to its end stays attached to its node until it is stopped.
    EXPECT_EQ(root->getActionByTag(1101), t);
}

TEST_F(LayoutReaderTest, NamesMapToJsonFiles) {
    EXPECT_EQ(LayoutReader::fileName("qx_csb/1.csb"), "qx_csb/1.csb.json");
    // A name that already ends in .json is left alone, so mapping a name twice does no harm.
    EXPECT_EQ(LayoutReader::fileName("a/b.csb.json"), "a/b.csb.json");
}

// A layout written to a temporary root, so that the test can change it under the cache.
class LayoutCacheTest : public layout_test::LayoutTest {
protected:
    void SetUp() override {
        // The base must run first: it resets the engine and adds the usual asset roots, which are
        // then cleared so that only the temporary folder is searched.
        LayoutTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is written to a
        // wrong place.
        ASSERT_FALSE(folder.path().empty());
        dir = folder.path();
        // Opening a file for writing does not create its folder, so write() depends on this one.
        std::filesystem::create_directories(dir / "ui");
        eng::Files::get().clearAssetRoots();
        eng::Files::get().addAssetRoot(dir.string());
    }
    void TearDown() override {
        // The engine is reset while the folder still exists, because members of the fixture are
        // destroyed only after TearDown.
        LayoutTest::TearDown();
    }
    // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
    // next load finds the complete text on disk.
    void write(const std::string& json) { std::ofstream(dir / "ui" / "panel.csb.json") << json; }
    // Loads through the cache like any caller and reduces the result to a string. A refused file
    // becomes "(null)", which no layout in these tests uses as a name.
    std::string rootName() {
        Node* n = LayoutReader::load("ui/panel.csb");
        return n ? n->getName() : "(null)";
    }
    eng::test::TempFolder folder;  // removed with its contents when the test ends
    std::filesystem::path dir;
};

TEST_F(LayoutCacheTest, KeepsParsedDocumentsUntilPurged) {
    write(R"({"design": [1, 1], "root": {"name": "first"}})");
    EXPECT_EQ(rootName(), "first");
    // The cache is asked by the layout's name, not by the .json file it was read from.
    EXPECT_TRUE(eng::LayoutCache::get().contains("ui/panel.csb"));

    write(R"({"design": [1, 1], "root": {"name": "second"}})");
    EXPECT_EQ(rootName(), "first");  // from the cache
    Node* a = LayoutReader::load("ui/panel.csb");
    Node* b = LayoutReader::load("ui/panel.csb");
    // Both trees come from the same cached document and are alive together, so equal pointers
    // would mean a shared tree, and changing one would change the other.
    EXPECT_NE(a, b);  // a new tree every time

    // Goes through the engine and not the cache, which also shows that the engine's purge reaches
    // the layouts.
    eng::Engine::instance().purgeCachedData();
    EXPECT_EQ(eng::LayoutCache::get().size(), 0u);
    EXPECT_EQ(rootName(), "second");

    // A file that went bad after the purge is read (and refused) on every attempt.
    write("{");
    // Needed again, because the load that answered "second" has put a good document back into the
    // cache.
    eng::Engine::instance().purgeCachedData();
    layout_test::LogCapture log;
    EXPECT_EQ(rootName(), "(null)");
    write(R"({"design": [1, 1], "root": {"name": "third"}})");
    // No purge comes before this load. It works because the refused text was not remembered.
    EXPECT_EQ(rootName(), "third");
    // One failed attempt, one line. Only the prefix is compared, so the parser's wording stays
    // free.
    EXPECT_EQ(log.countStartingWith("bad layout: ui/panel.csb: "), 1u);
}

}  // namespace
