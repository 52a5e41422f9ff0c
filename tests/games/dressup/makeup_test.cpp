// The makeup game as a player meets it from the map: the scene's start and first dialogue, the
// brushes painting the face on real pixels, the item lists with their locks and encouragements,
// the finale, and what a visit leaves behind (clean faces, the face snapshot).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/scripted_java_side.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "shell/core/data_manager.h"
#include "shell/core/main_layer.h"
#include "shell/core/navigation.h"
#include "tests/support/game_session.h"
#include "tools/driver/makeup_driver.h"

namespace {

class MakeupTest : public GameSession<drive::MakeupDriver> {
  protected:
    // Alpha of the face sprite's shown picture at its own pixel (x, y), y up.
    static int alphaAt(eng::Sprite* sprite, int x, int y) {
        eng::Texture* tex = sprite->getTexture();
        return tex->pixel(x, tex->height() - y).a;
    }
    static int centreAlpha(const std::string& part) {
        eng::Sprite* s = face(part);
        return alphaAt(s, static_cast<int>(s->getContentSize().width / 2),
                       static_cast<int>(s->getContentSize().height / 2));
    }
    // The tag of the remark shown in "dhk2", or 0 when none shows.
    static int remarkShown() {
        eng::Node* bubble = ui("dhk2");
        if (!bubble || !bubble->isVisible() || view()->isDialogFree) return 0;
        for (eng::Node* text : bubble->getChildren())
            if (text->isVisible()) return text->getTag();
        return 0;
    }
    void leaveToMap(bool overlay) {
        Navigation::get().changeScene(SCENE_MAP, overlay);
        waitForScreen<MapView>(SCENE_MAP, "the map", 5.0);
        seconds(3.0);  // the map takes taps 2.7 s after it entered
    }
    void reenter() {
        openFromMap();
        waitForScreen<QXGAMEHuaZhuangView>(SCENE_HUAZHUANG, "the makeup scene", 5.0);
    }
};

TEST_F(MakeupTest, StartResetsTheMakeupAndOnlyTheFirstDialogueBringsTheBarAndTheZoom) {
    bootReturning();
    reachMap();
    DataManager* data = DataManager::getInstance();
    for (auto set : {&DataManager::setHuaZhuangMeiMaoQXGAME, &DataManager::setHuaZhuangJieMaoQXGAME,
                     &DataManager::setHuaZhuangYanYingQXGAME, &DataManager::setHuaZhuangSaiHongQXGAME,
                     &DataManager::setHuaZhuangTongKongQXGAME, &DataManager::setHuaZhuangKouHongQXGAME})
        (data->*set)(5);
    data->setZhuangBanTouFaQXGAME(2);  // the hair game's style: mane and tail
    data->setZhuangBanWeiBaQXGAME(2);
    openFromMap();
    // The stored mane and tail are drawn, without particles; nothing else of the look.
    EXPECT_TRUE(ui("ren/toufa")->isVisible());
    EXPECT_FALSE(ui("ren/toufa_moren1")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(ui("ren/toufa"))->fileName(), "qx_5/qx_ma/qx_liuhai2.png");
    EXPECT_TRUE(ui("ren/weiba")->isVisible());
    EXPECT_FALSE(ui("ren/weiba_moren")->isVisible());
    EXPECT_EQ(data->getHuaZhuangMeiMaoQXGAME(), 1);
    EXPECT_EQ(data->getHuaZhuangJieMaoQXGAME(), 0);
    EXPECT_EQ(data->getHuaZhuangYanYingQXGAME(), 0);
    EXPECT_EQ(data->getHuaZhuangSaiHongQXGAME(), 0);
    EXPECT_EQ(data->getHuaZhuangTongKongQXGAME(), 1);
    EXPECT_EQ(data->getHuaZhuangKouHongQXGAME(), 1);
    EXPECT_FLOAT_EQ(ui("ren")->getScale(), QXGAMEHuaZhuangView::kWaitScale);
    EXPECT_FALSE(ui("dhk1")->isVisible());
    EXPECT_FALSE(ui("dhk2")->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(list()->isVisible());

    // A touch before dialogue 1 changes nothing; the dialogue opens 1.2 s after the start.
    seconds(0.5);
    tap(kEmptySpot);
    EXPECT_FALSE(bar()->isVisible());
    ASSERT_TRUE(waitFor([] { return ui("dhk1")->isVisible(); }, 2.0));
    EXPECT_NEAR(now() - builtAt, 1.2, 0.05);
    // While the text types, a touch away from the skip button leaves the bubble open.
    ASSERT_TRUE(waitFor([] { return overlayGone(); }, 2.0));
    ASSERT_NE(ui("dhk1/text")->getOpacity(), 255);
    tap(kEmptySpot);
    seconds(1.0);
    EXPECT_TRUE(ui("dhk1")->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    closeFirstDialog();
    EXPECT_FLOAT_EQ(ui("ren")->getScale(), QXGAMEHuaZhuangView::kPlayScale);

    // A remark's closing neither rescales the horse nor brings the bar in again.
    tapTool("meibi");
    seconds(0.8);
    bar()->addExitAction(TOOL_EXIT_TO_BOTTOM);
    ui("ren")->setScale(0.5f);
    view()->showDialog(3);
    EXPECT_EQ(remarkShown(), 3);
    tap(kEmptySpot);  // a remark is no bubble to close: the touch slides the list out
    seconds(0.7);
    EXPECT_FALSE(list()->isVisible());
    seconds(2.2);
    EXPECT_TRUE(view()->isDialogFree);
    EXPECT_FLOAT_EQ(ui("ren")->getScale(), 0.5f);
    EXPECT_FALSE(bar()->isVisible());
}

TEST_F(MakeupTest, ABrushPaintsOnlyFromTheFaceAndMarksThePartWhereItsTipLies) {
    enter();
    closeFirstDialog();
    tapTool("jiemao");
    tapItem(1);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangJieMaoQXGAME(), 1);
    eng::Sprite* lashes = face("jiemao");
    ASSERT_NE(lashes, nullptr);
    EXPECT_EQ(centreAlpha("jiemao"), 0) << "the chosen picture waits for the brush";

    ASSERT_TRUE(pull("jiemao"));
    EXPECT_FALSE(tool("jiemao")->isVisible()) << "the eyelash brush leaves its place";
    const double t = now();
    const eng::Vec2 tip = tipFactors("jiemao");
    for (int i = 0; i < 10; ++i) tipTo(kEmptySpot + eng::Vec2(i * 4.f, 0.f), tip.x, tip.y);
    EXPECT_FALSE(bar()->finishList[1]) << "strokes off the face leave the part unmarked";
    EXPECT_EQ(playedSince("shua.mp3", t), 0);
    EXPECT_EQ(centreAlpha("jiemao"), 0);

    const eng::Vec2 centre = worldOf(lashes);
    const double onFace = now();
    for (int i = 0; i < 12; ++i) tipTo(centre + eng::Vec2(i * 2.f - 12.f, 0.f), tip.x, tip.y);  // 0.2 s
    EXPECT_TRUE(bar()->finishList[1]);
    EXPECT_EQ(playedSince("shua.mp3", onFace), 1) << "the brush sound at most every 0.3 s";
    EXPECT_GT(centreAlpha("jiemao"), 0) << "painted under the tip";
    EXPECT_EQ(alphaAt(lashes, 2, 2), 0) << "only where the brush passed";
    for (int i = 0; i < 12; ++i) tipTo(centre + eng::Vec2(i * 2.f - 12.f, 0.f), tip.x, tip.y);
    EXPECT_EQ(playedSince("shua.mp3", onFace), 2);
    release();
    seconds(0.5);
    EXPECT_TRUE(tool("jiemao")->isVisible()) << "back in the bar after the fly-back";
    EXPECT_GT(centreAlpha("jiemao"), 0);
    EXPECT_FALSE(bar()->isFinishShown);

    // Eye shadow stays in the bar while its copy is dragged; the pupils' tool starts no drag.
    ASSERT_TRUE(pull("yanying"));
    EXPECT_TRUE(tool("yanying")->isVisible());
    release();
    seconds(0.5);
    EXPECT_FALSE(pull("tongkong"));
    release();
    EXPECT_EQ(list()->listType, HUAZHUANG_LIST_TONGKONG);
}

TEST_F(MakeupTest, TheSameToolKeepsItsListAndAnEmptyCategorySlidesTheListOut) {
    enter();
    closeFirstDialog();
    tapTool("meibi");
    seconds(1.2);
    ASSERT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->getEntries().size(), 9u);
    const std::vector<eng::RefPtr<ListIconView>> built = list()->getEntries();
    tapTool("meibi");
    seconds(1.2);
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->getEntries(), built) << "a showing list is left as it is";

