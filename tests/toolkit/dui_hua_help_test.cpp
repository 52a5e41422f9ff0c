// The typewriter: a dialogue text typed one UTF-8 character every 1/15 s, the skip button that
// pops in beside the bubble, the end event to the current screen view, and stopping by tag.
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "toolkit/dui_hua_help.h"
#include "toolkit_session.h"

namespace {

// The current screen view with a dialogue bubble; it records the events it is sent.
//   view
//    └─ holder (at (0, 0))
//        └─ bubble: 300 x 120 picture at (400, 300), anchor (0.5, 0.5), scale 2
//            └─ text
class BubbleView : public BaseView {
public:
    void onRun() override {
        holder = eng::Node::create();
        addChild(holder);
        bubble = eng::Sprite::create("toolkit_test/bubble_300x120.png");
        bubble->setPosition(400, 300);
        bubble->setScale(2.f);
        holder->addChild(bubble);
        // Starts empty; a test puts its text here before `onRun()`, which takes the string as what
        // to type and clears the widget.
        text = eng::Text::create("", "font", 24);
        bubble->addChild(text);
    }
    void callback(const std::string& event) override { events.push_back(event); }

    eng::Node* holder = nullptr;
    eng::Sprite* bubble = nullptr;
    eng::Text* text = nullptr;
    std::vector<std::string> events;
};

// Time is counted in frames of 1/60 s, so one tick is 4 frames. A text of N characters completes
// on tick N + 2, that is after 4 x (N + 2) frames; the frame counts in the tests follow from this.
class TypewriterTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        view = showView<BubbleView>();
        frames(1);
    }
    static DuiHuaHelp* typewriter() { return DuiHuaHelp::getInstance(); }
    // The typing action runs on the scene, not on the text, so it is looked up there; null means
    // typing has completed, was stopped or never started.
    static eng::Action* typing() { return scene()->getActionByTag(DuiHuaHelp::kActionTag); }
    // The button hangs beside the bubble under the bubble's parent, so the bubble's scale of 2
    // does not enlarge it.
    eng::Node* skip() const { return view->holder->getChildByName("skip_sprite"); }

    BubbleView* view = nullptr;
};

TEST_F(TypewriterTest, TypesOneCharacterEveryFifteenthOfASecondThenCompletes) {
    const std::string text = "ab\xE4\xB8\xAD";  // two letters and a three-byte character
    view->text->setString(text);
    // Hidden on purpose: the loop below expects the typewriter to have shown it by the first tick.
    view->text->setVisible(false);
    typewriter()->onRun(view->text, true);
    EXPECT_EQ(view->text->getString(), "");
    // Opacity is the progress mark: 254 while typing, 255 once complete. A stopped text stays at
    // 254.
    EXPECT_EQ(view->text->getOpacity(), 254);
    ASSERT_NE(typing(), nullptr);

    // Tick k comes after 4k frames of 1/60 s.
    const std::vector<std::string> shown = {"a", "ab", text, text};
    for (size_t k = 1; k <= shown.size(); ++k) {
        // Three frames must change nothing and the fourth must add the character, which catches a
        // tick that comes early as well as one that comes late. The last entry of `shown` repeats
        // because tick 4 adds nothing to three characters.
        frames(3);
        EXPECT_EQ(view->text->getString(), k == 1 ? "" : shown[k - 2]) << "just before tick " << k;
        frames(1);
        EXPECT_EQ(view->text->getString(), shown[k - 1]) << "tick " << k;
        EXPECT_TRUE(view->text->isVisible());
        EXPECT_EQ(view->text->getOpacity(), 254);
        EXPECT_TRUE(view->events.empty());
    }
    frames(4);  // tick 5 = (N + 2) / 15 s: complete
    EXPECT_EQ(view->text->getOpacity(), 255);
    EXPECT_EQ(view->events, std::vector<std::string>{"game_duihua_over"});
    EXPECT_EQ(typing(), nullptr);
    // Two more ticks' worth of time, to show that the event is not sent again.
    frames(8);
    EXPECT_EQ(view->events.size(), 1u);
}

TEST_F(TypewriterTest, EmptyTextCompletesOnTheSecondTick) {
    typewriter()->onRun(view->text, false);
    frames(4);
    EXPECT_EQ(view->text->getOpacity(), 254);
    frames(4);
    EXPECT_EQ(view->text->getOpacity(), 255);
    EXPECT_EQ(view->events.size(), 1u);
    EXPECT_EQ(skip(), nullptr);  // no skip button asked for
}

TEST_F(TypewriterTest, StoppingTheTaggedActionEndsTypingWithoutTheEvent) {
    view->text->setString("hello");
    typewriter()->onRun(view->text, true);
    frames(8);
    EXPECT_EQ(view->text->getString(), "he");
    // The number is written out, so the test also fails if `kActionTag` takes another value.
    scene()->stopActionByTag(1234);  // the skip tap, the scene switcher
    // Longer than the rest of the run: "hello" would complete on tick 7, which is 20 frames from
    // here.
    frames(30);
    EXPECT_EQ(view->text->getString(), "he");
    EXPECT_EQ(view->text->getOpacity(), 254);
    EXPECT_TRUE(view->events.empty());
}

