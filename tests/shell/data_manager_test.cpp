// The game state of one run: defaults of a fresh run, the copy semantics of the list
// properties, and the text splitter the Java bridge uses for the installed-app list.

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "shell/core/data_manager.h"
#include "shell/core/game_reset.h"

namespace {

// Pins down the behaviour of the DataManager singleton through its getters and setters, without
// booting the game. Each test starts from a state that SetUp has just reset, so the values one
// test sets cannot reach the next. The tests read the untouched defaults, change a caller's
// vectors to see that the stored list stays as it was, and reset in mid-test to stand for a new
// process. The last one runs a table of texts through the splitter, which works on its arguments
// alone.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::instance().reset();
        // The singleton outlives a single test, so this call is what makes the "fresh run" true;
        // without it the defaults test would depend on which tests ran before it.
        resetGameSingletons();
        data = DataManager::getInstance();
    }
    // Only the engine is reset here; game values a test has set are dealt with by the next SetUp.
    void TearDown() override { eng::Engine::instance().reset(); }
    DataManager* data = nullptr;
};

TEST_F(DataManagerTest, FreshRunStartsWithTheDefaults) {
    struct IntProperty {
        const char* name;
        // A pointer to a const getter that takes nothing and returns int. Properties of other
        // types do not fit this table and are checked one by one below it.
        int (DataManager::*get)() const;
        int expected;
    };
    const IntProperty ints[] = {
        {"SelectRenQXGAME", &DataManager::getSelectRenQXGAME, 1},
        {"ZhuangBanXieQXGAME", &DataManager::getZhuangBanXieQXGAME, 1},
        {"LastRoomQXGAME", &DataManager::getLastRoomQXGAME, 1},
        {"FirstMapQXGAME", &DataManager::getFirstMapQXGAME, 1},
        {"HuaZhuangMeiMaoQXGAME", &DataManager::getHuaZhuangMeiMaoQXGAME, 1},
        {"HuaZhuangKouHongQXGAME", &DataManager::getHuaZhuangKouHongQXGAME, 1},
        {"HuaZhuangTongKongQXGAME", &DataManager::getHuaZhuangTongKongQXGAME, 1},
        {"ZhuangShiHuaWenQXGAME", &DataManager::getZhuangShiHuaWenQXGAME, 0},
        {"ZhuangShiYanSeQXGAME", &DataManager::getZhuangShiYanSeQXGAME, 0},
        {"ZhuangShiBaoShiQXGAME", &DataManager::getZhuangShiBaoShiQXGAME, 0},
        {"ZhuangShiZhuangShiQXGAME", &DataManager::getZhuangShiZhuangShiQXGAME, 0},
        {"HuaZhuangJieMaoQXGAME", &DataManager::getHuaZhuangJieMaoQXGAME, 0},
        {"HuaZhuangYanYingQXGAME", &DataManager::getHuaZhuangYanYingQXGAME, 0},
        {"HuaZhuangSaiHongQXGAME", &DataManager::getHuaZhuangSaiHongQXGAME, 0},
        {"ZhuangBanTouFaQXGAME", &DataManager::getZhuangBanTouFaQXGAME, 0},
        {"ZhuangBanWeiBaQXGAME", &DataManager::getZhuangBanWeiBaQXGAME, 0},
        {"ZhuangBanWeiZhuangQXGAME", &DataManager::getZhuangBanWeiZhuangQXGAME, 0},
        {"ZhuangBanXiangLianQXGAME", &DataManager::getZhuangBanXiangLianQXGAME, 0},
        {"ZhuangBanShangYiQXGAME", &DataManager::getZhuangBanShangYiQXGAME, 0},
        {"ZhuangBanXiaYiQXGAME", &DataManager::getZhuangBanXiaYiQXGAME, 0},
        {"ZhuangBanLianYiQXGAME", &DataManager::getZhuangBanLianYiQXGAME, 0},
        {"ZhuangBanErHuanQXGAME", &DataManager::getZhuangBanErHuanQXGAME, 0},
        {"ZhuangBanTouShiQXGAME", &DataManager::getZhuangBanTouShiQXGAME, 0},
        {"ZhuangBanShouNaQXGAME", &DataManager::getZhuangBanShouNaQXGAME, 0},
        {"ZhuangBanChiBangQXGAME", &DataManager::getZhuangBanChiBangQXGAME, 0},
        // Properties nothing uses keep their own defaults too.
        {"MapJieSuoQXGAME", &DataManager::getMapJieSuoQXGAME, 0},
        {"JieSuoTFQXGAME", &DataManager::getJieSuoTFQXGAME, 0},
        {"SelectMaoZiYanSeQXGAME", &DataManager::getSelectMaoZiYanSeQXGAME, 1},
        {"SelectMaoZiYangShiQXGAME", &DataManager::getSelectMaoZiYangShiQXGAME, 1},
        {"SelectMaoZiHuaWenQXGAME", &DataManager::getSelectMaoZiHuaWenQXGAME, 1},
        {"ZuanShiTypeQXGAME", &DataManager::getZuanShiTypeQXGAME, 1},
        {"HuZiYanSeQXGAME", &DataManager::getHuZiYanSeQXGAME, 1},
        {"HuZiYangShiQXGAME", &DataManager::getHuZiYangShiQXGAME, 1},
        {"SelectTypeQXGAME", &DataManager::getSelectTypeQXGAME, 1},
        {"HuaZhuangYanXianQXGAME", &DataManager::getHuaZhuangYanXianQXGAME, 1},
        {"HuaZhuangJieMao2QXGAME", &DataManager::getHuaZhuangJieMao2QXGAME, 0},
        {"HuaZhuangJieMao3QXGAME", &DataManager::getHuaZhuangJieMao3QXGAME, 0},
        {"HuaZhuangMeiMao2QXGAME", &DataManager::getHuaZhuangMeiMao2QXGAME, 1},
        {"HuaZhuangMeiMao3QXGAME", &DataManager::getHuaZhuangMeiMao3QXGAME, 1},
    };
    // The parentheses around data->*p.get are required, because a call binds tighter than ->*.
    // EXPECT lets the loop go on after a mismatch, and the name tells which row failed.
    for (const IntProperty& p : ints) EXPECT_EQ((data->*p.get)(), p.expected) << p.name;

    EXPECT_FALSE(data->getFirstHome());
    EXPECT_FALSE(data->getInterstitialSuccess());
    EXPECT_FALSE(data->getISAPPQUEST());
    EXPECT_FALSE(data->getIsCommon());
    EXPECT_FALSE(data->getIsXiFaQXGAME());
    EXPECT_FALSE(data->getIsTouFaQXGAME());
    EXPECT_FALSE(data->getIsHuaZhuangQXGAME());
    EXPECT_FALSE(data->getIsGuoChangQXGAME());

    // The pointer properties must start as null, not merely unset, so that a caller can test them
    // before use.
    EXPECT_EQ(data->getSaveFaceYDQXGAME(), nullptr);
    EXPECT_EQ(data->getSaveFaceMMQXGAME(), nullptr);
    EXPECT_EQ(data->getSaveFaceBYQXGAME(), nullptr);
    EXPECT_EQ(data->getSaveFace1QXGAME(), nullptr);
    EXPECT_EQ(data->getSaveFace5QXGAME(), nullptr);

    EXPECT_TRUE(data->getAppList().empty());
    EXPECT_TRUE(data->getNvFaxing().empty());
    EXPECT_TRUE(data->getMapDataQXGAME().empty());
    EXPECT_TRUE(data->getFxDataQXGAME().empty());
    EXPECT_TRUE(data->getSaveRenderVec2QXGAME().empty());
}

