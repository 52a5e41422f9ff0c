// The particle effects: for each helper the description files it loads (all present in the
// asset pack), where it puts them, at which scale, and the sound it plays (a table, with the
// random picks scripted on the seeded source); the hint and guide sparkles found again by name
// and tag; the circling and zigzag trails.
#include <functional>
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "toolkit/par_manager.h"
#include "toolkit_session.h"

namespace {

// One expected particle system. Tests list these in the layer's child order, because expectPlaced
// compares them index by index. A rotation left out means the system must be unturned.
struct Placed {
    std::string file;
    eng::Vec2 at;
    float scale;
    float rotation = 0.f;
};

// A 100 x 100 node inside a holder, on a window of 2048 x 1020 (fit factor 1.5):
//   view
//    └─ holder at (50, 40)
//        └─ node: 100 x 100 picture at (300, 200), anchor (0.5, 0.5), name "star", tag 3
// Its screen point is (350, 240); its box spans (300, 190) to (400, 290) on the screen.
class ParticleTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        // The window size is set before the view is shown and before any effect is created,
        // because the expected scales in these tests depend on the 1.5 fit factor it gives.
        eng::Engine::instance().setWindowSize({2048, 1020});
        stage = showView<BaseView>();
        holder = eng::Node::create();
        // The offset makes the node's own position (300, 200) differ from its screen point (350,
        // 240), so a helper that skipped the conversion through the parent would miss by (50, 40).
        holder->setPosition(50, 40);
        stage->addChild(holder);
        node = eng::Sprite::create("toolkit_test/copy_100x100.png");
        node->setPosition(300, 200);
        // The hint test gives a second node this same name and tag, so the values here and there
        // must stay equal.
        node->setName("star");
        node->setTag(3);
        holder->addChild(node);
        frames(1);
    }
    static ParManager* particles() { return ParManager::getInstance(); }
    // Gathers the direct children of the effect layer that are particle systems, in child order.
    // Effects placed inside a node are not found here. The pointers are not retained, so read the
    // list again after the layer is cleared.
    static std::vector<eng::ParticleSystem*> onLayer() {
        std::vector<eng::ParticleSystem*> out;
        for (eng::Node* n : effects()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(n)) out.push_back(p);
        return out;
    }
    static void expectPlaced(const std::vector<eng::ParticleSystem*>& got, const std::vector<Placed>& want,
                             const std::string& what) {
        // A wrong count leaves this helper at once, which keeps got[i] within range below. The
        // calling test still carries on with its own checks.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            eng::ParticleSystem* p = got[i];
            EXPECT_EQ(p->getFile(), want[i].file) << what;
            EXPECT_TRUE(p->isLoaded()) << what << ": " << want[i].file;
            // Every effect checked here must have the remove-on-finish flag off, so callers clear
            // the layer themselves between cases.
            EXPECT_FALSE(p->isAutoRemoveOnFinish()) << what;
            EXPECT_NEAR(p->getPositionX(), want[i].at.x, 1e-3) << what;
            EXPECT_NEAR(p->getPositionY(), want[i].at.y, 1e-3) << what;
            EXPECT_NEAR(p->getScaleX(), want[i].scale, 1e-4) << what;
            EXPECT_NEAR(p->getScaleY(), want[i].scale, 1e-4) << what;
            EXPECT_NEAR(p->getRotation(), want[i].rotation, 1e-4) << what;
        }
    }

    BaseView* stage = nullptr;
    eng::Node* holder = nullptr;
    eng::Sprite* node = nullptr;
    // Worked out by hand from the positions in SetUp, not read from the engine, so it has to
    // change along with them.
    const eng::Vec2 screen{350, 240};
};

