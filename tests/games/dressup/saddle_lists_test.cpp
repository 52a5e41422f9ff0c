// The saddle's category bar and item list, from the map (level 6) after the cut-out: each
// category's entries with their lock names and locks, a category button tapped again, a locked
// entry, "btn_ok" revealed only once all four categories were used (with its two sparkles and its
// pulse), and a list asked for no category.
#include <string>
#include <vector>

#include "shell/core/data_manager.h"
#include "tests/support/game_session.h"
#include "tools/driver/saddle_driver.h"

namespace {

using drive::SaddleDriver;

class SaddleListsTest : public GameSession<SaddleDriver> {
  protected:
    // The tests wrap this call in ASSERT_NO_FATAL_FAILURE because a fatal assertion inside a
    // helper only leaves the helper; without the wrapper the test would run on without its table.
    void reachTable() {
        enter();
        closeFirstDialog();
        cutOut();
    }
    // Gives plain pointers to the entries the list holds, in list order, so two calls can be
    // compared by identity. They own nothing: use them only while the list keeps those entries.
    std::vector<ListIconView*> entries() {
        std::vector<ListIconView*> out;
        for (const auto& e : list()->getEntries()) out.push_back(e.get());
        return out;
    }
};

TEST_F(SaddleListsTest, EachCategoryListsItsItemsWithTheirLockNames) {
    struct Row {
        int button;
        int count;
        const char* word;
        // Number of the first item whose lock name starts with "neigou_icon_"; the ones before it
        // start with "icon_". With 5 of 6, items 1 to 4 get the plain prefix and items 5 and 6 the
        // other.
        int neigouFrom;
        const char* picture;
    };
    const Row rows[] = {{1, 6, "yanse", 5, "qx_6/qx_ui/qx_penqi_ui"},
                        {2, 6, "huawen", 5, "qx_6/qx_ui/qx_ruanbu_ui"},
                        {3, 10, "baoshi", 7, "qx_6/qx_ui/qx_baoshi_ui"},
                        {4, 8, "zhuangshi", 6, "qx_6/qx_ui/qx_zhuangshi_ui"}};
    ASSERT_NO_FATAL_FAILURE(reachTable());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        openCategory(r.button);
        // The list type runs one ahead of the button number: button 1 gives type 2, button 4 gives
        // type 5.
        EXPECT_EQ(list()->listType, r.button + 1);
        const std::vector<ListIconView*> items = entries();
        // Fatal, since the loop below indexes up to r.count and a shorter list would be read past
        // its end.
        ASSERT_EQ(static_cast<int>(items.size()), r.count);
        for (int n = 1; n <= r.count; ++n) {
            ListIconView* e = items[n - 1];
            const std::string prefix =
                n >= r.neigouFrom ? "neigou_icon_QXGAMEZhiZuoMaAn_" : "icon_QXGAMEZhiZuoMaAn_";
            EXPECT_EQ(e->getIconName(), prefix + r.word) << n;
            EXPECT_EQ(e->getIconNum(), n);
            EXPECT_EQ(e->getIconStyle(), r.button + 1);
            EXPECT_EQ(e->getFileName(), std::string(r.picture) + std::to_string(n) + ".png");
            // Items 1 and 2 are open in each category, which is why the other tests choose only
            // those when a choice has to count.
            EXPECT_EQ(e->isLocked(), n > 2) << n;
        }
    }
}

TEST_F(SaddleListsTest, ACategoryTappedAgainKeepsOrShowsTheSameEntries) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    openCategory(1);
    const std::vector<ListIconView*> first = entries();
    openCategory(1);
    // Compares pointers, not contents: the list must hold the very same entry objects in the same
    // order.
    EXPECT_EQ(entries(), first);
    tap(kEmptySpot);  // hides the list
    seconds(0.7);
    ASSERT_FALSE(list()->isVisible());
    openCategory(1);
    EXPECT_EQ(entries(), first);
}

TEST_F(SaddleListsTest, ALockedItemChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    openCategory(1);
    tapEntry(3);
    seconds(0.6);
    EXPECT_EQ(DataManager::getInstance()->getZhuangShiYanSeQXGAME(), 0);
    EXPECT_FALSE(view()->isShowPenQi);
    // The flags count from 0, so category 1 is at index 0.
    EXPECT_FALSE(bar()->isListDone[0]);
}

TEST_F(SaddleListsTest, OkComesOnlyOnceEveryCategoryWasUsedWithTwoSparklesAndAPulse) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    eng::Node* ok = barUI("btn_ok");
    ASSERT_FALSE(ok->isVisible());
    choose(1, 1);
    // With this repeat and the one in category 3, five choices are made in three categories;
    // counting choices instead of categories would reveal the button too early.
    choose(1, 2);  // the same category again
    choose(2, 2);
    choose(3, 1);
    choose(3, 2);
    EXPECT_FALSE(ok->isVisible());
    EXPECT_FALSE(bar()->isShowOk);
    const std::vector<bool> three{true, true, true, false};
    EXPECT_EQ(bar()->isListDone, three);
    EXPECT_EQ(DataManager::getInstance()->getZhuangShiYanSeQXGAME(), 2);
    EXPECT_EQ(DataManager::getInstance()->getZhuangShiHuaWenQXGAME(), 2);
    EXPECT_EQ(DataManager::getInstance()->getZhuangShiBaoShiQXGAME(), 2);
    openCategory(4);
    // Taken after the category is open, so only sounds from the choice onwards are counted.
    const double start = now();
    tapEntry(2);
    EXPECT_EQ(DataManager::getInstance()->getZhuangShiZhuangShiQXGAME(), 2);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(bar()->isShowOk);
    EXPECT_EQ(playedSince("chuxian.mp3", start), 2);
    seconds(0.75);
    EXPECT_NEAR(ok->getScaleX(), 1.05f, 0.001f);
    seconds(0.75);
    EXPECT_NEAR(ok->getScaleX(), 1.f, 0.001f);
    // Later choices change nothing on it.
    choose(4, 1);
    EXPECT_EQ(playedSince("chuxian.mp3", start), 2);
}

TEST_F(SaddleListsTest, AListAskedForNoCategoryAlwaysSlidesOut) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    openCategory(2);
    // The second round asks while the list is already hidden, so a call that merely toggled it
    // would show it again and fail.
    for (int i = 0; i < 2; ++i) {
        list()->addList(MAAN_LIST_NONE);
        seconds(0.7);
        EXPECT_FALSE(list()->isVisible()) << i;
    }
    EXPECT_EQ(list()->listType, MAAN_LIST_NONE);
}

}  // namespace