    tap(kEmptySpot);  // a touch on the scene slides the list out
    seconds(0.8);
    EXPECT_FALSE(list()->isVisible());
    tapTool("meibi");
    seconds(0.8);
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(list()->getEntries(), built) << "slid back in without a rebuild";

    // Eyeliner and hair have no items: asking for them, once or again, slides the list out and
    // never brings back the eyebrows' items.
    for (const char* empty : {"yanxian", "yanxian", "toufa", "toufa"}) {
        tapTool(empty);
        seconds(0.8);
        EXPECT_FALSE(list()->isVisible()) << empty;
    }
    tapTool("kouhong");
    tapItem(2);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangKouHongQXGAME(), 2);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangMeiMaoQXGAME(), 1);
}

TEST_F(MakeupTest, LockedItemsWithoutAnAdDoNothingAndTheClearItemWipesItsPart) {
    enter();
    closeFirstDialog();
    tapTool("saihong");
    seconds(0.7);
    for (int n = 0; n <= 8; ++n) EXPECT_EQ(item(n)->isLocked(), n >= 3) << "item " << n;
    const int interstitials = javaCalls("showInterstitial");  // entering the scene asks for one
    tapItem(3);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangSaiHongQXGAME(), 0) << "a locked item stores nothing";
    EXPECT_EQ(javaCalls("showInterstitial"), interstitials);
    EXPECT_EQ(javaCalls("showRewardVideo"), 0);

    tapItem(1);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangSaiHongQXGAME(), 1);
    paint("saihong");
    EXPECT_GT(centreAlpha("saihong"), 0);
    tapTool("saihong");
    tapItem(0);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangSaiHongQXGAME(), 0);
    EXPECT_EQ(centreAlpha("saihong"), 0) << "the clear item shows the clean working picture at once";
    EXPECT_TRUE(bar()->finishList[4]) << "a done mark stays";
    paint("saihong");
    EXPECT_EQ(centreAlpha("saihong"), 0) << "the wiped strokes do not come back";

    // The pupils' clear item sets pupils 1 and marks them done.
    tapTool("tongkong");
    tapItem(2);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangTongKongQXGAME(), 2);
    tapItem(0);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangTongKongQXGAME(), 1);
    EXPECT_TRUE(bar()->finishList[2]);
}