TEST_F(ParticleTest, EachHelperLoadsItsFilesAtItsPlaceAndScaleWithItsSound) {
    struct Row {
        const char* what;
        // Picks are the answer modulo 3, so 4 stands for pick 1, 5 for pick 2 and 3 for pick 0.
        // Answers above 2 show that the helper reduces the number itself.
        std::vector<int64_t> draws;  // the random source's next answers
        // Receives the fixture's node. The tongguan and background rows ignore it, as their
        // helpers take no node.
        std::function<void(eng::Node*)> run;
        std::vector<Placed> placed;  // on EffectLayer, in drawing order
        std::vector<std::string> sounds;
    };
    ParManager* pm = particles();
    const eng::Vec2 p = screen;
    // Several scales are the argument times the fit factor: the hint with 2 expects 3, the guide
    // with 0.5 expects 0.75. The huanzhuang2, erhuan and yanjing rows expect 1, 0.8 and 0.5.
    // Places follow from the node's box: the trails start at its lower corners (300, 190) and
    // (400, 190), and the erhuan pair sits 5 units inside its left and right sides at mid-height.
    // Tongguan uses the window's centre, 2048 / 2 by 1020 / 2. The background row expects no
    // particle on the layer and no sound.
    const Row rows[] = {
        {"chuxian", {}, [pm](eng::Node* n) { pm->addChuXianParticle(n); },
         {{"particle/chuxian/xiaoxing.plist", p, 1.5f}}, {"chuxian.mp3"}},
        {"wancheng small, pick 0", {0}, [pm](eng::Node* n) { pm->addWanChengXiaoParticle(n, true); },
         {{"wancheng/xiaoxiangmu2_texture.plist", p, 1.5f}}, {"xiaochenggong.mp3"}},
        {"wancheng small, pick 1", {4}, [pm](eng::Node* n) { pm->addWanChengXiaoParticle(n, false); },
         {{"wancheng/xiaoxiangmu2_texture.plist", p, 1.5f}}, {}},
        {"wancheng small, pick 2", {2}, [pm](eng::Node* n) { pm->addWanChengXiaoParticle(n, true); },
         {{"wancheng/xiaoxiangmu3_texture.plist", p, 1.5f}}, {"xiaochenggong.mp3"}},
        {"wancheng", {5}, [pm](eng::Node* n) { pm->addWanChengParticle(n, true); },
         {{"wancheng/xiaoxiangmu3_texture.plist", p, 1.5f}}, {"xiaochenggong.mp3"}},
        {"huanzhuang2 single, pick 1", {1}, [pm](eng::Node* n) { pm->addHuanZhuangParticle2(n, false); },
         {{"particle/huanzhuang/particle_huanzhuang2.plist", p, 1.f}}, {"huanzhuang.mp3"}},
        {"huanzhuang2 single, pick 0", {3}, [pm](eng::Node* n) { pm->addHuanZhuangParticle2(n, false); },
         {{"particle/huanzhuang/particle_huanzhuang1.plist", p, 1.f}}, {"huanzhuang.mp3"}},
        {"huanzhuang2 trails", {}, [pm](eng::Node* n) { pm->addHuanZhuangParticle2(n, true); },
         {{"particle/huanzhuang/particle_huanzhuang3.plist", {300, 190}, 1.f},
          {"particle/huanzhuang/particle_huanzhuang3.plist", {400, 190}, 1.f}},
         {"huanzhuang.mp3"}},
        {"costume, pick 1", {1}, [pm](eng::Node* n) { pm->addHuanZhuangParticle(n, true); },
         {{"huanzhuang/particle_hz2_1.plist", p, 1.95f}, {"huanzhuang/particle_hz2_2.plist", p, 1.95f}},
         {"huanyifu.mp3"}},
        {"costume, pick 2", {2}, [pm](eng::Node* n) { pm->addHuanZhuangParticle(n, true); },
         {{"huanzhuang/particle_hz3_1.plist", p, 1.95f}, {"huanzhuang/particle_hz3_2.plist", p, 1.95f}},
         {"huanyifu.mp3"}},
        {"huanzhuang, no costume", {}, [pm](eng::Node* n) { pm->addHuanZhuangParticle(n, false); },
         {{"wancheng/xiaoxiangmu_texture.plist", p, 1.5f}}, {"huanzhuang.mp3"}},
        {"tongguan", {}, [pm](eng::Node*) { pm->addTongGuanPar(1.f, true); },
         {{"wancheng/tongguan.plist", {1024, 510}, 1.5f}}, {"zhizuowancheng.mp3"}},
        {"tongguan quiet", {}, [pm](eng::Node*) { pm->addTongGuanPar(1.f, false); },
         {{"wancheng/tongguan.plist", {1024, 510}, 1.5f}}, {}},
        {"erhuan, pick 2", {2}, [pm](eng::Node* n) { pm->addErHuanPar(n); },
         {{"particle/wancheng/particle_xiaoxm3.plist", {305, 240}, 0.8f},
          {"particle/wancheng/particle_xiaoxm3.plist", {395, 240}, 0.8f}},
         {"huanzhuang.mp3"}},
        {"yanjing", {}, [pm](eng::Node* n) { pm->addYanJingPar(n); },
         {{"Brackenmere/xiaochenggong.plist", p, 0.5f, -90.f}}, {"huanzhuang.mp3"}},
        {"xianglian", {}, [pm](eng::Node* n) { pm->addXiangLianPar(n, 2.f); },
         {{"particle/huazhuang/particle_xl.plist", p, 3.f}}, {"huanzhuang.mp3"}},
        {"hint", {}, [pm](eng::Node* n) { pm->addEffTiShi(n, 2.f); }, {{"particle/particle_q.plist", p, 3.f}}, {}},
        {"guide", {}, [pm](eng::Node* n) { pm->addGuideTiShi(n, 0.5f); },
         {{"particle/particle_guide.plist", p, 0.75f}}, {}},
        {"background", {}, [pm](eng::Node*) { pm->addBgParticle(3); }, {}, {}},
    };
    for (const Row& row : rows) {
        // Without this the previous row's systems would still be counted by onLayer.
        effects()->removeAllChildren(true);
        eng::Random::get().setSequence(row.draws);
        const double start = now();
        row.run(node);
        // Places are compared before any frame runs, because the huanzhuang2 trails move and would
        // already have left their starting corners.
        expectPlaced(onLayer(), row.placed, row.what);
        EXPECT_EQ(audio().effectsPlayedSince(start), row.sounds) << row.what;
        // A helper that never asked the random source would leave its scripted answer unread and
        // fail here.
        EXPECT_EQ(eng::Random::get().sequenceLeft(), 0u) << row.what << ": the pick was drawn";
        // Time moves on between rows, so the next row's start lies after the sounds of this one.
        frames(1);
    }
    EXPECT_FALSE(host().logged("missing particle"));
}

