// The pop-ups' layouts ship with every node, tag and file their code names: the code looks them
// up without checks, so a missing one is a content error that this test catches first. Each
// pop-up is also opened and driven far enough to load its pictures, animations and particles
// without a "missing" line in the log.
#include <set>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/scene/node_path.h"
#include "games/care/qxgame_jiu_zhi_er_duo_view.h"
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_view.h"
#include "popup_session.h"
#include "shell/core/reader_manager.h"

namespace {

using PopupLayoutTest = PopupSession;

// Ties one layout file to the paths that must resolve in it. A path steps down by child name from
// the layout's root, so "root/shitou/shitou1" needs all three levels in place.
struct LayoutCase {
    const char* layout;
    std::vector<const char*> paths;
};

TEST_F(PopupLayoutTest, EveryNamedNodeIsThere) {
    const LayoutCase cases[] = {
        {"qx_csb/1_gutou.csb", {"qx_bchao", "qx_kuang"}},
        {"qx_csb/1_erman.csb", {"mianqian", "dierye", "root/ni", "root/erman"}},
        {"qx_csb/1_mati.csb",
         {"sy/banshou", "sy/mianhua", "sy/guadao", "sy/penqi", "sy/shazhi", "root/shitou/shitou1",
          "root/shitou/shitou2", "root/shitou/shitou3", "root/xue", "root/zawu", "root/nitu", "root/matitie/xiu"}},
    };
    for (const LayoutCase& c : cases) {
        eng::Node* ui = ReaderManager::getNodeFromStudio(c.layout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
        // EXPECT rather than ASSERT lets one run report each absent path, with its layout, instead
        // of stopping at the first.
        for (const char* path : c.paths) EXPECT_NE(eng::findNodeByPath(ui, path), nullptr) << c.layout << ": " << path;
    }
    EXPECT_FALSE(host().logged("missing layout"));
    EXPECT_FALSE(host().logged("bad layout"));
}

// Children are matched by tag, not by order: the tags are gathered into sets, and both sides of a
// pair must give the same set.
TEST_F(PopupLayoutTest, EveryPieceHasItsPlaceAndEveryStoneItsSpotAndAnimation) {
    eng::Node* bone = ReaderManager::getNodeFromStudio("qx_csb/1_gutou.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    std::set<int> pieces, places;
    for (eng::Node* p : bone->getChildByName("qx_bchao")->childrenInOrder()) pieces.insert(p->getTag());
    // Children of the frame with tag 0 are passed over as not being places. The pieces get no such
    // filter, so a piece left at tag 0 fails the comparison below.
    for (eng::Node* p : bone->getChildByName("qx_kuang")->childrenInOrder())
        if (p->getTag() != 0) places.insert(p->getTag());
    EXPECT_EQ(pieces, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(places, pieces);
    // Name and tag must agree: for i = 3 the child "fgh_sui3" has to carry tag 3.
    for (int i = 1; i <= 5; ++i) {
        eng::Node* place = bone->getChildByName("qx_kuang")->getChildByName("fgh_sui" + std::to_string(i));
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->getTag(), i);
    }

    eng::Node* hoof = ReaderManager::getNodeFromStudio("qx_csb/1_mati.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    std::set<int> stones, spots;
    for (eng::Node* s : eng::findNodeByPath(hoof, "root/shitou")->childrenInOrder()) stones.insert(s->getTag());
    for (eng::Node* s : eng::findNodeByPath(hoof, "root/xue")->childrenInOrder()) spots.insert(s->getTag());
    EXPECT_EQ(stones, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(spots, stones);
    for (int tag : stones) {
        // The stone's tag picks the file: tag 2 asks for "qx_csb/1_banshou2_anim.csb.json".
        const std::string anim = "qx_csb/1_banshou" + std::to_string(tag) + "_anim.csb.json";
        EXPECT_TRUE(eng::Files::get().exists(anim)) << anim;
    }
    EXPECT_TRUE(eng::Files::get().exists("qx_csb/1_dierjing_anim.csb.json"));
    // The dirt layer is the painted picture, of the painter's pair size, with its pieces.
    auto* dirt = dynamic_cast<eng::Sprite*>(eng::findNodeByPath(hoof, "root/zawu"));
    // Null means either that the node is absent or that it is not a Sprite; the lines below
    // dereference it, so the test stops here.
    ASSERT_NE(dirt, nullptr);
    EXPECT_EQ(dirt->getContentSize(), eng::Size(260, 160));
    EXPECT_FALSE(dirt->getChildren().empty());
    auto* clean = eng::Sprite::create("qx_1/qx_shiyong/qx_zawu0.png");
    EXPECT_EQ(clean->getContentSize(), dirt->getContentSize());
}

TEST_F(PopupLayoutTest, OpeningAndDrivingThePopupsFindsEveryFile) {
    open<QXGAMEJiuZhiGuTouView>();
    seconds(2.5);
    auto* ear = open<QXGAMEJiuZhiErDuoView>();
    seconds(1.4);
    // The finger stays down after this, with the copy full grown, so the rub moves a held swab
    // until the release.
    grab(ear->findUI("mianqian"));
    rub(worldOf(ear->findUI("root/ni")->getChildren().front()), -0.75f, 0.75f, 6);
    release();
    seconds(0.5);
    auto* hoof = open<QXGAMEJiuZhiMaTiView>();
    seconds(1.4);
    grab(hoof->findUI("sy/banshou"));
    tipTo(worldOf(hoof->findUI("root/shitou/shitou1")), -0.7f, 0.7f);
    // Time runs before the release, so what the contact with the stone starts plays while the tool
    // is still held.
    seconds(1.3);
    release();
    seconds(0.5);
    // Checked once at the end to cover all three pop-ups. Missing sounds are not among the kinds
    // looked for.
    for (const char* what : {"missing picture", "missing layout", "missing particle", "bad layout"})
        EXPECT_FALSE(host().logged(what)) << what;
}

}  // namespace
