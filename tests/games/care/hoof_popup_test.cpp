// The hoof pop-ups: one tool at a time (wrench, cotton, scraper on the first hoof only, sprayer,
// sandpaper), the stones lifted one per move, the blood spots wiped in 50 moves, the dirt
// scraped off real pixels until its pieces are gone, the mud washed and the rust rubbed off in
// 123 moves each, and the pop-up closing once at the release of the sandpaper drag that removed
// the rust, reporting "QXGAMEJiuZhiMaTiView_over" (both classes).
//
//   ReportSceneView
//    └─ QXGAMEJiuZhiMaTiView / QXGAMEJiuZhiMaTiJianView
//        └─ UI node: "bg",
//                    "root": "matitie" (child "xiu"), "nitu", "zawu" (qx_zawu.png, 260 x 160,
//                            pieces zawu_1..4), "xue" (xue1..3), "shitou" (shitou1..3)
//                    "sy":   banshou, mianhua, guadao, penqi, shazhi
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_jian_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_view.h"
#include "popup_session.h"
#include "toolkit/draw_manager.h"

namespace {

constexpr const char* kOver = "QXGAMEJiuZhiMaTiView_over";
constexpr const char* kSpinSound = "Brackenmere/haibaoxuanzhuan.mp3";
constexpr const char* kDirt = "qx_1/qx_shiyong/qx_zawu.png";
constexpr const char* kBurst = "xiaochenggong.mp3";

struct Tip {
    float kx, ky;
};
constexpr Tip kWrench{-0.7f, 0.7f}, kCotton{-0.3f, 0.3f}, kScraper{-0.7f, 0.7f}, kSprayer{-0.97f, 0.58f},
    kSandpaper{-0.97f, 0.58f};

class HoofPopupTest : public PopupSession {
protected:
    QXGAMEJiuZhiMaTiView* openFirst() {
        auto* hoof = open<QXGAMEJiuZhiMaTiView>();
        seconds(1.4);  // ready after 0.5 s, the wrench's fly-in 0.8 s more
        return hoof;
    }
    QXGAMEJiuZhiMaTiJianView* openFurther(int n) {
        auto* hoof = open<QXGAMEJiuZhiMaTiJianView>();
        hoof->setInitJian(n);
        seconds(1.4);
        return hoof;
    }
    static eng::Node* tool(QXGAMEJiuZhiMaTiBaseView* h, const char* name) { return h->findUI(std::string("sy/") + name); }
    static eng::Node* stone(QXGAMEJiuZhiMaTiBaseView* h, int tag) { return h->findUI("root/shitou")->getChildByTag(tag); }
    static eng::Node* spot(QXGAMEJiuZhiMaTiBaseView* h, int tag) { return h->findUI("root/xue")->getChildByTag(tag); }
    void tipTo(eng::Node* target, Tip t) { PopupSession::tipTo(worldOf(target), t.kx, t.ky); }
    void rub(eng::Node* target, Tip t, int n) { PopupSession::rub(worldOf(target), t.kx, t.ky, n); }
    size_t bursts() { return playTimes(kBurst).size(); }

