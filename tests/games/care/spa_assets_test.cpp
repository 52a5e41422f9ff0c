// The spa's layouts hold every node, tag and file its steps use, and playing the scene asks for
// no missing picture, layout, particle or animation.
#include <set>

#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "shell/core/base_view.h"
#include "tests/games/care/spa_session.h"

namespace {

using SpaAssetsTest = SpaSession;

// Gathers the tags of the direct children only, not of deeper nodes; the empty default name takes
// every child. Because the result is a set, two children with the same tag count once, so a match
// with 1 to 7 shows which tags occur, not how often. The parent must not be null.
std::set<int> tagsOf(eng::Node* parent, const std::string& name = "") {
    std::set<int> out;
    for (eng::Node* c : parent->getChildren())
        if (name.empty() || c->getName() == name) out.insert(c->getTag());
    return out;
}

TEST_F(SpaAssetsTest, TheSceneLayoutsHoldEveryNodeTheStepsUse) {
    enter();
    for (const char* path : {"dhk_root", "dhk_root/dhk1/text", "sy", "sy/jiaqi/qx_jiazi1", "sy/shuiguo", "sy/moshagao",
                             "sy/moshagao/qx_moshagao", "sy/zhong/zhen", "sy/hudie", "ma/st/yanjing", "ma/mianmo",
                             "ma/qx_liuhai", "ma/hualizi", "jdt/loading"})
        EXPECT_NE(ui(path), nullptr) << path;
    EXPECT_EQ(ui("dhk_root")->getTag(), 2);
    EXPECT_EQ(ui("dhk_root/dhk1/text")->getTag(), 1);
    const std::set<int> oneToSeven{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(tagsOf(ui("sy/moshagao"), "tishi"), oneToSeven);
    EXPECT_EQ(tagsOf(ui("sy/moshagao"), "moshagao"), oneToSeven);
    EXPECT_EQ(tagsOf(ui("sy/hudie")), (std::set<int>{1, 2, 3, 4, 5}));
    // Slice names are the fruit tool's tag plus the place on the face, so "7_1" and "7_2" belong
    // to the strawberry-side tool "caomei" with tag 7.
    for (int t : {7, 8, 9})
        for (const char* half : {"_1", "_2"}) EXPECT_NE(slice(std::to_string(t) + half), nullptr) << t << half;
    for (int n = 1; n <= 5; ++n) EXPECT_NE(butterflyRest(n), nullptr) << n;
    // There is no fourth flight file in the list because butterfly 4 flies with butterfly 1's
    // animation.
    for (const char* file : {"2_hudie_fei_anim1", "2_hudie_fei_anim2", "2_hudie_fei_anim3", "2_hudie_fei_anim5",
                             "2_dimosha_anim", "2_mianmoshua_anim", "2_penwu_anim"})
        EXPECT_TRUE(eng::Files::get().exists(std::string("qx_csb/") + file + ".csb.json")) << file;
    // The mask brush paints one picture into another of the same size, shown by "ma/mianmo".
    const eng::Size canvas = ui("ma/mianmo")->getContentSize();
    auto* whole = eng::Sprite::create(QXGAMESpaToolView::kMaskPicture);
    EXPECT_EQ(whole->getContentSize().width, canvas.width);
    EXPECT_EQ(whole->getContentSize().height, canvas.height);
}

TEST_F(SpaAssetsTest, EachToolLiesOnItsPageWithItsShadow) {
    enter();
    const std::pair<const char*, int> tools[] = {
        {"fajia", 1},  {"wan", 2},       {"shuazi", 6},        {"caomei", 7},  {"chengzi", 8},  {"xiangjiao", 9},
        {"moshagao", 10}, {"moshagaoshua", 11}, {"penwu", 12}, {"hudie1", 17}, {"hudie2", 18}, {"hudie3", 19},
        {"hudie4", 20}, {"hudie5", 21}};
    // Maps a tag to the page its tool lies on: 6 gives page 1, 9 gives page 2, 11 gives page 3, 12
    // gives page 4 and 17 gives page 5.
    auto pageOf = [](int tag) { return tag <= 6 ? 1 : tag <= 9 ? 2 : tag <= 11 ? 3 : tag == 12 ? 4 : 5; };
    EXPECT_EQ(bar()->getTools().size(), 14u);
    for (const auto& [name, tag] : tools) {
        eng::Node* t = tool(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getTag(), tag) << name;
        EXPECT_EQ(t->getParent()->getName(), "tool" + std::to_string(pageOf(tag))) << name;
        // Pages stand 1024 apart, so the sprayer (tag 12, page 4) lies on a page at x 3072, and
        // the strip must move to -3072 to show it.
        EXPECT_EQ(t->getParent()->getPositionX(), (pageOf(tag) - 1) * 1024.f) << name;
        EXPECT_NE(BaseView::getYingZi(t), nullptr) << name;
    }
    EXPECT_NE(bar()->findBar("bg"), nullptr);
}

TEST_F(SpaAssetsTest, PlayingTheSceneAsksForNoMissingAsset) {
    enter();
    playUntil(22);
    ASSERT_FALSE(HasFatalFailure());
    // The finale appears a little under a second after the last butterfly is sent, so the log is
    // read only once its assets have been asked for too.
    host().advance(1.f);
    for (const eng::LogLine& l : host().logLines()) {
        // Missing sounds are tolerated: a line with "missing sound" does not count as missing,
        // though it still fails if it also names a bad layout or an unknown animation.
        const bool missing = (l.text.find("missing") != std::string::npos && l.text.find("missing sound") == std::string::npos) ||
                             l.text.find("bad layout") != std::string::npos ||
                             l.text.find("unknown animation") != std::string::npos;
        EXPECT_FALSE(missing) << l.text;
    }
}

}  // namespace