TEST_F(TypewriterTest, SkipButtonPopsInAtTheBubblesBottomRightAndPulses) {
    view->text->setString("x");
    typewriter()->onRun(view->text, true);
    eng::Node* button = skip();
    ASSERT_NE(button, nullptr);
    auto* sprite = dynamic_cast<eng::Sprite*>(button);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->fileName(), "skip.png");
    // An anchor outside 0..1 lies beyond the picture's edge: placed on the bubble's corner, it
    // leaves the button inside, 5% of its own size from the right and bottom edges.
    EXPECT_NEAR_VEC(button->getAnchorPoint(), 1.05f, -0.05f);
    // Unscaled bottom-right corner of the bubble: (400 + 300 x 0.5, 300 - 120 x 0.5).
    EXPECT_NEAR_VEC(button->getPosition(), 550, 240);
    EXPECT_EQ(button->getScale(), 0.f);

    // Times count from the button's creation: nothing until 0.5 s, full size at 1.0 s, then a
    // pulse between 1 and 1.05 taking 0.75 s each way.
    struct Checkpoint {
        double at;
        float scale;
    } checkpoints[] = {{0.5, 0.f}, {0.75, 0.5f}, {1.0, 1.f}, {1.75, 1.05f}, {2.5, 1.f}, {3.25, 1.05f}};
    double done = 0;
    for (const Checkpoint& c : checkpoints) {
        seconds(c.at - done);
        done = c.at;
        EXPECT_NEAR(button->getScaleX(), c.scale, 1e-3) << "at " << c.at;
    }
    EXPECT_EQ(button->getOpacity(), 255);
}

TEST_F(TypewriterTest, ANewBubbleReplacesTheOldSkipButton) {
    view->text->setString("one");
    typewriter()->onRun(view->text, true);
    // Past the 1.0 s pop-in, so the first button is at full size and a scale of 0 below can only
    // belong to a new one.
    seconds(1.2);
    eng::Node* first = skip();
    ASSERT_NE(first, nullptr);
    scene()->stopActionByTag(DuiHuaHelp::kActionTag);
    view->text->setString("two");
    typewriter()->onRun(view->text, true);
    // Counted by walking the children, since a lookup by name returns a single node and would hide
    // a leftover button.
    int buttons = 0;
    for (eng::Node* n : view->holder->getChildren()) buttons += n->getName() == "skip_sprite" ? 1 : 0;
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(skip()->getScale(), 0.f);  // the new one, popping in again
}

TEST_F(TypewriterTest, NoCurrentViewMeansNoEvent) {
    view->text->setString("a");
    typewriter()->onRun(view->text, true);
    // Only the receiver of the event goes; the action on the scene keeps ticking and still
    // completes "a" on tick 3, after 12 frames.
    MainLayer::getInstance()->setUINode(nullptr);
    frames(12);
    EXPECT_EQ(view->text->getOpacity(), 255);
    EXPECT_TRUE(view->events.empty());
    EXPECT_EQ(typing(), nullptr);
}

TEST_F(TypewriterTest, ANodeThatIsNotATextStartsNothing) {
    typewriter()->onRun(view->bubble, true);
    typewriter()->onRun(nullptr, true);
    EXPECT_EQ(typing(), nullptr);
    EXPECT_EQ(skip(), nullptr);
    EXPECT_TRUE(host().logged("not a text widget"));
}

TEST_F(TypewriterTest, SplitsByLeadByteWithoutValidating) {
    // The first byte alone decides how many bytes a character takes, up to the end of the string;
    // the following bytes are not checked. Literals are split after an escape such as "\x80"
    // because a following hex digit, like "a", would be read as part of it.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> characters;
    } cases[] = {
        {"empty", "", {}},
        {"ascii", "ab", {"a", "b"}},
        {"two letters and a three-byte character", "ab\xE4\xB8\xAD", {"a", "b", "\xE4\xB8\xAD"}},
        {"two-byte", "\xC3\xA9x", {"\xC3\xA9", "x"}},
        {"four-byte", "\xF0\x9F\x90\xB4!", {"\xF0\x9F\x90\xB4", "!"}},
        {"cut at the end", "a\xE4\xB8", {"a", "\xE4\xB8"}},
        {"stray continuation takes the next byte", "\x80" "ab", {"\x80" "a", "b"}},
        {"five-byte lead", "\xF8" "abcdef", {"\xF8" "abcd", "e", "f"}},
        {"six-byte lead", "\xFC" "abcde", {"\xFC" "abcde"}},
        {"seven-byte lead", "\xFE" "abcdefg", {"\xFE" "abcdef", "g"}},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        DuiHuaHelp help;
        EXPECT_EQ(help.parseUTF8(text), c.characters) << c.what;
        EXPECT_EQ(help.getCount(), static_cast<int>(c.characters.size())) << c.what;
    }
}

TEST_F(TypewriterTest, SubstringsByStoredCharacters) {
    DuiHuaHelp help;
    view->text->setString("ab\xE4\xB8\xAD" "d");
    help.onRun(view->text, false);
    // The action sits on the scene while `help` is local to this test, so it is stopped before any
    // frame can run it.
    scene()->stopActionByTag(DuiHuaHelp::kActionTag);
    std::string full = help.getFullText();
    // The range is half open and counts characters, not bytes: 2..4 gives the three-byte character
    // and "d", four bytes in all. A start past the end gives an empty string.
    struct Case {
        int from, to;
        std::string out;
    } cases[] = {
        {0, 0, ""}, {0, 1, "a"}, {0, 3, "ab\xE4\xB8\xAD"}, {2, 4, "\xE4\xB8\xAD" "d"},
        {3, 2, ""}, {0, 5, full},  // fewer than `to` characters: the whole text
    };
    for (const Case& c : cases) EXPECT_EQ(help.subUTF8(full, c.from, c.to), c.out) << c.from << ".." << c.to;
}

}  // namespace
