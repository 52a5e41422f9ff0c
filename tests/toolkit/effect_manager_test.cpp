// The node effects: each effect's states along its timeline and where it ends (a table), its
// sound, and the effects with special rules (the shake's same-tag sibling, the blink that keeps
// a visible node, the window-sized flash and fade pictures).
#include <functional>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "toolkit/effect_manager.h"
#include "toolkit_session.h"

namespace {

// What a node looks like at one moment of an effect; unset fields are not checked.
struct Look {
    double at;  // seconds after the effect started
    // The negative defaults double as the "not checked" mark, so a look can't ask for a mirrored
    // node with a negative scale: expectLook would skip that field.
    float sx = -1, sy = -1;
    float x = -9999, y = -9999;
    float rotation = -9999;
    int opacity = -1;
    int visible = -1;  // 0 or 1
};

Look scaleAt(double t, float sx, float sy) {
    Look l{t};
    l.sx = sx;
    l.sy = sy;
    return l;
}
Look placeAt(double t, float x, float y) {
    Look l{t};
    l.x = x;
    l.y = y;
    return l;
}
Look turnAt(double t, float rotation) {
    Look l{t};
    l.rotation = rotation;
    return l;
}
Look fadeAt(double t, int opacity, int visible = -1) {
    Look l{t};
    l.opacity = opacity;
    l.visible = visible;
    return l;
}
Look shownAt(double t, bool visible) {
    Look l{t};
    l.visible = visible ? 1 : 0;
    return l;
}

class EffectTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        stage = showView<BaseView>();
        node = eng::Sprite::create("toolkit_test/copy_100x100.png");
        node->setPosition(300, 200);
        stage->addChild(node);
        frames(1);
    }
    static EffectManager* effects_() { return EffectManager::getInstance(); }
    // Uses EXPECT rather than ASSERT, so one wrong field doesn't hide the others or cut the table
    // short. `where` names the effect and the moment, since many looks go through the same checks.
    void expectLook(eng::Node* n, const Look& l, const std::string& what) {
        const std::string where = what + " at " + std::to_string(l.at);
        if (l.sx >= 0) {
            EXPECT_NEAR(n->getScaleX(), l.sx, 1e-3) << where;
        }
        if (l.sy >= 0) {
            EXPECT_NEAR(n->getScaleY(), l.sy, 1e-3) << where;
        }
        if (l.x > -9999) {
            EXPECT_NEAR(n->getPositionX(), l.x, 1e-2) << where;
        }
        if (l.y > -9999) {
            EXPECT_NEAR(n->getPositionY(), l.y, 1e-2) << where;
        }
        if (l.rotation > -9999) {
            EXPECT_NEAR(n->getRotation(), l.rotation, 1e-2) << where;
        }
        if (l.opacity >= 0) {
            EXPECT_EQ(n->getOpacity(), l.opacity) << where;
        }
        if (l.visible >= 0) {
            EXPECT_EQ(n->isVisible(), l.visible == 1) << where;
        }
    }

    BaseView* stage = nullptr;
    eng::Sprite* node = nullptr;
};