    // The wrench lifts the visible stones in order, the finger staying down between them.
    void liftStones(QXGAMEJiuZhiMaTiBaseView* h) {
        grab(tool(h, "banshou"));
        for (int tag = 1; tag <= 3; ++tag) {
            if (!stone(h, tag)->isVisible()) continue;
            tipTo(stone(h, tag), kWrench);
            seconds(1.25);
            if (!dragged()->isVisible()) break;  // the wrench's turn is over
        }
        release();
        seconds(0.9);
    }
    void wipeSpots(QXGAMEJiuZhiMaTiBaseView* h) {
        grab(tool(h, "mianhua"));
        for (int tag = 1; tag <= 3; ++tag)
            if (spot(h, tag)->isVisible()) rub(spot(h, tag), kCotton, 50);
        release();
        seconds(0.9);
    }
    void scrapeDirt(QXGAMEJiuZhiMaTiBaseView* h) {
        grab(tool(h, "guadao"));
        for (eng::Node* piece : h->findUI("root/zawu")->getChildren()) tipTo(piece, kScraper);
        release();
        seconds(0.9);
    }
    void washMud(QXGAMEJiuZhiMaTiBaseView* h) {
        grab(tool(h, "penqi"));
        rub(h->findUI("root/nitu"), kSprayer, 123);
        release();
        seconds(0.9);
    }
    // Rubs the rust away; the finger stays down.
    void sandRust(QXGAMEJiuZhiMaTiBaseView* h) {
        grab(tool(h, "shazhi"));
        rub(h->findUI("root/matitie/xiu"), kSandpaper, 123);
    }
    // The pixel of the dirt sprite's texture at a point of its node space (y up).
    static eng::Color4B dirtPixel(QXGAMEJiuZhiMaTiBaseView* h, int x, int y) {
        auto* dirt = dynamic_cast<eng::Sprite*>(h->findUI("root/zawu"));
        eng::Texture* tex = dirt->getTexture();
        return tex->pixel(x, tex->height() - y);
    }
    // The alpha byte of the painter's working copy of the dirt picture at a node-space point.
    static int workingAlpha(int x, int y) {
        eng::Image* img = DrawManager::getInstance()->getInitImageIcon(kDirt);
        return img->data()[4 * (x + img->width() * (img->height() - y)) + 3];
    }
};

TEST_F(HoofPopupTest, OpensWithTheWrenchAloneAndSwallowsTouchesUntilReady) {
    auto* hoof = open<QXGAMEJiuZhiMaTiView>();
    EXPECT_NE(hoof->getChildByName("grayLayer"), nullptr);
    for (eng::Node* t : hoof->findUI("sy")->childrenInOrder()) EXPECT_FALSE(t->isVisible()) << t->getName();
    for (eng::Node* s : hoof->findUI("root/xue")->childrenInOrder()) EXPECT_FALSE(s->isVisible()) << s->getName();
    EXPECT_TRUE(hoof->findUI("root/zawu")->isVisible());
    seconds(0.3);
    press(eng::Vec2(860, 480));
    EXPECT_EQ(dragged(), nullptr);
    release();
    seconds(0.25);
    EXPECT_TRUE(hoof->getReady());
    EXPECT_TRUE(stopped(hoof->getOpenSoundId()));
    EXPECT_TRUE(tool(hoof, "banshou")->isVisible());
    for (const char* other : {"mianhua", "guadao", "penqi", "shazhi"}) EXPECT_FALSE(tool(hoof, other)->isVisible());
    EXPECT_EQ(log.touches, 0);
}

TEST_F(HoofPopupTest, WrenchLiftsOneStonePerMoveAndComesBackWhileTheFingerStaysDown) {
    auto* hoof = openFirst();
    // Stone 2 lies on stone 1: one move under both lifts only the first in child order.
    stone(hoof, 2)->setPosition(stone(hoof, 1)->getPosition());
    grab(tool(hoof, "banshou"));
    ASSERT_NE(dragged(), nullptr);
    EXPECT_TRUE(dragged()->isFlippedX());
    EXPECT_TRUE(dragged()->isFlippedY());
    for (int tag = 1; tag <= 3; ++tag) EXPECT_EQ(effectCount("shitou" + std::to_string(tag)), 1);

    const size_t before = bursts();
    tipTo(stone(hoof, 1), kWrench);
    EXPECT_FALSE(stone(hoof, 1)->isVisible());
    EXPECT_EQ(stone(hoof, 1)->getOpacity(), 0);
    EXPECT_TRUE(stone(hoof, 2)->isVisible());
    EXPECT_EQ(hoof->getStonesDone(), 1);
    EXPECT_EQ(effectCount("shitou1"), 0);
    EXPECT_FLOAT_EQ(tool(hoof, "banshou")->getScaleX(), 0.f);
    EXPECT_FALSE(dragged()->isVisible());
    EXPECT_NE(hoof->findUI("root/shitou/banshou1_anim"), nullptr);
    EXPECT_FALSE(playTimes("Brackenmere/banshou.mp3").empty());

    seconds(0.45);
    EXPECT_FALSE(spot(hoof, 1)->isVisible());
    seconds(0.1);
    EXPECT_TRUE(spot(hoof, 1)->isVisible());
    EXPECT_FALSE(spot(hoof, 2)->isVisible());
    seconds(0.62);  // past 7/6 s after the hit
    EXPECT_TRUE(dragged()->isVisible());
    EXPECT_FLOAT_EQ(tool(hoof, "banshou")->getScaleX(), 1.f);
    EXPECT_EQ(hoof->findUI("root/shitou/banshou1_anim"), nullptr);
    EXPECT_EQ(bursts(), before + 1);
    EXPECT_FALSE(tool(hoof, "mianhua")->isVisible());

    tipTo(stone(hoof, 2), kWrench);
    EXPECT_EQ(hoof->getStonesDone(), 2);
    EXPECT_FALSE(stone(hoof, 2)->isVisible());
}

TEST_F(HoofPopupTest, WrenchReleasedAtOnceIsBackInTheTraySevenSixthsAfterTheHit) {
    auto* hoof = openFirst();
    grab(tool(hoof, "banshou"));
    tipTo(stone(hoof, 3), kWrench);
    release();
    seconds(0.8);
    // Still at scale 0: a pick finds nothing.
    press(worldOf(tool(hoof, "banshou")));
    EXPECT_EQ(dragged(), nullptr);
    release();
    seconds(0.4);
    EXPECT_FLOAT_EQ(tool(hoof, "banshou")->getScaleX(), 1.f);
    grab(tool(hoof, "banshou"));
    EXPECT_NE(dragged(), nullptr);
    EXPECT_EQ(effectCount("shitou3"), 0) << "a lifted stone gets no hint";
}

TEST_F(HoofPopupTest, FirstHoofRunsTheWholeToolChainAndClosesAtTheSandpaperRelease) {
    auto* hoof = openFirst();
    liftStones(hoof);
    EXPECT_EQ(hoof->getStonesDone(), 3);
    EXPECT_TRUE(tool(hoof, "mianhua")->isVisible());
    EXPECT_FALSE(tool(hoof, "guadao")->isVisible());

    // Cotton: 50 moves per spot, hints on the visible spots only.
    grab(tool(hoof, "mianhua"));
    for (int tag = 1; tag <= 3; ++tag) EXPECT_EQ(effectCount("xue" + std::to_string(tag)), 1);
    rub(spot(hoof, 1), kCotton, 49);
    EXPECT_TRUE(spot(hoof, 1)->isVisible());
    rub(spot(hoof, 1), kCotton, 1);
    EXPECT_FALSE(spot(hoof, 1)->isVisible());
    EXPECT_EQ(hoof->getSpotsDone(), 1);
    rub(spot(hoof, 2), kCotton, 50);
    rub(spot(hoof, 3), kCotton, 50);
    EXPECT_EQ(hoof->getSpotsDone(), 3);
    EXPECT_FLOAT_EQ(tool(hoof, "mianhua")->getScaleX(), 0.f);
    EXPECT_FALSE(dragged()->isVisible());
    EXPECT_TRUE(tool(hoof, "guadao")->isVisible());
    release();
    seconds(0.9);

    // Scraper: each move paints a disc of the clean picture into the dirt; the texture follows on
    // the third changing move. The dirt ends with its pieces, not with the painted area.
    grab(tool(hoof, "guadao"));
    eng::Node* dirt = hoof->findUI("root/zawu");
    EXPECT_EQ(effectCount("zawu"), 1);
    EXPECT_EQ(dirtPixel(hoof, 30, 30).a, 255);
    const eng::Vec2 bare = dirt->toWorld(eng::Vec2(30, 30));
    for (int i = 0; i < 3; ++i) PopupSession::tipTo(bare + eng::Vec2(static_cast<float>(i), 0), kScraper.kx, kScraper.ky);
    EXPECT_EQ(dirtPixel(hoof, 30, 30).a, 0);
    EXPECT_EQ(workingAlpha(30, 30), 0);
    EXPECT_EQ(dirtPixel(hoof, 200, 140).a, 255) << "only the disc under the tip is cleaned";
    EXPECT_FALSE(playTimes("Brackenmere/guadao.mp3").empty());
    std::vector<eng::Node*> pieces = dirt->getChildren();
    ASSERT_EQ(pieces.size(), 4u);
    for (size_t i = 0; i + 1 < pieces.size(); ++i) tipTo(pieces[i], kScraper);
    EXPECT_FALSE(pieces[0]->isVisible());
    // Each piece leaves a puff of mud on the effect layer that goes by itself.
    int puffs = 0;
    for (eng::Node* c : effects()->childrenInOrder()) {
        auto* p = dynamic_cast<eng::ParticleSystem*>(c);
        if (!p || p->getFile() != "Brackenmere/guani.plist") continue;
        ++puffs;
        EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
        EXPECT_TRUE(p->isAutoRemoveOnFinish());
    }
    EXPECT_EQ(puffs, 3);
    EXPECT_TRUE(dirt->isVisible());
    EXPECT_FALSE(hoof->getDirtDone());
    tipTo(pieces.back(), kScraper);
    EXPECT_TRUE(hoof->getDirtDone());
    EXPECT_FALSE(dirt->isVisible());
    EXPECT_EQ(workingAlpha(30, 30), 255) << "the working copy is back to the picture's own pixels";
    EXPECT_EQ(effectCount("zawu"), 0);
    EXPECT_TRUE(tool(hoof, "penqi")->isVisible());
    release();
    seconds(0.9);

    // Sprayer: 123 moves from 255; the loop runs while it is held.
    grab(tool(hoof, "penqi"));
    EXPECT_TRUE(audio().isLoopRunning("Brackenmere/penwu.mp3"));
    bool spray = false;
    for (eng::Node* c : dragged()->childrenInOrder())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) spray = spray || p->getFile() == "Brackenmere/penshui.plist";
    EXPECT_TRUE(spray);
    eng::Node* mud = hoof->findUI("root/nitu");
    rub(mud, kSprayer, 122);
    EXPECT_TRUE(mud->isVisible());
    EXPECT_EQ(mud->getOpacity(), 11);
    rub(mud, kSprayer, 1);
    EXPECT_FALSE(mud->isVisible());
    EXPECT_TRUE(tool(hoof, "shazhi")->isVisible());
    release();
    EXPECT_FALSE(audio().isLoopRunning("Brackenmere/penwu.mp3"));
    seconds(0.9);

