// The dress-up tool bar and item lists, by touch: the seven categories (button, stored property,
// clear value, done mark, zoom), the lock names and numbers of their items, the same category
// tapped again, the leg-wrap button's fold, the confirm button offered once per visit and its
// finale, and a locked item that a completed ad opens.
#include <set>

#include "engine/platform/scripted_java_side.h"
#include "engine/render/sprite.h"
#include "shell/core/reward_video_manager.h"
#include "tests/games/dressup/dressup_session.h"

namespace {

class DressUpBarTest : public DressUpSession {
  protected:
    void SetUp() override {
        DressUpSession::SetUp();
        enter();
        waitForBar();
    }
    static int marks() {
        int n = 0;
        for (bool done : bar()->finishList) n += done;
        return n;
    }
};

// The look operation's sound tells its particle: the costume-change sparkle or the small burst.
constexpr const char* kSparkle = "huanzhuang.mp3";
constexpr const char* kBurst = "xiaochenggong.mp3";

struct CategoryCase {
    const char* button;
    int value;
    int (DataManager::*get)() const;
    int clearValue;
    int doneMark;
    float zoom;
    int items;
    const char* node;  // drawn by the category's look operation
    const char* stem;  // of its pictures
    const char* sound;
};

const CategoryCase kCategories[] = {
    {"toufa", 1, &DataManager::getZhuangBanTouFaQXGAME, 0, 0, 0.85f, 4, "ren/toufa", "qx_5/qx_ma/qx_liuhai",
     kSparkle},
    {"xianglian", 2, &DataManager::getZhuangBanXiangLianQXGAME, 1, 4, 0.85f, 10, "ren/xianglian",
     "qx_5/qx_ma/qx_xiangquan", kBurst},
    {"yifu", 6, &DataManager::getZhuangBanLianYiQXGAME, 0, 1, 0.45f, 10, "ren/yifu", "qx_5/qx_ma/qx_yifu",
     kSparkle},
    {"toushi", 8, &DataManager::getZhuangBanTouShiQXGAME, 0, 2, 0.85f, 10, "ren/toushi",
     "qx_5/qx_ma/qx_toushi", kBurst},
    {"shouna", 9, &DataManager::getZhuangBanShouNaQXGAME, 0, 3, 0.45f, 10, "ren/shouna",
     "qx_5/qx_ma/qx_tuizhuang", kBurst},
    {"weiba", 10, &DataManager::getZhuangBanWeiBaQXGAME, 1, 5, 0.45f, 4, "ren/weiba", "qx_5/qx_ma/qx_weiba",
     kSparkle},
    {"weizhuang", 11, &DataManager::getZhuangBanWeiZhuangQXGAME, 1, 6, 0.45f, 10, "ren/weizhuang",
     "qx_5/qx_ma/qx_weibazhuang", kSparkle},
};

// Each category in one visit: its list (the clear item and its items), its zoom, item 1 stored
// and drawn at once with its particle, the clear item storing the clear value and drawing it
// without particle (and counting as the choice), the one done mark.
TEST_F(DressUpBarTest, EachCategoryOpensItsListZoomsStoresAndMarksItsPart) {
    int done = 0;
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE(c.button);
        tapCategory(c.button);
        EXPECT_EQ(list()->listType, c.value);
        ASSERT_EQ(list()->getEntries().size(), static_cast<size_t>(c.items + 1));
        EXPECT_EQ(item(0)->getFileName(), "clear.png");
        EXPECT_EQ(item(0)->getIconNum(), 0);
        EXPECT_EQ(item(0)->getIconName(), "");
        EXPECT_EQ(item(1)->getIconStyle(), c.value);
        EXPECT_FLOAT_EQ(horseScale(), c.zoom);
        EXPECT_GT(button(c.button)->getNumberOfRunningActions(), 0u) << "the open category's button rocks";

        double t = now();
        chooseItem(1);
        EXPECT_EQ((data()->*c.get)(), 1);
        EXPECT_EQ(picture(c.node), std::string(c.stem) + "1.png");
        EXPECT_TRUE(ui(c.node)->isVisible());
        EXPECT_GE(playedSince(c.sound, t), 1);
        EXPECT_TRUE(bar()->finishList[static_cast<size_t>(c.doneMark)]);
        EXPECT_EQ(marks(), ++done);
        t = now();
        chooseItem(0);
        EXPECT_EQ((data()->*c.get)(), c.clearValue);
        EXPECT_EQ(picture(c.node), std::string(c.stem) + std::to_string(c.clearValue) + ".png");
        EXPECT_EQ(playedSince(kSparkle, t) + playedSince(kBurst, t), 0);
        EXPECT_EQ(marks(), done);
    }
    EXPECT_TRUE(bar()->isOkShown);
}