TEST_F(ParticleTest, SeededPicksChooseTheFilesAndBothSidesOfAPairMatch) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        eng::Random expected;  // the same generator, seeded alike
        expected.seed(seed);
        // The two draws must be made in the order the helpers run below: first the pair's number,
        // 1 to 3, then the small effect's pick, 0 to 2. With answers 5 and 4, k is 3 and small is
        // 1. The pair takes one draw for both sides; a second one would shift the pick that
        // follows.
        const int k = expected.next() % 3 + 1;
        const int small = expected.next() % 3;
        effects()->removeAllChildren(true);
        eng::Random::get().seed(seed);
        particles()->addErHuanPar(node);
        particles()->addWanChengXiaoParticle(node, false);
        const std::vector<eng::ParticleSystem*> got = onLayer();
        ASSERT_EQ(got.size(), 3u);
        const std::string pair = "particle/wancheng/particle_xiaoxm" + std::to_string(k) + ".plist";
        EXPECT_EQ(got[0]->getFile(), pair) << "seed " << seed;
        EXPECT_EQ(got[1]->getFile(), pair) << "seed " << seed;
        // Picks 0 and 1 share one file, so only pick 2 gives the other.
        EXPECT_EQ(got[2]->getFile(), small == 2 ? "wancheng/xiaoxiangmu3_texture.plist"
                                                : "wancheng/xiaoxiangmu2_texture.plist")
            << "seed " << seed;
    }
}

TEST_F(ParticleTest, PrimitivesPlaceOnTheLayerOrInsideTheNode) {
    eng::ParticleSystem* atPoint = particles()->addParticle("particle/particle_q.plist", eng::Vec2(10, 20));
    eng::ParticleSystem* atNode = particles()->addParticle("particle/particle_q.plist", node);
    eng::ParticleSystem* inside = particles()->addNodeParticle("particle/particle_q.plist", node, 0.25f, 0.5f);
    EXPECT_EQ(atPoint->getParent(), effects());
    EXPECT_NEAR_VEC(atPoint->getPosition(), 10, 20);
    EXPECT_FLOAT_EQ(atPoint->getScale(), 1.5f);
    EXPECT_NEAR_VEC(atNode->getPosition(), screen.x, screen.y);
    EXPECT_EQ(inside->getParent(), node);
    // The last two arguments are fractions of the node's 100 x 100 size: 0.25 gives 25 and 0.5
    // gives 50, in the node's own space.
    EXPECT_NEAR_VEC(inside->getPosition(), 25, 50);
    EXPECT_FLOAT_EQ(inside->getScale(), 1.f);
    // The last one added draws on top.
    EXPECT_EQ(effects()->getChildren().back(), atNode);
    // The cast selects the overload that takes a node. A null node yields a null result, which
    // callers have to expect.
    EXPECT_EQ(particles()->addParticle("particle/particle_q.plist", static_cast<eng::Node*>(nullptr)), nullptr);
}