    // Sandpaper: 123 moves; every fifth opacity a grit particle inside the copy, behind it.
    grab(tool(hoof, "shazhi"));
    eng::Node* rust = hoof->findUI("root/matitie/xiu");
    rub(rust, kSandpaper, 5);
    int grit = 0;
    for (eng::Node* c : dragged()->childrenInOrder()) {
        auto* p = dynamic_cast<eng::ParticleSystem*>(c);
        if (!p || p->getFile() != "Brackenmere/mosha.plist") continue;
        ++grit;
        EXPECT_EQ(p->getLocalZOrder(), -1);
        EXPECT_FLOAT_EQ(p->getScaleX(), 0.5f);
    }
    EXPECT_EQ(grit, 1);  // at 255; the next multiple of 5 is 245
    rub(rust, kSandpaper, 117);
    EXPECT_TRUE(rust->isVisible());
    const size_t before = bursts();
    rub(rust, kSandpaper, 1);
    EXPECT_FALSE(rust->isVisible());
    EXPECT_FALSE(dragged()->isVisible());
    EXPECT_EQ(bursts(), before) << "the rust's sparkle waits a frame";
    frames(1);
    EXPECT_EQ(bursts(), before + 1);

    // Not closed when the rust vanishes: at the release of that drag.
    seconds(1.0);
    EXPECT_EQ(playTimes(kSpinSound).size(), 1u);
    EXPECT_EQ(log.count(kOver), 0);
    const double releasedAt = now();
    release();
    ASSERT_EQ(playTimes(kSpinSound).size(), 2u);
    seconds(1.0);
    ASSERT_EQ(log.count(kOver), 1);
    EXPECT_EQ(log.reports.size(), 1u);
    EXPECT_NEAR(log.reports[0].time - releasedAt, 0.5, 2 * kFrameSlack);
    EXPECT_TRUE(sceneView()->getChildren().empty());
    unsigned closeId = 0;
    for (const eng::AudioCall& c : audio().calls())
        if (c.kind == eng::AudioCall::Kind::PlayEffect && c.file == kSpinSound) closeId = c.id;
    EXPECT_TRUE(stopped(closeId));
}