// Item n of each category: its picture, its lock name, and whether the lock table locks it (the
// badge) and with which ad.
struct LockCase {
    const char* button;
    const char* word;
    int lastFirstPage;
    std::set<int> interstitial;
    std::set<int> video;
};

TEST_F(DressUpBarTest, ItemsCarryTheirLockNamesAndTheTablesLocks) {
    const LockCase cases[] = {
        {"toufa", "TouFa", 2, {2, 3, 4}, {}},
        {"weiba", "WeiBa", 3, {2, 4}, {3}},
        {"xianglian", "XiangLian", 6, {3, 4, 5, 7, 8, 9}, {6, 10}},
        {"yifu", "LianYi", 6, {3, 4, 5, 7, 8, 9}, {6, 10}},
        {"toushi", "TouShi", 6, {3, 4, 5, 7, 8, 9}, {6, 10}},
        {"shouna", "ShouNa", 6, {3, 4, 5, 7, 8, 9}, {6, 10}},
        {"weizhuang", "WeiZhuang", 6, {3, 4, 5, 7, 8, 9}, {6, 10}},
    };
    const std::vector<REWARDVIDEO_TYPE>& table = RewardVideoManager::getInstance()->getLockList();
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.button);
        tapCategory(c.button);
        const std::string stem = findZhuangBanButton(c.button)->stem;
        EXPECT_EQ(item(0)->getChildByName("lock_rewardvideo"), nullptr);
        for (size_t n = 1; n < list()->getEntries().size(); ++n) {
            SCOPED_TRACE(n);
            const int num = static_cast<int>(n);
            const std::string name =
                std::string(num <= c.lastFirstPage ? "icon_ZhuangBan_" : "neigou_icon_ZhuangBan_") + c.word +
                "_QXGAME";
            EXPECT_EQ(item(num)->getIconName(), name);
            EXPECT_EQ(item(num)->getFileName(),
                      "qx_5/qx_zhuangban_ui/qx_" + stem + "_ui" + std::to_string(n) + ".png");
            const bool locked = c.interstitial.count(num) + c.video.count(num) > 0;
            EXPECT_EQ(item(num)->getChildByName("lock_rewardvideo") != nullptr, locked);
            if (!locked) continue;
            bool found = false;
            for (const REWARDVIDEO_TYPE& e : table)
                if (e.name == name && e.index == num) {
                    EXPECT_EQ(e.useVideo, c.video.count(num) == 1);
                    found = true;
                    break;
                }
            EXPECT_TRUE(found);
        }
    }
}

// The same category again slides its list out, a third time in, with the same items; another
// category replaces them.
TEST_F(DressUpBarTest, SameCategoryTwiceSlidesOutAndAThirdTimeInWithoutARebuild) {
    tapCategory("toushi");
    ListIconView* first = item(3);
    ASSERT_TRUE(list()->isVisible());
    tapCategory("toushi");
    EXPECT_FALSE(list()->isVisible());
    tapCategory("toushi");
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(item(3), first);
    EXPECT_FLOAT_EQ(list()->getPositionX(), 0.f);
    tapCategory("yifu");
    EXPECT_NE(item(3), first);
    EXPECT_EQ(list()->listType, 6);
}

