// A pop-up that leaves the scene while the finger still holds one of its drags (the Next button's
// scene change behind the loading overlay) strands nothing: no dragged copy is left on the effect
// layer to swallow later touches, the top menus come back, no report is sent, and the hoof's
// dirt picture starts clean on the next visit.
#include <functional>
#include <string>

#include "engine/input/touch.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/menu.h"
#include "games/care/qxgame_jiu_zhi_er_duo_view.h"
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_view.h"
#include "popup_session.h"
#include "shell/app/button_layer.h"
#include "shell/app/screen_manager.h"
#include "toolkit/draw_manager.h"

namespace {

struct LeaveCase {
    const char* name;
    // Opens the pop-up, waits until it takes picks and answers the node to drag.
    std::function<eng::Node*(PopupSession&)> openAndPick;
    double releaseAfterChange;  // the finger lifts this long after the scene change starts
};

class PopupLeaveTest : public PopupSession, public ::testing::WithParamInterface<LeaveCase> {
public:
    template <class T>
    T* openHere() {
        return open<T>();
    }
    void wait(double s) { seconds(s); }
};

TEST_P(PopupLeaveTest, LeavingWithTheDragHeldStrandsNothing) {
    ButtonLayer* buttons = ButtonLayer::getInstance();
    const eng::Vec2 menuHome = buttons->getMenuHome();
    eng::Node* item = GetParam().openAndPick(*this);
    ASSERT_NE(item, nullptr);
    // The item goes with its pop-up: only its place is kept.
    const eng::Vec2 from = worldOf(item);
    grab(item);
    ASSERT_NE(dragged(), nullptr);
    moveTo(from + eng::Vec2(-40, 30));

    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    bool released = false;
    for (int i = 0; i < 60 * 4; ++i) {
        const double t = i / 60.0;
        if (!released && t >= GetParam().releaseAfterChange) {
            release();
            released = true;
        } else if (!released) {
            moveTo(from + eng::Vec2(-40.f - i, 30.f));
        } else {
            frames(1);
        }
    }
    EXPECT_EQ(effects()->getChildByName("drop_view"), nullptr);
    EXPECT_EQ(log.reports.size(), 0u) << "a pop-up that is taken away does not report";
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_MAP);
    EXPECT_NEAR(buttons->getNextMenu()->getPosition().x, 0.f, 1e-3f);
    EXPECT_NEAR(buttons->getMenu()->getPosition().x, menuHome.x, 1e-3f);
    eng::Touch fresh(7, eng::Vec2(512, 340));
    EXPECT_FALSE(effects()->onTouchBegan(&fresh)) << "the effect layer no longer swallows new touches";
}

eng::Node* pickBone(PopupSession& s) {
    auto& t = static_cast<PopupLeaveTest&>(s);
    auto* bone = t.openHere<QXGAMEJiuZhiGuTouView>();
    t.wait(2.0);
    return bone->getPieces()->getChildByTag(3);
}
eng::Node* pickSwab(PopupSession& s) {
    auto& t = static_cast<PopupLeaveTest&>(s);
    auto* ear = t.openHere<QXGAMEJiuZhiErDuoView>();
    t.wait(1.4);
    return ear->findUI("mianqian");
}
eng::Node* pickWrench(PopupSession& s) {
    auto& t = static_cast<PopupLeaveTest&>(s);
    auto* hoof = t.openHere<QXGAMEJiuZhiMaTiView>();
    t.wait(1.4);
    return hoof->findUI("sy/banshou");
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupLeaveTest,
    ::testing::Values(LeaveCase{"BoneLiftedBeforeTheLayerEmpties", pickBone, 0.1},
                      LeaveCase{"BoneHeldAfterThePopupWent", pickBone, 0.6},
                      LeaveCase{"EarLiftedBeforeTheLayerEmpties", pickSwab, 0.1},
                      LeaveCase{"EarHeldAfterThePopupWent", pickSwab, 0.6},
                      LeaveCase{"HoofLiftedBeforeTheLayerEmpties", pickWrench, 0.1},
                      LeaveCase{"HoofHeldAfterThePopupWent", pickWrench, 0.6}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

using HoofLeaveTest = PopupSession;

TEST_F(HoofLeaveTest, ScrapedDirtIsCleanAgainOnTheNextVisit) {
    constexpr const char* kDirt = "qx_1/qx_shiyong/qx_zawu.png";
    auto* hoof = open<QXGAMEJiuZhiMaTiView>();
    seconds(1.4);
    // Reach the scraper's turn quickly: the earlier tools are finished by hand.
    hoof->findUI("sy/banshou")->setVisible(false);
    eng::Node* scraper = hoof->findUI("sy/guadao");
    scraper->setVisible(true);
    eng::Node* dirt = hoof->findUI("root/zawu");
    grab(scraper);
    const eng::Vec2 bare = dirt->toWorld(eng::Vec2(30, 30));
    for (int i = 0; i < 3; ++i) tipTo(bare + eng::Vec2(static_cast<float>(i), 0), -0.7f, 0.7f);
    eng::Image* working = DrawManager::getInstance()->getInitImageIcon(kDirt);
    const size_t at = 4 * (30 + working->width() * (working->height() - 30)) + 3;
    ASSERT_EQ(working->data()[at], 0) << "the scraper painted the working copy";

    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    seconds(0.4);
    EXPECT_EQ(working->data()[at], 255) << "the pop-up's exit reset the working copy";
    release();
    seconds(1.5);

    auto* again = open<QXGAMEJiuZhiMaTiView>();
    seconds(0.6);
    auto* dirt2 = dynamic_cast<eng::Sprite*>(again->findUI("root/zawu"));
    ASSERT_NE(dirt2, nullptr);
    eng::Texture* tex = dirt2->getTexture();
    EXPECT_EQ(tex->pixel(30, tex->height() - 30).a, 255);
}

}  // namespace