TEST_F(HoofPopupTest, SprayerLoopStopsAtEveryReleaseAndProgressStays) {
    auto* hoof = openFirst();
    liftStones(hoof);
    wipeSpots(hoof);
    scrapeDirt(hoof);
    grab(tool(hoof, "penqi"));
    rub(hoof->findUI("root/nitu"), kSprayer, 10);
    release();
    EXPECT_FALSE(audio().isLoopRunning("Brackenmere/penwu.mp3"));
    seconds(0.4);
    EXPECT_EQ(hoof->findUI("root/nitu")->getOpacity(), 235);
    grab(tool(hoof, "penqi"));
    EXPECT_TRUE(audio().isLoopRunning("Brackenmere/penwu.mp3"));
    // Moves off the mud count nothing.
    PopupSession::tipTo(eng::Vec2(150, 600), kSprayer.kx, kSprayer.ky);
    EXPECT_EQ(hoof->findUI("root/nitu")->getOpacity(), 235);
    release();
    EXPECT_FALSE(audio().isLoopRunning("Brackenmere/penwu.mp3"));
}

// The further hoof keeps the stone of its number only; every other value keeps all three.
struct JianCase {
    int n;
    std::vector<int> visible;
};

class HoofJianTest : public HoofPopupTest, public ::testing::WithParamInterface<JianCase> {};