// The leg-wrap button folds the strip 0.05 s after its tap; its list stays open; "up" unfolds it
// and leaves the open category as it is.
TEST_F(DressUpBarTest, LegWrapsFoldTheStripAndKeepTheirList) {
    tapCategory("shouna");
    EXPECT_FALSE(bar()->getToolEnable());
    EXPECT_FLOAT_EQ(barUI("tool")->getPositionY(), -300.f);
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->listType, 9);
    chooseItem(2);
    EXPECT_EQ(data()->getZhuangBanShouNaQXGAME(), 2);
    tap(barUI("up"));
    seconds(1.1);
    EXPECT_TRUE(bar()->getToolEnable());
    EXPECT_FLOAT_EQ(barUI("tool")->getPositionY(), 0.f);
    // The fold arrow is no category: the open category's button still rocks, its list stays.
    EXPECT_GT(button("shouna")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(barUI("up")->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(barUI("up")->getRotation(), 180.f);
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->listType, 9);
}

// "btn_ok" pops in right after the seventh category's first choice and only once per visit; its
// tap ends the game (bar and list out, Next sparkling, the level-clear particles, the button
// shrinking, the horse back to 0.45), and a second tap while it shrinks does nothing more.
TEST_F(DressUpBarTest, ConfirmButtonComesOnceAfterTheSeventhCategoryAndFinishesOnce) {
    for (const CategoryCase& c : kCategories) {
        EXPECT_FALSE(barOk()->isVisible()) << c.button;
        tapCategory(c.button);
        chooseItem(c.items == 4 ? 1 : 2);
    }
    EXPECT_TRUE(barOk()->isVisible());
    EXPECT_TRUE(bar()->isOkShown);
    seconds(0.6);
    EXPECT_FLOAT_EQ(barOk()->getScaleX(), 1.f);
    // More choices offer nothing more.
    chooseItem(0);
    EXPECT_EQ(barOk()->getNumberOfRunningActions(), 0u);

    tapCategory("toufa");  // the horse zoomed, the list open
    const double t = now();
    tap(barOk());
    EXPECT_EQ(barOk()->getOpacity(), 254);
    EXPECT_EQ(particles("wancheng/tongguan.plist"), 1);
    EXPECT_EQ(playedSince("zhizuowancheng.mp3", t), 1);
    EXPECT_EQ(particles("particle/chuxian/xiaoxing.plist"), 1) << "the Next button's sparkle";
    seconds(0.2);
    tap(barOk());
    EXPECT_EQ(particles("wancheng/tongguan.plist"), 1);
    seconds(0.6);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(list()->isVisible());
    EXPECT_FLOAT_EQ(barOk()->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(horseScale(), 0.45f);
    nextToMap();
}

// A locked item does nothing with no ad ready; with a rewarded video ready its tap plays the
// video, and once watched to the end the item chooses like any other for the rest of the run.
TEST_F(DressUpBarTest, LockedItemOpensOnlyAfterAWatchedVideo) {
    tapCategory("xianglian");
    chooseItem(6);
    EXPECT_EQ(data()->getZhuangBanXiangLianQXGAME(), 0);
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(javaCalls("showRewardVideo"), 0);

    java().onCall("showRewardVideo", "()V", [](const eng::JavaCall&) {
        eng::ScriptedJavaSide::get().callNativeAfter(1.0, "ADRewardVideoManager",
                                                     "onRewardVideoCloseComplete");
    });
    java().callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    chooseItem(6);
    EXPECT_EQ(javaCalls("showRewardVideo"), 1);
    EXPECT_EQ(data()->getZhuangBanXiangLianQXGAME(), 0);
    seconds(1.5);
    EXPECT_EQ(item(6)->getChildByName("lock_rewardvideo"), nullptr);
    chooseItem(6);
    EXPECT_EQ(data()->getZhuangBanXiangLianQXGAME(), 6);
    EXPECT_EQ(marks(), 1);
}

}  // namespace