TEST_F(MakeupTest, AnItemOpenedByItsAdStaysOpenForTheRun) {
    enter();
    closeFirstDialog();
    tapTool("kouhong");
    java().onCall("showInterstitial", "()V", [](const eng::JavaCall&) {
        eng::ScriptedJavaSide::get().callNativeAfter(1.0, "ADInterstialManager",
                                                     "onInterstitialCloseComplete");
    });
    DataManager::getInstance()->setInterstitialSuccess(true);
    const int before = javaCalls("showInterstitial");
    tapItem(3);
    EXPECT_EQ(javaCalls("showInterstitial"), before + 1);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangKouHongQXGAME(), 1);
    seconds(1.5);
    EXPECT_FALSE(item(3)->isLocked());
    EXPECT_TRUE(item(4)->isLocked()) << "another number stays locked";
    tapItem(3);
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangKouHongQXGAME(), 3);

    leaveToMap(true);
    reenter();
    closeFirstDialog();
    tapTool("kouhong");
    tapItem(3);
    EXPECT_FALSE(item(3)->isLocked());
    EXPECT_EQ(DataManager::getInstance()->getHuaZhuangKouHongQXGAME(), 3) << "open on the next visit";
}

TEST_F(MakeupTest, EncouragementsFollowTheRunWideOrderAndNeverStackOrComeFromTheClearItem) {
    enter();
    closeFirstDialog();
    tapTool("yanying");
    std::vector<int> remarks;
    auto tapAndRecord = [&](int n) {
        tapItem(n);
        if (const int tag = remarkShown()) remarks.push_back(tag);
        seconds(1.0);  // with tapItem's wait the remark has closed (1.5 s)
    };
    for (int i = 0; i < 10; ++i) tapAndRecord(0);
    EXPECT_TRUE(remarks.empty()) << "the clear item never encourages";
    for (int i = 0; i < 14; ++i) tapAndRecord(1 + i % 2);
    const size_t firstVisit = remarks.size();

    // While a remark is up, no other item opens one.
    seconds(0.6);  // the last one has closed
    for (int i = 0; i < 60 && remarkShown() == 0; ++i) tapItem(1);
    ASSERT_NE(remarkShown(), 0);
    const int held = QXGAMEHuaZhuangListIconView::getTipCount();
    for (int i = 0; i < 2; ++i) {
        tap(centreOf(item(2)));
        EXPECT_EQ(QXGAMEHuaZhuangListIconView::getTipCount(), held);
    }
    remarks.push_back(remarkShown());
    seconds(1.6);

    leaveToMap(true);
    reenter();
    closeFirstDialog();
    tapTool("kouhong");
    for (int i = 0; i < 14; ++i) tapAndRecord(1 + i % 2);
    ASSERT_GT(remarks.size(), firstVisit + 1) << "the second visit goes on counting";
    const int cycle[] = {3, 2, 4};
    for (size_t i = 0; i < remarks.size(); ++i) EXPECT_EQ(remarks[i], cycle[i % 3]) << "remark " << i;
}