// Runs the rows one after another on the same node. The looks of a row must be in ascending time,
// because the loop waits for the difference between one look and the next. Two looks may share a
// time: the second then waits 0 s.
TEST_F(EffectTest, EachEffectRunsItsTimelineAndEndsInItsState) {
    struct Row {
        const char* name;
        std::function<void(eng::Node*)> start;
        std::vector<Look> looks;
        // Null means that the sound is not checked; it doesn't assert that the effect is silent.
        const char* sound;  // played at the start, or null
    };
    EffectManager* fx = effects_();
    // Entry and exit cover a distance of 1024: the node at x 512 comes from 512 + 1024 = 1536, the
    // one at 300 from 300 - 1024 = -724. So x 512 itself belongs to the right half. The flat
    // effect squashes around the scale it is given: for (2, 1), 2.2 and 0.7 are 1.1 x 2 and 0.7 x
    // 1, then 1.8 and 1.1 are 0.9 x 2 and 1.1 x 1.
    const Row rows[] = {
        {"playBySmallToBig", [fx](eng::Node* n) { fx->playBySmallToBig(n, 2, 3); },
         {scaleAt(0, 0, 0), scaleAt(0.5, 2, 3), scaleAt(1.0, 2, 3)}, nullptr},
        {"playByBigToSmall", [fx](eng::Node* n) { fx->playByBigToSmall(n, 2, 3); },
         {scaleAt(0, 2, 3), scaleAt(0.5, 0, 0), shownAt(0.5, true)}, nullptr},
        {"playToFlatToInit", [fx](eng::Node* n) { fx->playToFlatToInit(n, 2, 1); },
         {scaleAt(0.1, 2.2f, 0.7f), scaleAt(0.2, 1.8f, 1.1f), scaleAt(0.3, 2, 1)}, nullptr},
        {"addToolEffect right half", [fx](eng::Node* n) { n->setPosition(512, 200); fx->addToolEffect(n); },
         {placeAt(0, 1536, 200), placeAt(0.8, 512, 200), turnAt(1.3, -15), turnAt(1.8, 15), turnAt(2.3, -15)},
         "daojuchuxian.mp3"},
        {"addToolEffect left half", [fx](eng::Node* n) { n->setPosition(300, 200); fx->addToolEffect(n); },
         {placeAt(0, -724, 200), shownAt(0, true), placeAt(0.8, 300, 200)}, "daojuchuxian.mp3"},
        {"playShanShuo on a hidden node", [fx](eng::Node* n) { n->setVisible(false); fx->playShanShuo(n); },
         {fadeAt(0, 0, 1), fadeAt(0.75, 200), fadeAt(1.5, 100)}, nullptr},
        {"addPinTu", [fx](eng::Node* n) { fx->addPinTu(n); },
         {scaleAt(0.5, 1.2f, 1.2f), scaleAt(0.7, 1.2f, 1.2f), turnAt(1.0, 180), scaleAt(1.3, 1, 1), turnAt(1.3, 360)},
         nullptr},
        {"addToBigUI", [fx](eng::Node* n) { n->setVisible(false); fx->addToBigUI(n); },
         {scaleAt(0, 0, 0), shownAt(0, true), scaleAt(0.5, 1, 1)}, nullptr},
        {"removeToBigUI", [fx](eng::Node* n) { fx->removeToBigUI(n); }, {scaleAt(0.5, 0, 0), shownAt(0.5, true)},
         nullptr},
        {"playShake", [fx](eng::Node* n) { fx->playShake(n); }, {turnAt(0.5, -15), turnAt(1.0, 15), turnAt(1.5, -15)},
         nullptr},
        {"playJump", [fx](eng::Node* n) { fx->playJump(n); },
         {placeAt(0.25, 300, 250), placeAt(0.5, 300, 200), placeAt(0.75, 300, 250)}, nullptr},
        {"removeToolEffect", [fx](eng::Node* n) { n->setPosition(600, 200); fx->removeToolEffect(n); },
         {shownAt(0.9, true), placeAt(1.0, 1624, 200), shownAt(1.0, false)}, nullptr},
    };
    for (const Row& row : rows) {
        // An effect that repeats, such as the swings of the shake, can still be running when its
        // looks are done. It is stopped before the fields are reset, or it would go on changing
        // the node under the next row.
        node->stopAllActions();
        node->setScale(1.f);
        node->setRotation(0.f);
        node->setOpacity(255);
        node->setVisible(true);
        node->setPosition(300, 200);
        const double start = now();
        row.start(node);
        double done = 0;
        for (const Look& look : row.looks) {
            seconds(look.at - done);
            done = look.at;
            expectLook(node, look, row.name);
        }
        if (row.sound) {
            EXPECT_TRUE(audio().effectPlayedSince(row.sound, start)) << row.name;
        }
    }
}

