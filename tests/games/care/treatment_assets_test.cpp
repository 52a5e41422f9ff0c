// The treatment's layouts hold every node, tag and file that its steps use, and playing the scene
// asks for no missing picture, layout or particle.
#include <set>

#include "engine/platform/files.h"
#include "shell/core/base_view.h"
#include "shell/core/language_manager.h"
#include "tests/games/care/treatment_session.h"

namespace {

using TreatmentAssetsTest = TreatmentSession;

TEST_F(TreatmentAssetsTest, TheSceneLayoutHoldsEveryNodeTheStepsUse) {
    enter();
    for (const char* path :
         {"dhk_root", "ma/st/yanjing", "jdt", "zhuangtai/jinji", "zhuangtai/zacao", "zhuangtai/erman", "zhuangtai/fayan",
          "zhuangtai/liekou", "zhuangtai/zangwu", "shiyong/Bchao/area", "shiyong/Bchao/baozha", "shiyong/Bchao/qx_gugehuai",
          "shiyong/erman", "shiyong/mati", "shiyong/pan", "shiyong/parpao_node", "shiyong/shuidi_node", "shiyong/zamao",
          "shiyong/paopao_par", "zaoze_par"})
        EXPECT_NE(ui(path), nullptr) << path;
    // The first dialogue's text node and its text.
    eng::Node* text = textNode();
    // Fatal on purpose, because the next line dereferences the pointer.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTag(), 1);
    // The text's key is built from the root node's tag, so a root tagged 7 would need an entry
    // "7_1".
    EXPECT_FALSE(LanguageManager::getInstance()->getInfo(std::to_string(ui("dhk_root")->getTag()) + "_1").empty());

    // A set drops duplicate tags and ignores child order. A size check on it therefore counts
    // distinct tags, and two parents compare equal when they hold the same tags.
    auto tags = [](eng::Node* parent) {
        std::set<int> out;
        for (eng::Node* c : parent->getChildren()) out.insert(c->getTag());
        return out;
    };
    EXPECT_EQ(tags(ui("zhuangtai/jinji")).size(), 5u);
    // The thorn's tag is part of its animation's file name: tag 1 needs
    // qx_csb/1_jianjingji1_anim.csb.json.
    for (int t : tags(ui("zhuangtai/jinji")))
        EXPECT_TRUE(eng::Files::get().exists("qx_csb/1_jianjingji" + std::to_string(t) + "_anim.csb.json")) << t;
    EXPECT_EQ(tags(ui("zhuangtai/zacao")).size(), 3u);
    // A burr dropped on the tray shows the tray child with the burr's own tag, so both sets must
    // match.
    EXPECT_EQ(tags(ui("shiyong/pan")), tags(ui("zhuangtai/zacao")));
    EXPECT_EQ(tags(ui("shiyong/erman")), tags(ui("zhuangtai/erman")));
    // One ear must carry tag 1, since the bar keeps ear1Done for that ear and otherEarDone for the
    // second.
    EXPECT_EQ(tags(ui("shiyong/erman")).count(1), 1u);
    EXPECT_EQ(tags(ui("shiyong/erman")).size(), 2u);
    EXPECT_EQ(ui("shiyong/mati")->getChildrenCount(), 4u);
    for (const char* path : {"zhuangtai/fayan", "zhuangtai/liekou"}) {
        EXPECT_EQ(ui(path)->getChildrenCount(), 3u);
        // A salved sore's tag becomes 0, so a node that started with 0 would look already handled.
        EXPECT_EQ(tags(ui(path)).count(0), 0u) << path;
    }
}

TEST_F(TreatmentAssetsTest, EachToolLiesOnThePageOfItsStepWithItsShadow) {
    enter();
    const std::pair<const char*, int> tools[] = {{"jiandao", 1},  {"bchao", 2},   {"bengdai", 3},   {"dierjing", 4},
                                                 {"niezi", 5},    {"piyangao", 7}, {"shengfaji", 8}, {"muyuye", 9},
                                                 {"huasa", 11},   {"chuifeng", 12}, {"shuzi", 13},   {"banshou", 15}};
    // Maps a step to its page, counted from 1. Step 7 gives page 3, whose tools' parent lies at (3
    // - 1) * 1024 = 2048; the strip moves to -2048 to show it.
    auto pageOf = [](int step) { return step <= 3 ? 1 : step <= 5 ? 2 : step <= 8 ? 3 : step <= 13 ? 4 : 5; };
    EXPECT_EQ(bar()->getTools().size(), 12u);
    for (const auto& [name, step] : tools) {
        eng::Node* t = tool(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getTag(), step) << name;
        EXPECT_EQ(t->getParent()->getPositionX(), (pageOf(step) - 1) * 1024.f) << name;
        EXPECT_NE(BaseView::getYingZi(t), nullptr) << name;
    }
    // No tool carries these numbers: the step goes from 5 to 7, from 9 to 11 and from 13 to 15.
    for (eng::Node* t : bar()->getTools()) EXPECT_TRUE(t->getTag() != 6 && t->getTag() != 10 && t->getTag() != 14);
    EXPECT_NE(bar()->findBar("bg"), nullptr);
    EXPECT_NE(bar()->findBar("pos_y"), nullptr);
}

TEST_F(TreatmentAssetsTest, PlayingTheSceneAsksForNoMissingAsset) {
    enter();
    playUntil(15);
    // A fatal assertion inside a helper ends only that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    for (int hoof = 1; hoof <= 4; ++hoof) playHoof(hoof);
    ASSERT_FALSE(HasFatalFailure());
    host().advance(2.f);
    // Reads the log only after the finale has run for two seconds, so requests made during that
    // time are included.
    for (const eng::LogLine& l : host().logLines()) {
        // Sounds are names only; pictures, layouts and particles ship with the pack.
        const bool missing = (l.text.find("missing") != std::string::npos && l.text.find("missing sound") == std::string::npos) ||
                             l.text.find("bad layout") != std::string::npos;
        // A line fails the test only if it reports a loss and also names one of these paths. A
        // missing picture under qx_1/ fails; one under a folder not listed here passes.
        const bool ours = l.text.find("qx_1/") != std::string::npos || l.text.find("qx_4/") != std::string::npos ||
                          l.text.find("qx_csb/1") != std::string::npos || l.text.find("Brackenmere/") != std::string::npos ||
                          l.text.find("huazhuang/") != std::string::npos || l.text.find("duigou") != std::string::npos ||
                          l.text.find("qiaolin") != std::string::npos || l.text.find("wancheng/") != std::string::npos;
        EXPECT_FALSE(missing && ours) << l.text;
    }
}

}  // namespace