TEST_F(DataManagerTest, ListPropertiesAreCopiedInAndOut) {
    std::vector<std::string> apps{"org.a", "org.b"};
    data->setAppList(apps);
    // The caller's vector now holds three names while the stored list must still hold the two it
    // was given.
    apps.push_back("org.c");
    EXPECT_EQ(data->getAppList().size(), 2u);

    std::vector<std::string> copy = data->getAppList();
    copy[0] = "changed";
    EXPECT_EQ(data->getAppList()[0], "org.a");
}

TEST_F(DataManagerTest, StateLastsUntilTheGameIsStartedAgain) {
    // The three values differ from their defaults (3 against 1, 4 against 0, true against false),
    // so the checks after the reset can tell a restored value from an untouched one.
    data->setLastRoomQXGAME(3);
    data->setZhuangBanTouFaQXGAME(4);
    data->setInterstitialSuccess(true);
    EXPECT_EQ(DataManager::getInstance()->getLastRoomQXGAME(), 3);

    resetGameSingletons();  // a new process
    // The reset restores the values inside the same object. Pointers taken earlier, such as data
    // here, therefore stay valid, and the next lines rely on that.
    EXPECT_EQ(DataManager::getInstance(), data);
    EXPECT_EQ(data->getLastRoomQXGAME(), 1);
    EXPECT_EQ(data->getZhuangBanTouFaQXGAME(), 0);
    EXPECT_FALSE(data->getInterstitialSuccess());
}

TEST_F(DataManagerTest, StringVectorSplitsAtEveryDelimiter) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* delimiter;
        Pieces expected;
    };
    // A delimiter ends a piece, and what is left after the last delimiter counts only if it is not
    // empty. In "a,,b," the commas end "a", "" and "b", and the empty rest is dropped, giving
    // three pieces. So "a" and "a," give the same result, and joining the pieces does not always
    // restore the text. The empty delimiter needs its own rows because std::string::find matches
    // an empty string at once, without moving forward.
    const Case cases[] = {
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a", ",", {"", "a"}},             // a leading empty piece stays
        {"a,", ",", {"a"}},                 // an empty last piece does not
        {"a,,b", ",", {"a", "", "b"}},      // inner empty pieces stay
        {"a,,b,", ",", {"a", "", "b"}},     // three names, the second empty, a trailing comma
        {",", ",", {""}},
        {",,", ",", {"", ""}},
        {"a::b::", "::", {"a", "b"}},       // a longer delimiter, matched as whole bytes
        {"a:b", "::", {"a:b"}},
        {"one", "", {"one"}},               // an empty delimiter: the text as one piece
        {"", "", {}},
    };
    // The quotes in the message keep an empty text or delimiter visible when a row fails.
    for (const Case& c : cases)
        EXPECT_EQ(data->getStringVector(c.text, c.delimiter), c.expected)
            << "text \"" << c.text << "\" at \"" << c.delimiter << "\"";
}

}  // namespace
