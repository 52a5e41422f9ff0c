// Saved settings across restarts of the game on one data folder: what a first start stores,
// that the sound switch and a chosen language survive a restart, that every map level is open
// whatever the store says, and the record groups (cards, trophies, daily rewards) read back.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/host/host.h"
#include "engine/platform/audio.h"
#include "engine/platform/clock.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/scene/engine.h"
#include "shell/app/game_application.h"
#include "shell/core/collection_manager.h"
#include "shell/core/daily_manager.h"
#include "shell/core/language_manager.h"
#include "shell/core/local_manager.h"
#include "shell/core/map_manager.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/trophy_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tools/driver/scripted_java_answers.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::instance().reset();
        // A folder of its own: the same test may run at the same time in another build.
        ASSERT_FALSE(dir.path().empty());
        eng::HostConfig config;
        config.dataDir = dir.path();
        config.assetRoots = {HC_ASSET_DIR, HC_GEN_ASSET_DIR};
        config.scriptJava = [this](eng::ScriptedJavaSide& side) { drive::configureScriptedJavaSide(side, answers); };
        host = std::make_unique<eng::Host>(config, [] { return createGameApplication(); });
    }
    void TearDown() override { host.reset(); }

    eng::KeyValueStore& store() { return eng::KeyValueStore::get(); }

    eng::test::TempFolder dir;
    drive::ScriptedJavaAnswers answers;
    std::unique_ptr<eng::Host> host;
};

TEST_F(SettingsTest, FirstStartAsksTheDeviceLanguageAndStartsFromTheDefaults) {
    ASSERT_TRUE(host->boot());
    EXPECT_EQ(eng::ScriptedJavaSide::get().callCount("getLanguage"), 1u);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_YINGYU);
    EXPECT_EQ(store().getInt("language", -1), 2);

    for (const MAP_TYPE& m : MapManager::getInstance()->getMapList()) EXPECT_TRUE(m.open) << "map " << m.id;
    EXPECT_EQ(MapManager::getInstance()->getMapList().size(), 10u);
    for (const COLLECT_TYPE& c : CollectionManager::getInstance()->getCollectList()) EXPECT_FALSE(c.open);
    EXPECT_EQ(CollectionManager::getInstance()->getCollectList().size(), 12u);
    for (const TROPHY_TYPE& t : TrophyManager::getInstance()->getTrophyList()) {
        EXPECT_FALSE(t.open);
        EXPECT_EQ(t.x, 0);
        EXPECT_EQ(t.y, 0);
    }
    EXPECT_EQ(TrophyManager::getInstance()->getTrophyList().size(), 9u);
    EXPECT_EQ(DailyManager::getInstance()->getDailyTime(), 0);
    for (const DAILY_TYPE& d : DailyManager::getInstance()->getDailyList()) EXPECT_FALSE(d.open);
    EXPECT_TRUE(SoundManager::getInstance()->getSoundFlag());

    // Reading stores nothing but the language; the map keys are only ever written by openMap.
    EXPECT_FALSE(store().getBool("map1_open", false));
    EXPECT_EQ(store().size(), 1u);
}

TEST_F(SettingsTest, SoundSwitchedOffStaysOffAfterARestart) {
    ASSERT_TRUE(host->boot());
    SoundManager::getInstance()->stopSound();  // the music button
    ASSERT_TRUE(host->restart());

    SoundManager* sound = SoundManager::getInstance();
    EXPECT_FALSE(sound->getSoundFlag());
    EXPECT_EQ(sound->playEffect("click_btn.mp3"), 0u);
    sound->playBgSound("sound/bg.mp3");
    EXPECT_EQ(eng::Audio::get().musicVolume(), 0.f);

    sound->playSound();
    ASSERT_TRUE(host->restart());
    EXPECT_TRUE(SoundManager::getInstance()->getSoundFlag());
}

TEST_F(SettingsTest, AChosenLanguageStaysChosenAndIsWrittenBack) {
    ASSERT_TRUE(host->boot());
    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_FAYU);  // the picker's choice
    ASSERT_TRUE(host->restart());

    EXPECT_EQ(eng::ScriptedJavaSide::get().callCount("getLanguage"), 0u);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_FAYU);
    EXPECT_EQ(LanguageManager::getInstance()->getInfo("2_1"), "Offrons au poney une journée de spa relaxante !");
    EXPECT_EQ(store().getInt("language", -1), 9);
    EXPECT_GE(store().writeCount(), 1u);  // read at launch and stored again
}

TEST_F(SettingsTest, ADeviceAnswerOutsideTheLanguagesIsAskedAgainNextStart) {
    answers.language = "0";
    ASSERT_TRUE(host->boot());
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_ZHONGWEN);
    EXPECT_NE(LanguageManager::getInstance()->getInfo("1_1"), "");
    EXPECT_EQ(store().getInt("language", -1), -1);

    answers.language = "11";
    ASSERT_TRUE(host->restart());
    EXPECT_EQ(eng::ScriptedJavaSide::get().callCount("getLanguage"), 1u);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_RIYU);
    EXPECT_EQ(store().getInt("language", -1), 11);
}

