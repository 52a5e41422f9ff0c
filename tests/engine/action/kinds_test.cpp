// Every action kind: frame count and exact end state, for the action and for its clone.
#include <functional>

#include "action_fixture.h"

namespace eng::test {
namespace {

// The properties that the action tests set and compare. The defaults are mostly not neutral, so
// relative and absolute actions end differently: from position 10,20 a move by -5,5 ends at 5,25,
// not at -5,5.
struct NodeState {
    Vec2 position{10.f, 20.f};
    float scaleX = 2.f, scaleY = 2.f;
    float rotationX = 30.f, rotationY = 30.f;
    float skewX = 0.f, skewY = 0.f;
    bool visible = true;
    uint8_t opacity = 100;
    Color3B color{200, 100, 50};

    // Rotation is set per axis because some rows start with different values for the two.
    void applyTo(Node* n) const {
        n->setPosition(position);
        n->setScale(scaleX, scaleY);
        n->setRotationSkewX(rotationX);
        n->setRotationSkewY(rotationY);
        n->setSkewX(skewX);
        n->setSkewY(skewY);
        n->setVisible(visible);
        n->setOpacity(opacity);
        n->setColor(color);
    }
    // Reads back the same properties that applyTo writes. A property added to the struct must also
    // be added here, in applyTo and in expectState, or it goes unchecked.
    static NodeState of(const Node* n) {
        NodeState s;
        s.position = n->getPosition();
        s.scaleX = n->getScaleX();
        s.scaleY = n->getScaleY();
        s.rotationX = n->getRotationSkewX();
        s.rotationY = n->getRotationSkewY();
        s.skewX = n->getSkewX();
        s.skewY = n->getSkewY();
        s.visible = n->isVisible();
        s.opacity = n->getOpacity();
        s.color = n->getColor();
        return s;
    }
};

// Uses exact equality even for floats: a finished action has to land on its target with no
// rounding left over. The text in what names the failing row.
void expectState(const NodeState& want, const Node* n, const std::string& what) {
    const NodeState got = NodeState::of(n);
    EXPECT_EQ(got.position, want.position) << what << ": position " << got.position.x << "," << got.position.y;
    EXPECT_EQ(got.scaleX, want.scaleX) << what;
    EXPECT_EQ(got.scaleY, want.scaleY) << what;
    EXPECT_EQ(got.rotationX, want.rotationX) << what;
    EXPECT_EQ(got.rotationY, want.rotationY) << what;
    EXPECT_EQ(got.skewX, want.skewX) << what;
    EXPECT_EQ(got.skewY, want.skewY) << what;
    EXPECT_EQ(got.visible, want.visible) << what;
    EXPECT_EQ(got.opacity, want.opacity) << what;
    EXPECT_EQ(got.color, want.color) << what;
}

// One action kind under test. make is a factory because each row needs its action created inside
// the loop, after the node is ready.
struct Row {
    const char* name;
    std::function<Action*()> make;
    // This is the duration times 60, rounded up, and at least 1: 0.025 s is 1.5 frames and takes
    // 2, 0.5833333 s takes 35, and a zero duration takes 1.
    int frames;                               // frames until the action ends
    std::function<void(NodeState&)> change;   // the end state, from the start state
    // Optional change to the start state, made before change is applied; when empty, the NodeState
    // defaults are used.
    std::function<void(NodeState&)> setup = {};
};

using Kinds = ActionTest;

// Runs each action beside its clone on a second node with the same start state, and checks the
// frame in which they end and the state they leave. Properties a row does not mention must come
// out unchanged.
TEST_F(Kinds, EndStateAndFrameCount) {
    // The spline row captures this vector by reference, which holds because its factory is called
    // within this test. Only the last point shows in the expected end state.
    const std::vector<Vec2> spline = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 50}, {200.5f, 10.25f}};
    // Expected values follow from the start state. TintBy takes 200,100,50 by -100,50,300 to
    // 100,150,255, the last clamped from 350. RotateBy gives 30 + 360 = 390 without wrapping. A
    // Spawn lasts as long as its longest member, 60 frames here, and a Repeat of three 6-frame
    // moves takes 18. Blink must give back the visibility it started with, which is why it also
    // has a row that begins hidden. Scale products are written as float expressions so that they
    // round like the action's own result.
    const Row rows[] = {
        {"MoveTo", [] { return MoveTo::create(0.5f, {100.3f, -7.1f}); }, 30, [](NodeState& s) { s.position = {100.3f, -7.1f}; }},
        {"MoveBy", [] { return MoveBy::create(0.025f, {8.f, 0.f}); }, 2, [](NodeState& s) { s.position = {18.f, 20.f}; }},
        {"MoveBy 0", [] { return MoveBy::create(0.f, {-5.f, 5.f}); }, 1, [](NodeState& s) { s.position = {5.f, 25.f}; }},
        {"JumpBy", [] { return JumpBy::create(0.5f, {0.f, 0.f}, 50.f, 1); }, 30, [](NodeState&) {}},
        {"JumpBy down", [] { return JumpBy::create(0.5f, {30.f, 0.f}, -50.f, 2); }, 30, [](NodeState& s) { s.position = {40.f, 20.f}; }},
        {"JumpTo", [] { return JumpTo::create(1.f, {200.7f, 20.f}, 30.f, 2); }, 60, [](NodeState& s) { s.position = {200.7f, 20.f}; }},
        {"BezierBy", [] { return BezierBy::create(1.f, {0, 100}, {100, 100}, {100, 0}); }, 60, [](NodeState& s) { s.position = {110.f, 20.f}; }},
        {"BezierTo", [] { return BezierTo::create(0.5f, {0, 100}, {100, 100}, {33.3f, 0.7f}); }, 30, [](NodeState& s) { s.position = {33.3f, 0.7f}; }},
        {"CardinalSplineTo", [&] { return CardinalSplineTo::create(2.f, spline, 0.f); }, 120, [](NodeState& s) { s.position = {200.5f, 10.25f}; }},
        {"ScaleTo", [] { return ScaleTo::create(0.2f, 0.f); }, 12, [](NodeState& s) { s.scaleX = s.scaleY = 0.f; }},
        {"ScaleTo xy 0s", [] { return ScaleTo::create(0.f, 0.3f, 1.7f); }, 1, [](NodeState& s) { s.scaleX = 0.3f; s.scaleY = 1.7f; }},
        {"ScaleBy", [] { return ScaleBy::create(0.1f, 1.1f); }, 6, [](NodeState& s) { s.scaleX = s.scaleY = 2.f * 1.1f; }},
        {"ScaleBy xy", [] { return ScaleBy::create(0.5f, 0.952381f); }, 30,
         [](NodeState& s) { s.scaleX = 3.f * 0.952381f; s.scaleY = 0.5f * 0.952381f; },
         [](NodeState& s) { s.scaleX = 3.f; s.scaleY = 0.5f; }},
        {"RotateTo", [] { return RotateTo::create(0.5f, 90.f); }, 30, [](NodeState& s) { s.rotationX = s.rotationY = 90.f; }},
        {"RotateTo xy", [] { return RotateTo::create(0.5f, 90.f, -45.f); }, 30, [](NodeState& s) { s.rotationX = 90.f; s.rotationY = -45.f; }},
        {"RotateBy", [] { return RotateBy::create(3.f, 360.f); }, 180, [](NodeState& s) { s.rotationX = s.rotationY = 390.f; }},
        {"RotateBy skews", [] { return RotateBy::create(0.1f, -15.f); }, 6,
         [](NodeState& s) { s.rotationX = -5.f; s.rotationY = 25.f; },
         [](NodeState& s) { s.rotationX = 10.f; s.rotationY = 40.f; }},
        {"SkewTo", [] { return SkewTo::create(0.5f, 10.f, -20.f); }, 30, [](NodeState& s) { s.skewX = 10.f; s.skewY = -20.f; }},
        {"SkewBy", [] { return SkewBy::create(0.5f, 5.f, 7.f); }, 30, [](NodeState& s) { s.skewX = 8.f; s.skewY = 6.f; },
         [](NodeState& s) { s.skewX = 3.f; s.skewY = -1.f; }},
        {"FadeTo", [] { return FadeTo::create(1.f, 150); }, 60, [](NodeState& s) { s.opacity = 150; }},
        {"FadeTo 1", [] { return FadeTo::create(0.3f, 1); }, 18, [](NodeState& s) { s.opacity = 1; }},
        {"FadeIn", [] { return FadeIn::create(0.5f); }, 30, [](NodeState& s) { s.opacity = 255; }},
        {"FadeOut", [] { return FadeOut::create(0.3f); }, 18, [](NodeState& s) { s.opacity = 0; }},
        {"TintTo", [] { return TintTo::create(0.2f, 10, 20, 30); }, 12, [](NodeState& s) { s.color = {10, 20, 30}; }},
        {"TintBy", [] { return TintBy::create(0.2f, -100, 50, 300); }, 12, [](NodeState& s) { s.color = {100, 150, 255}; }},
        {"Blink", [] { return Blink::create(0.5f, 3); }, 30, [](NodeState&) {}},
        {"Blink hidden", [] { return Blink::create(0.5f, 3); }, 30, [](NodeState&) {}, [](NodeState& s) { s.visible = false; }},
        {"Show", [] { return Show::create(); }, 1, [](NodeState& s) { s.visible = true; }, [](NodeState& s) { s.visible = false; }},
        {"Hide", [] { return Hide::create(); }, 1, [](NodeState& s) { s.visible = false; }},
        {"Delay", [] { return Delay::create(0.5833333f); }, 35, [](NodeState&) {}},
        {"Call", [] { return Call::create([] {}); }, 1, [](NodeState&) {}},
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.5f, {5, 5}), FadeTo::create(0.5f, 0), Hide::create()); }, 60,
         [](NodeState& s) { s.position = {15.f, 25.f}; s.opacity = 0; s.visible = false; }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(1.f, {5, 5}), ScaleTo::create(0.5f, 1.f)); }, 60,
         [](NodeState& s) { s.position = {15.f, 25.f}; s.scaleX = s.scaleY = 1.f; }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, {1.f, 0.f}), 3); }, 18, [](NodeState& s) { s.position = {13.f, 20.f}; }},
        {"EaseBackOut", [] { return EaseBackOut::create(ScaleTo::create(0.3f, 1.2f)); }, 18, [](NodeState& s) { s.scaleX = s.scaleY = 1.2f; }},
        {"EaseExpoOut", [] { return EaseExpoOut::create(MoveTo::create(0.4f, {-3.3f, 7.7f})); }, 24, [](NodeState& s) { s.position = {-3.3f, 7.7f}; }},
        {"EaseElasticIn", [] { return EaseElasticIn::create(RotateTo::create(0.4f, 10.f)); }, 24, [](NodeState& s) { s.rotationX = s.rotationY = 10.f; }},
        {"EaseInOut", [] { return EaseInOut::create(FadeOut::create(0.25f), 5.f); }, 15, [](NodeState& s) { s.opacity = 0; }},
    };
    for (const Row& row : rows) {
        // Gives the row a new node, so properties and actions left on the previous row's node
        // cannot affect it.
        SetUp();
        NodeState start;
        if (row.setup) row.setup(start);
        // Copied after setup, so change sees the adjusted start. For the second ScaleBy row that
        // means 3 and 0.5 instead of 2 and 2.
        NodeState end = start;
        row.change(end);

        Node* copyNode = Node::create();
        scene->addChild(copyNode);
        start.applyTo(node);
        start.applyTo(copyNode);
        Action* action = row.make();
        node->runAction(action);
        // The clone is taken after the original was handed to its node, so it must not carry over
        // anything from that run.
        copyNode->runAction(action->clone());

        // Stopping one frame short and then running one more pins the exact end frame. For rows of
        // one frame this runs none, so the check below looks at the action straight after
        // runAction.
        frames(row.frames - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << row.name << " ended early";
        frames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << row.name << " still running";
        EXPECT_EQ(copyNode->getNumberOfRunningActions(), 0u) << row.name << " clone still running";
        expectState(end, node, row.name);
        expectState(end, copyNode, std::string(row.name) + " clone");
    }
}

// The original is halfway, at 30 of 60, when it is cloned. After 30 more frames it has finished at
// 60 while the clone, starting from 0 on its own node, has reached 30. A clone that kept the
// elapsed time or the old start position would miss that value.
TEST_F(Kinds, CloneIsAFreshUnstartedCopy) {
    node->setPosition(0.f, 0.f);
    auto* move = MoveBy::create(1.f, {60.f, 0.f});
    node->runAction(move);
    frames(30);
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(move->clone());  // from other's own position, from the beginning
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(60.f, 0.f));
    // Halfway the position comes from a fraction of elapsed time, so a small tolerance is allowed;
    // the end positions are compared exactly.
    EXPECT_NEAR(other->getPositionX(), 30.f, 1e-3f);
    frames(30);
    EXPECT_EQ(other->getPosition(), Vec2(60.f, 0.f));
}

}  // namespace
}  // namespace eng::test