TEST_F(ParticleTest, CirclingSparkleGoesRoundTheNodesBoxForever) {
    particles()->addHuanRaoParticle(node);
    auto* ring = dynamic_cast<eng::ParticleSystem*>(node->getChildByName("huanrao_par"));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getFile(), "particle/huanrao/particle_huanrao.plist");
    EXPECT_FLOAT_EQ(ring->getScale(), 1.f);
    // Corners in the node's own space, one second apart. The ring starts at (0, 0) and needs four
    // seconds for a lap; the fifth entry repeats the first to show that the motion goes on.
    const eng::Vec2 corners[] = {{100, 0}, {100, 100}, {0, 100}, {0, 0}, {100, 0}};
    for (const eng::Vec2& c : corners) {
        seconds(1.0);
        EXPECT_NEAR(ring->getPositionX(), c.x, 0.5f);
        EXPECT_NEAR(ring->getPositionY(), c.y, 0.5f);
    }
}

TEST_F(ParticleTest, ZigzagTrailsFollowAPathFixedWhenTheyStart) {
    particles()->addHuanZhuangParticle2(node, true);
    const std::vector<eng::ParticleSystem*> trails = onLayer();
    ASSERT_EQ(trails.size(), 2u);
    // The box now starts at (600, 590) on the screen. A trail that followed the node would end
    // near x 628.6 instead of 328.6.
    node->setPosition(600, 600);  // the node moves away: the trails keep their path
    seconds(2.0);
    // Last points: (2/7 w, 6/7 h) and (5/7 w, 6/7 h) of the box starting at (300, 190).
    const float h = 100.f / 7 * 6;
    EXPECT_NEAR(trails[0]->getPositionX(), 300 + 100.f / 7 * 2, 1e-2);
    EXPECT_NEAR(trails[0]->getPositionY(), 190 + h, 1e-2);
    EXPECT_NEAR(trails[1]->getPositionX(), 300 + 100.f / 7 * 5, 1e-2);
    EXPECT_NEAR(trails[1]->getPositionY(), 190 + h, 1e-2);
}

TEST_F(ParticleTest, HintSparklesAreFoundAgainByNameAndTag) {
    particles()->addEffTiShi(node, 1.f);
    particles()->addEffTiShi(node, 1.f);
    EXPECT_EQ(onLayer().size(), 1u);

    // A hint belongs to a name and tag pair, not to one node object, so asking for the twin leaves
    // the count at one. Nodes that need separate hints must differ in name or tag.
    eng::Node* twin = eng::Node::create();  // another node with the same name and tag
    twin->setName("star");
    twin->setTag(3);
    stage->addChild(twin);
    particles()->addEffTiShi(twin, 1.f);
    EXPECT_EQ(onLayer().size(), 1u);
    eng::Node* otherTag = eng::Node::create();
    otherTag->setName("star");
    otherTag->setTag(4);
    stage->addChild(otherTag);
    particles()->addEffTiShi(otherTag, 1.f);
    ASSERT_EQ(onLayer().size(), 2u);
    // A copy with both made some other way goes too.
    eng::ParticleSystem* extra = particles()->addParticle("particle/particle_q.plist", twin);
    extra->setName("star");
    extra->setTag(3);

    // Removing through the twin takes away both the hint made for the first node and the extra
    // copy, so every match goes and not just the first. The sparkle with tag 4 stays.
    particles()->removeEffTiShi(twin);
    const std::vector<eng::ParticleSystem*> left = onLayer();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->getTag(), 4);
}

TEST_F(ParticleTest, OneGuideSparkleMovesToTheLatestNode) {
    eng::Node* second = eng::Node::create();
    second->setPosition(700, 500);
    stage->addChild(second);
    particles()->addGuideTiShi(node, 1.f);
    particles()->addGuideTiShi(second, 1.f);
    // The guide is looked up by a fixed name, whichever node it was made for, which is why the
    // second call leaves one guide, at the second node's place.
    std::vector<eng::Node*> guides = effectChildren("particle_guide");
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_NEAR_VEC(guides[0]->getPosition(), 700, 500);
    // Removal works with a null node, since the sparkle is found without it.
    particles()->removeGuideTiShi(nullptr);
    EXPECT_TRUE(effectChildren("particle_guide").empty());
    particles()->removeGuideTiShi(node);  // none left: nothing happens
}

}  // namespace