TEST_F(MakeupTest, SixDonePartsPlayTheFinaleOnceAndNextLeadsToDressUp) {
    bootReturning();
    reachMap();
    playToFinale();
    EXPECT_EQ(playTimes("zhizuowancheng.mp3").size(), 1u);
    EXPECT_TRUE(ButtonLayer::getInstance()->getNextButton()->isVisible());
    // Every later drag runs the check again: a hidden Next comes back, the burst does not.
    Navigation::get().setNextVisible(false, false);
    paint("kouhong");
    EXPECT_TRUE(ButtonLayer::getInstance()->getNextButton()->isVisible());
    tapTool("tongkong");
    tapItem(1);
    EXPECT_EQ(playTimes("zhizuowancheng.mp3").size(), 1u) << "no second burst";
    nextToDressup();
    EXPECT_NE(DataManager::getInstance()->getSaveFaceYDQXGAME(), nullptr) << "the face was captured";
}

// A loaded banner raises the scene (not the top buttons): the open item list's scroll buttons
// must stay clear of Next, which is drawn over them but asked for touches after them.
TEST_F(MakeupTest, WithTheBannerUpNextStillLeadsToDressUpOverAnOpenList) {
    bootReturning();
    reachMap();
    eng::ScriptedJavaSide::get().callNative("ADBannerManager", "onBannerSuccess");
    playToFinale();
    ASSERT_GT(MainLayer::getInstance()->getPositionY(), 0.f) << "the banner raised the scene";
    tapTool("tongkong");
    tapItem(1);
    ASSERT_TRUE(list()->isVisible());
    nextToDressup();
}

TEST_F(MakeupTest, AVisitLeavesCleanFacesAndOnlyTheOverlayedLeaveCapturesTheFace) {
    enter();
    closeFirstDialog();
    tapTool("jiemao");
    tapItem(1);
    paint("jiemao");
    ASSERT_GT(centreAlpha("jiemao"), 0);
    leaveToMap(false);
    EXPECT_EQ(DataManager::getInstance()->getSaveFaceYDQXGAME(), nullptr) << "no overlay, no face";

    reenter();
    EXPECT_EQ(centreAlpha("jiemao"), 0) << "the layout's picture again";
    closeFirstDialog();
    paint("jiemao");  // eyelashes 0 again: the first strokes show the clean working picture
    EXPECT_EQ(centreAlpha("jiemao"), 0);
    EXPECT_TRUE(bar()->finishList[1]) << "a stroke of the default picture still marks the part";
    leaveToMap(true);
    EXPECT_NE(DataManager::getInstance()->getSaveFaceYDQXGAME(), nullptr);
}

}  // namespace
