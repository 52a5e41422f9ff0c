// The spa pop-ups' layouts hold every node and tag their code looks up without checks, and the
// flower-spray pestle, whose tap goes on to the views below, does not lie over the spa bar's
// sprayer (a tap there would open a second flower-spray pop-up).
#include <set>
#include <string>

#include "engine/platform/files.h"
#include "engine/scene/node_path.h"
#include "popup_session.h"
#include "shell/core/reader_manager.h"

namespace {

using SpaPopupLayoutTest = PopupSession;

// The node's bounding box carried into window pixels.
eng::Rect worldBox(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    const eng::Node* parent = node->getParent();
    const eng::Vec2 a = parent ? parent->toWorld({box.minX(), box.minY()}) : eng::Vec2(box.minX(), box.minY());
    const eng::Vec2 b = parent ? parent->toWorld({box.maxX(), box.maxY()}) : eng::Vec2(box.maxX(), box.maxY());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST_F(SpaPopupLayoutTest, EveryNamedNodeAndTagIsThere) {
    eng::Node* mask = ReaderManager::getNodeFromStudio("qx_csb/2_mianmo.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    for (const char* name : {"fengmi_ping", "jingyou_ping", "damo", "anim_node", "fengmi", "fengyou", "mianmoni"})
        EXPECT_NE(eng::findNodeByPath(mask, std::string("root/") + name), nullptr) << name;

    eng::Node* spray = ReaderManager::getNodeFromStudio("qx_csb/2_huafen.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    for (const char* path : {"root/daoyao/qian", "root/daoyao/huabanni", "root/daoyao/chuizi", "root/penwu/penwu_gai",
                             "root/penwu/huaye", "root/shaozini", "jdt/loading"})
        EXPECT_NE(eng::findNodeByPath(spray, path), nullptr) << path;
    // Each flower's tag finds its own petal heap, and no other child of the mortar.
    eng::Node* mortar = eng::findNodeByPath(spray, "root/daoyao");
    ASSERT_NE(mortar, nullptr);
    std::set<int> tags;
    for (int i = 1; i <= 3; ++i) {
        eng::Node* flower = eng::findNodeByPath(spray, "root/hua" + std::to_string(i));
        ASSERT_NE(flower, nullptr);
        eng::Node* heap = mortar->getChildByTag(flower->getTag());
        ASSERT_NE(heap, nullptr);
        EXPECT_EQ(heap->getName(), "huaban" + std::to_string(i));
        tags.insert(flower->getTag());
    }
    EXPECT_EQ(tags.size(), 3u);
    for (const char* anim : {"qx_csb/2_dao_fengmi_anim.csb.json", "qx_csb/2_dao_fengyou_anim.csb.json",
                             "qx_csb/2_zhuantou_anim.csb.json", "qx_csb/2_daoyao_chuizi_anim.csb.json",
                             "qx_csb/2_yaohuani_anim.csb.json", "qx_csb/2_daohuani_anim.csb.json"})
        EXPECT_TRUE(eng::Files::get().exists(anim)) << anim;
    EXPECT_FALSE(host().logged("missing layout"));
    EXPECT_FALSE(host().logged("bad layout"));
}

TEST_F(SpaPopupLayoutTest, ThePestleIsClearOfTheBarsSprayer) {
    // The bar as it stands while the flower-spray pop-up is open: page 4, slid in.
    eng::Node* bar = ReaderManager::getNodeFromStudio("qx_csb/2_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, 1024, 680);
    eng::Node* strip = bar->getChildByName("tool");
    ASSERT_NE(strip, nullptr);
    strip->setPosition(3 * -1024.f, 0.f);
    eng::Node* sprayer = eng::findNodeByPath(strip, "tool4/penwu");
    ASSERT_NE(sprayer, nullptr);

    // The pestle when it can be tapped: the mortar at (275, 190), scale 1.3.
    eng::Node* popup = ReaderManager::getNodeFromStudio("qx_csb/2_huafen.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    eng::Node* mortar = eng::findNodeByPath(popup, "root/daoyao");
    ASSERT_NE(mortar, nullptr);
    mortar->setPosition(275.f, 190.f);
    mortar->setScale(1.3f);
    eng::Node* pestle = mortar->getChildByName("chuizi");
    ASSERT_NE(pestle, nullptr);

    const eng::Rect a = worldBox(pestle);
    const eng::Rect b = worldBox(sprayer);
    EXPECT_FALSE(a.intersects(b)) << "pestle " << a.minX() << "," << a.minY() << " " << a.maxX() << "," << a.maxY()
                                  << " sprayer " << b.minX() << "," << b.minY() << " " << b.maxX() << "," << b.maxY();
}

}  // namespace
