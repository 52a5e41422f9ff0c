// The toolbox: number and text conversion (saturating on overflow), the deep search for a child
// by name, the masked picture and the painted share (0 rather than 0/0 when nothing counts); and
// the tap-hint arrow.
#include <climits>
#include <string>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "toolkit/draw_manager.h"
#include "toolkit/game_helper.h"
#include "toolkit/guide_arrow.h"
#include "toolkit_session.h"

namespace {

TEST(GameHelperText, IntToStringAndStringToInt) {
    EXPECT_EQ(GameHelper::IntToString(0), "0");
    EXPECT_EQ(GameHelper::IntToString(-42), "-42");
    EXPECT_EQ(GameHelper::IntToString(INT_MIN), "-2147483648");

    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"7", 7},
        {"007", 7},
        {"123", 123},
        {"2147483647", INT_MAX},
        {"-5", 5 - 30},  // the sign adds its own term: ('-' - '0') x 10
        {"a", 49},       // nothing is validated
        {"2147483648", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"000000000000000000000000012", 12},
        {"------------", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(GameHelper::StringToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(GameHelperSearch, DirectChildFirstThenDepthFirstInOrder) {
    //   root
    //    ├─ a ── x("deep", tag 1)
    //    ├─ b ── y ── "deeper"
    //    └─ "deep" (tag 2)
    eng::RefPtr<eng::Node> root = eng::Node::create();
    auto add = [](eng::Node* parent, const std::string& name, int tag = -1) {
        eng::Node* n = eng::Node::create();
        n->setName(name);
        n->setTag(tag);
        parent->addChild(n);
        return n;
    };
    eng::Node* a = add(root.get(), "a");
    add(a, "deep", 1);
    eng::Node* b = add(root.get(), "b");
    eng::Node* deeper = add(add(b, "y"), "deeper");
    add(root.get(), "deep", 2);

    EXPECT_EQ(GameHelper::getChildFromNodeByName(root.get(), "deep")->getTag(), 2);
    EXPECT_EQ(GameHelper::getChildFromNodeByName(root.get(), "deeper"), deeper);
    EXPECT_EQ(GameHelper::getChildFromNodeByName(root.get(), "none"), nullptr);
    EXPECT_EQ(GameHelper::getChildFromNodeByName(deeper, "deeper"), nullptr);
    EXPECT_EQ(GameHelper::getChildFromNodeByName(nullptr, "a"), nullptr);
}

class ToolboxTest : public ToolkitSession {};

TEST_F(ToolboxTest, DrawColorPercentCountsOpaquePixelsUnlikeTheTarget) {
    struct Case {
        const char* file;
        float percent;
    } cases[] = {
        {"toolkit_test/paint_base_40x30.png", 0.f},  // working copy and target from the same file
        {"toolkit_test/clear_8x8.png", 0.f},         // no pixel opaque enough: 0, not 0/0
        {"toolkit_test/none.png", 0.f},              // missing: empty images
    };
    for (const Case& c : cases) {
        const float p = GameHelper::getDrawColorPercent(c.file);
        EXPECT_FLOAT_EQ(p, c.percent) << c.file;
    }
    // Paint the whole working copy of the base picture with another picture: every pixel differs
    // from the base's own target.
    DrawManager* painter = DrawManager::getInstance();
    eng::Image* working = painter->getInitImageIcon("toolkit_test/paint_base_40x30.png");
    const eng::Image* goal = painter->getDrawImageIcon("toolkit_test/paint_goal_40x30.png");
    ASSERT_TRUE(working && goal && !working->empty());
    ASSERT_EQ(working->dataLength(), goal->dataLength());
    std::copy(goal->data(), goal->data() + goal->dataLength(), working->data());
    EXPECT_FLOAT_EQ(GameHelper::getDrawColorPercent("toolkit_test/paint_base_40x30.png"), 100.f);
    painter->clearDrawImage("toolkit_test/paint_base_40x30.png");
}

TEST_F(ToolboxTest, ResetSpriteShowClearsThePixelsUnderTransparentMaskPixels) {
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::create("toolkit_test/paint_base_40x30.png");
    // Mask of another size: only the first 8 x 8 pixels (by index) are looked at.
    GameHelper::resetSpriteShow(sprite.get(), "toolkit_test/clear_8x8.png", "toolkit_test/paint_base_40x30.png");
    const eng::Texture* shown = sprite->getTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pixel(0, 0).a, 0);
    EXPECT_EQ(shown->pixel(23, 1).a, 0);  // index 63
    EXPECT_EQ(shown->pixel(24, 1).a, 255);
    // Missing pictures and a null sprite change nothing.
    eng::Texture* before = sprite->getTexture();
    GameHelper::resetSpriteShow(sprite.get(), "toolkit_test/none.png", "toolkit_test/paint_base_40x30.png");
    EXPECT_EQ(sprite->getTexture(), before);
    GameHelper::resetSpriteShow(nullptr, "toolkit_test/clear_8x8.png", "toolkit_test/paint_base_40x30.png");
}

TEST_F(ToolboxTest, GuideArrowBobsOverItsTargetAndFadesAway) {
    eng::Node* target = eng::Node::create();
    target->setPosition(100, 80);
    eng::Node* holder = eng::Node::create();
    holder->setPosition(200, 100);
    holder->addChild(target);
    scene()->addChild(holder);

    const double t = now();
    GuideArrow* arrow = GuideArrow::initWithRotation(30.f, target);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(audio().effectPlayedSince("dianji.mp3", t));
    EXPECT_EQ(arrow->getParent(), effects());
    EXPECT_EQ(effects()->getChildByName("GuideArrow"), arrow);
    EXPECT_NEAR_VEC(worldOf(arrow), 300.f, 180.f);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 30.f);
    EXPECT_EQ(arrow->getOpacity(), 0);
    eng::Node* picture = arrow->getChildren().front();
    seconds(0.3);
    EXPECT_EQ(arrow->getOpacity(), 255);
    seconds(0.2);
    EXPECT_NEAR(picture->getPositionY(), 20.f, 1e-3f);
    seconds(0.5);
    EXPECT_NEAR(picture->getPositionY(), 0.f, 1e-3f);

    arrow->FadeToRemove();
    seconds(0.3);
    EXPECT_EQ(effects()->getChildByName("GuideArrow"), nullptr);
    EXPECT_EQ(GuideArrow::initWithRotation(0.f, nullptr), nullptr);
}

}  // namespace