TEST_P(HoofJianTest, SetInitJianChoosesTheStone) {
    auto* hoof = openFurther(GetParam().n);
    for (int tag = 1; tag <= 3; ++tag) {
        bool want = false;
        for (int v : GetParam().visible) want = want || v == tag;
        EXPECT_EQ(stone(hoof, tag)->isVisible(), want) << "shitou" << tag;
    }
    EXPECT_FALSE(hoof->findUI("root/zawu")->isVisible());
    // The wrench's hints skip the hidden stones; its turn ends after one stone.
    grab(tool(hoof, "banshou"));
    for (int tag = 1; tag <= 3; ++tag)
        EXPECT_EQ(effectCount("shitou" + std::to_string(tag)), stone(hoof, tag)->isVisible() ? 1 : 0);
    tipTo(stone(hoof, GetParam().visible.front()), kWrench);
    seconds(1.25);
    EXPECT_EQ(hoof->getStonesDone(), 1);
    EXPECT_FALSE(dragged()->isVisible());
    EXPECT_TRUE(tool(hoof, "mianhua")->isVisible());
    int left = 0;
    for (int tag = 1; tag <= 3; ++tag) left += stone(hoof, tag)->isVisible();
    EXPECT_EQ(left, static_cast<int>(GetParam().visible.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Values, HoofJianTest,
                         ::testing::Values(JianCase{1, {1}}, JianCase{2, {2}}, JianCase{3, {3}}, JianCase{0, {1, 2, 3}},
                                           JianCase{4, {1, 2, 3}}),
                         [](const ::testing::TestParamInfo<JianCase>& info) {
                             return "N" + std::to_string(info.param.n);
                         });

TEST_F(HoofPopupTest, FurtherHoofSkipsTheScraperAndReportsItsTwinsEvent) {
    auto* hoof = openFurther(2);
    liftStones(hoof);
    EXPECT_TRUE(spot(hoof, 2)->isVisible());
    EXPECT_FALSE(spot(hoof, 1)->isVisible());
    wipeSpots(hoof);
    EXPECT_EQ(hoof->getSpotsDone(), 1);
    EXPECT_FALSE(tool(hoof, "guadao")->isVisible());
    EXPECT_TRUE(tool(hoof, "penqi")->isVisible());
    washMud(hoof);

    grab(tool(hoof, "shazhi"));
    eng::Node* rust = hoof->findUI("root/matitie/xiu");
    rub(rust, kSandpaper, 1);
    int grit = 0;
    for (eng::Node* c : effects()->childrenInOrder())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) grit += p->getFile() == "Brackenmere/wugou.plist";
    EXPECT_EQ(grit, 1) << "the further hoof's grit is on the effect layer";
    for (eng::Node* c : dragged()->childrenInOrder()) EXPECT_EQ(dynamic_cast<eng::ParticleSystem*>(c), nullptr);
    rub(rust, kSandpaper, 121);
    const size_t before = bursts();
    rub(rust, kSandpaper, 1);
    EXPECT_FALSE(rust->isVisible());
    EXPECT_EQ(bursts(), before + 1) << "the further hoof's sparkle comes at once";
    release();
    seconds(1.0);
    EXPECT_EQ(log.count(kOver), 1);
    EXPECT_EQ(log.reports.size(), 1u);
}

}  // namespace