TEST_F(EffectTest, FlatToInitStopsWhateverTheNodeWasDoing) {
    // Hidden, because playShanShuo leaves a visible node alone and there would be no blink to
    // stop.
    node->setVisible(false);
    effects_()->playShanShuo(node);
    effects_()->playBySmallToBig(node, 1, 1);
    effects_()->playToFlatToInit(node, 1, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    seconds(0.3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // No time passes between the start of the blink, which sets the opacity to 0, and the call
    // that stops it. That 0 remains, as the flat effect doesn't restore the opacity.
    EXPECT_EQ(node->getOpacity(), 0);  // the blink stopped where it was
}

TEST_F(EffectTest, BlinkLeavesAVisibleNodeAlone) {
    node->setOpacity(120);
    effects_()->playShanShuo(node);
    seconds(1.0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getOpacity(), 120);
}

TEST_F(EffectTest, ShakeSwingsTwiceAsFarWithoutAnEarlierSameTagSibling) {
    // No sibling has this tag, so the node is itself the first child with tag 5 and gets both
    // shakes: its own and the sibling's.
    node->setTag(5);
    const double start = now();
    effects_()->shakeNode(node);
    frames(2);  // 1/30 s: past the first 0.025 s step of both shakes
    // One shake goes out by 8 in 0.025 s and then back by 16 in 0.05 s; two together give twice
    // that. At 1/30 s the second step has run for 0.00833 s, so x is 300 + 16 - 32 x 0.1667 =
    // 310.67.
    EXPECT_NEAR(node->getPositionX(), 300 + 16 - 2 * 16 * (1.0 / 30 - 0.025) / 0.05, 0.1);
    seconds(0.3);
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(audio().effectsPlayedSince(start), std::vector<std::string>{"unuse.mp3"});
}

TEST_F(EffectTest, ShakeAlsoShakesTheFirstSiblingWithTheSameTag) {
    eng::Node* earlier = eng::Node::create();
    earlier->setTag(5);
    earlier->setPosition(100, 100);
    stage->addChild(earlier, -1);  // drawn first: the first child with tag 5
    node->setTag(5);
    effects_()->shakeNode(node);
    frames(1);  // 1/60 s into the first step: 8 x 0.6667 each
    EXPECT_NEAR(node->getPositionX(), 300 + 8 * (1.0 / 60) / 0.025, 0.05);
    EXPECT_NEAR(earlier->getPositionX(), 100 + 8 * (1.0 / 60) / 0.025, 0.05);
    // This wait ends the shake and also outlasts the 0.3 s sound slot of the first call, so the
    // next shake is free to sound.
    seconds(0.3);
    EXPECT_NEAR(earlier->getPositionX(), 100, 1e-3);
    // The timed slot holds the sound for 0.3 s: a second shake inside it is silent.
    const double again = now();
    effects_()->shakeNode(node);
    effects_()->shakeNode(node);
    EXPECT_EQ(audio().effectsPlayedSince(again).size(), 1u);
}

TEST_F(EffectTest, FlashAndFadeCoverTheWholeWindowThenGo) {
    eng::Engine::instance().setWindowSize({1280, 720});  // not the design size: stretched, not fitted
    const double start = now();
    // The order matters for the lookup below: both pictures have the same z-order, so the flash,
    // added first, is the last child but one and the black picture is the last.
    effects_()->addPrintScreen();
    effects_()->addZhuanChang();
    auto* flash = dynamic_cast<eng::Sprite*>(effects()->getChildren()[effects()->getChildrenCount() - 2]);
    auto* black = dynamic_cast<eng::Sprite*>(effects()->getChildren().back());
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(flash->fileName(), "printscreen/effect.png");
    EXPECT_EQ(black->fileName(), "hei.png");
    EXPECT_TRUE(audio().effectPlayedSince("printscreen/xiangji.mp3", start));
    for (eng::Sprite* s : {flash, black}) {
        EXPECT_EQ(s->getLocalZOrder(), 200);
        EXPECT_EQ(s->getBoundingBox().origin, eng::Vec2(0, 0));
        EXPECT_EQ(s->getBoundingBox().size, eng::Size(1280, 720));
    }
    EXPECT_EQ(flash->getOpacity(), 100);
    EXPECT_EQ(black->getOpacity(), 0);
    // Both pictures leave their parent during the test. These references keep them alive, so that
    // getParent() can still be asked afterwards.
    eng::RefPtr<eng::Sprite> keepFlash(flash), keepBlack(black);
    seconds(0.05);
    EXPECT_EQ(flash->getOpacity(), 255);
    seconds(0.15);  // 0.2 s: four flashes done
    EXPECT_EQ(flash->getParent(), nullptr);
    EXPECT_EQ(black->getParent(), effects());
    seconds(0.3);  // 0.5 s
    EXPECT_EQ(black->getOpacity(), 255);
    seconds(0.9);  // 1.4 s: still black
    EXPECT_EQ(black->getOpacity(), 255);
    seconds(0.6);  // 2.0 s
    EXPECT_EQ(black->getParent(), nullptr);
}

TEST_F(EffectTest, TickMarkSitsOnTheNodesBottomCentreWithAQuietBurst) {
    eng::Random::get().setSequence({2});  // the burst's pick: the third kind
    const double start = now();
    // Counted before the call, so that the burst stands out from children already there. The tick
    // hangs on the node and doesn't add to this count.
    const size_t before = effects()->getChildrenCount();
    effects_()->addDuiGou(node);
    auto* tick = dynamic_cast<eng::Sprite*>(node->getChildByName("duigou"));
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->fileName(), "duigou.png");
    EXPECT_NEAR_VEC(tick->getAnchorPoint(), 0.5f, 0.f);
    // (50, 0) is in the node's own space: the middle of the bottom edge of a picture 100 wide.
    // With its anchor at (0.5, 0) the tick stands on that edge.
    EXPECT_NEAR_VEC(tick->getPosition(), 50, 0);
    seconds(0.1);
    EXPECT_NEAR(tick->getScaleX(), 1.1f, 1e-3);
    EXPECT_NEAR(tick->getScaleY(), 0.7f, 1e-3);
    ASSERT_EQ(effects()->getChildrenCount(), before + 1);
    auto* burst = dynamic_cast<eng::ParticleSystem*>(effects()->getChildren().back());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getFile(), "wancheng/xiaoxiangmu3_texture.plist");
    EXPECT_TRUE(audio().effectsPlayedSince(start).empty());
}