TEST_F(SettingsTest, AStoredLanguageOutsideTheLanguagesIsAsIfNoneWasStored) {
    answers.language = "9";  // the device speaks a language of the game
    ASSERT_TRUE(host->boot());
    for (int stored : {14, -1, 2147483647}) {
        store().setInt("language", stored);  // a damaged or foreign store
        ASSERT_TRUE(host->restart()) << stored;
        EXPECT_EQ(eng::ScriptedJavaSide::get().callCount("getLanguage"), 1u) << stored;
        EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_FAYU) << stored;
        EXPECT_EQ(LanguageManager::getInstance()->getInfo("2_1"), "Offrons au poney une journée de spa relaxante !");
        EXPECT_EQ(store().getInt("language", -1), 9) << stored;
    }
    // The device's answer outside the languages too: language 1 for this run, nothing saved.
    store().setInt("language", 14);
    answers.language = "0";
    ASSERT_TRUE(host->restart());
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_ZHONGWEN);
    EXPECT_NE(LanguageManager::getInstance()->getInfo("1_1"), "");
    EXPECT_EQ(store().getInt("language", -1), 14);
}

TEST_F(SettingsTest, EveryMapLevelIsOpenWhateverIsStored) {
    ASSERT_TRUE(host->boot());
    for (int id = 1; id <= 10; ++id) store().setBool("map" + std::to_string(id) + "_open", id != 5);
    store().setInt("map7_open", 3);  // a value of the wrong type
    ASSERT_TRUE(host->restart());

    for (int id = 1; id <= 10; ++id) EXPECT_TRUE(MapManager::getInstance()->getMap(id).open) << "map " << id;
    EXPECT_FALSE(MapManager::getInstance()->getMap(11).open);
    MapManager::getInstance()->openMap(5);  // already open: nothing stored
    EXPECT_FALSE(store().getBool("map5_open", true));
}

TEST_F(SettingsTest, RecordsAreWrittenUnderTheirKeysAndReadBack) {
    ASSERT_TRUE(host->boot());
    TrophyManager::getInstance()->changeTrophyPosition(3, 412, 95);
    TrophyManager::getInstance()->openTrophy(3);
    CollectionManager::getInstance()->getCollectList()[11].open = true;
    LocalManager::getInstance()->writeLocal_Collect();
    eng::Clock::get().setDayOfMonth(17);
    EXPECT_TRUE(DailyManager::getInstance()->openDailyView());

    EXPECT_EQ(store().getInt("trophy3_x", -1), 412);
    EXPECT_EQ(store().getInt("trophy3_y", -1), 95);
    EXPECT_TRUE(store().getBool("trophy3_open", false));
    EXPECT_FALSE(store().getBool("trophy9_open", true));
    EXPECT_TRUE(store().getBool("collection12_open", false));
    EXPECT_EQ(store().getInt("dailyTime", -1), 17);
    EXPECT_TRUE(store().getBool("daily1_open", false));
    EXPECT_FALSE(store().getBool("daily2_open", true));

    ASSERT_TRUE(host->restart());
    const TROPHY_TYPE t = TrophyManager::getInstance()->getTrophy(3);
    EXPECT_EQ(t.x, 412);
    EXPECT_EQ(t.y, 95);
    EXPECT_TRUE(t.open);
    EXPECT_EQ(TrophyManager::getInstance()->getNewOpenTrophy(), 0);  // not saved
    EXPECT_TRUE(CollectionManager::getInstance()->getCollect(12).open);
    EXPECT_FALSE(CollectionManager::getInstance()->getCollect(1).open);
    EXPECT_EQ(DailyManager::getInstance()->getDailyTime(), 17);
    EXPECT_TRUE(DailyManager::getInstance()->getDailyList()[0].open);
}

// A component outside the core saves its fields by registering a group: read at every start,
// written under its own name. The group stays registered for the rest of the process, so it
// touches only this file's static state.
int g_extraRead = -1;
int g_extraValue = 0;

TEST_F(SettingsTest, AGroupRegisteredByAnOwnerIsReadAtStartAndWrittenUnderItsName) {
    LocalManager* local = LocalManager::getInstance();
    local->registerGroup(
        "extra",
        [](eng::KeyValueStore& s) { g_extraRead = s.getInt("extra_value", 0); },
        [](eng::KeyValueStore& s) { s.setInt("extra_value", g_extraValue); });
    ASSERT_TRUE(host->boot());
    EXPECT_EQ(g_extraRead, 0);

    g_extraValue = 41;
    local->writeLocal("extra");
    EXPECT_EQ(store().getInt("extra_value", -1), 41);
    ASSERT_TRUE(host->restart());
    EXPECT_EQ(g_extraRead, 41);

    const size_t writes = store().writeCount();
    eng::test::LogCapture logs;
    local->writeLocal("no_such_group");
    EXPECT_EQ(store().writeCount(), writes);
    EXPECT_TRUE(logs.contains("no saved group \"no_such_group\""));
}

TEST_F(SettingsTest, TheScriptedAnswersHookServesEveryBoot) {
    drive::ScriptedJavaAnswers fixed;
    fixed.bannerHeight = "7";
    fixed.language = "12";
    host->config().scriptJava = drive::scriptedJavaHook(fixed);
    ASSERT_TRUE(host->boot());
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_TAIYU);
    store().setInt("language", 0);  // back to following the device
    ASSERT_TRUE(host->restart());
    EXPECT_EQ(eng::ScriptedJavaSide::get().callCount("getLanguage"), 1u);
    EXPECT_EQ(SDKManager::getInstance()->getBannerHeight(), 22);
}

}  // namespace