TEST_F(EffectTest, EyeBlinkHoldsAShutTimeChosenOnceByTheRandomSource) {
    // The rows fit 1.5 + 0.1 x (draw % 3): 3 gives 1.5, 4 gives 1.6 and 8 gives 1.7.
    struct Case {
        int draw;
        double shut;
    } cases[] = {{3, 1.5}, {4, 1.6}, {8, 1.7}};
    for (const Case& c : cases) {
        eng::Random::get().setSequence({c.draw});
        // The blink repeats, so the one from the previous case has to be stopped, or two of them
        // would switch the visibility.
        node->stopAllActions();
        node->setVisible(true);
        effects_()->addZhaYan(node);
        // Stops one frame short of the opening, to pin the moment to a single frame. For a draw of
        // 3 the node is hidden until 1.5 s, hidden again at 1.6 s and back at 3.1 s.
        seconds(c.shut - 1.0 / 60);
        EXPECT_FALSE(node->isVisible()) << c.draw;
        seconds(1.0 / 60);
        EXPECT_TRUE(node->isVisible()) << c.draw;
        seconds(0.1);
        EXPECT_FALSE(node->isVisible()) << c.draw;
        seconds(c.shut);
        EXPECT_TRUE(node->isVisible()) << c.draw << " (second round)";
    }
}

TEST_F(EffectTest, NewSpriteAndCoveringPosition) {
    // Unequal scales, so that swapped or shared axes in the copy would show.
    node->setScale(1.5f, 0.5f);
    eng::Sprite* twin = effects_()->getNewSprite(node);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->getParent(), stage);
    EXPECT_EQ(twin->getTexture(), node->getTexture());
    EXPECT_NEAR_VEC(twin->getPosition(), 300, 200);
    EXPECT_FLOAT_EQ(twin->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(twin->getScaleY(), 0.5f);

    // a's parent moved and scaled: the answer is b's place in that space.
    eng::Node* other = eng::Node::create();
    other->setPosition(100, 50);
    other->setScale(2.f);
    stage->addChild(other);
    eng::Node* a = eng::Node::create();
    other->addChild(a);
    // The node's place in the stage is (300, 200). Taking away the parent's (100, 50) and dividing
    // by its scale of 2 gives (100, 75). The node's own scale plays no part.
    const eng::Vec2 p = effects_()->getNodeVec2(a, node);
    EXPECT_NEAR_VEC(p, 100, 75);
    EXPECT_EQ(effects_()->getNewSprite(nullptr), nullptr);
    effects_()->playBySmallToBig(nullptr, 1, 1);
    EXPECT_TRUE(host().logged("without a node"));
}

}  // namespace
