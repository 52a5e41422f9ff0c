// Languages: the thirteen language files loaded by stem, text lookup by id, and the device
// language asked from the Java side when the language is 0 (a first start, or the picker's
// "follow the device" choice).

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/files.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/scene/engine.h"
#include "shell/core/game_reset.h"
#include "shell/core/language_manager.h"
#include "tools/driver/scripted_java_answers.h"

namespace {

// Works on the language manager without booting the shell. Engine and game singletons are reset
// before each test, so no saved language or loaded text carries over from the one before.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::instance().reset();
        resetGameSingletons();
        eng::Files::get().addAssetRoot(HC_ASSET_DIR);
        language = LanguageManager::getInstance();
    }
    void TearDown() override { eng::Engine::instance().reset(); }

    // The Java side answers "getLanguage" with `answer` (nullopt: the method is missing).
    void deviceAnswers(std::optional<std::string> answer) {
        // Starts from a default set of answers each time, so a call replaces the earlier
        // configuration instead of adding to it.
        drive::ScriptedJavaAnswers answers;
        answers.language = std::move(answer);
        drive::configureScriptedJavaSide(answers);
    }
    // Counts any key in the store, not just the language, so it is only meaningful where nothing
    // else has been written.
    bool languageSaved() const { return eng::KeyValueStore::get().size() != 0; }
    // The -1 stands for "nothing stored", as no language has that number.
    int savedLanguage() const { return eng::KeyValueStore::get().getInt("language", -1); }

    // Fetched once in SetUp and used again after the resetGameSingletons() calls inside the loops
    // below, so it relies on that reset keeping the manager at the same address.
    LanguageManager* language = nullptr;
};

TEST_F(LanguageTest, EveryLanguageLoadsItsOwnFileByStem) {
    // Ordered by language number, starting from 1: language 9 is stems[8], "fayu". Changing the
    // order breaks the file names expected below.
    const char* stems[] = {"zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu", "yinniyu",
                           "eyu",      "fayu",   "hanyu",   "riyu",      "taiyu",     "deyu"};
    std::set<std::string> treatmentTexts;
    for (int l = 1; l <= 13; ++l) {
        EXPECT_EQ(LanguageManager::getLanguageFile(l), std::string("language/language_") + stems[l - 1] + ".xml");
        language->setCurrentLanguage(static_cast<LANGUAGE_TYPE>(l));
        EXPECT_EQ(language->getCurrentLanguage(), l);
        EXPECT_EQ(savedLanguage(), l);
        for (const char* id : {"1_1", "2_1", "3_1"}) EXPECT_NE(language->getInfo(id), "") << stems[l - 1] << " " << id;
        treatmentTexts.insert(language->getInfo("1_1"));
    }
    // A set drops duplicates, so two languages sharing the same text for "1_1" would bring the
    // count below 13.
    EXPECT_EQ(treatmentTexts.size(), 13u);  // each language speaks its own words
    // 0 and 14 are the nearest numbers on either side of the table; both give an empty stem.
    EXPECT_EQ(LanguageManager::getLanguageStem(0), "");
    EXPECT_EQ(LanguageManager::getLanguageStem(14), "");
}

TEST_F(LanguageTest, TextLookupTakesTheFirstMatchingEntry) {
    // The real assets are removed first so that the language file can only come from the fixture
    // folder.
    eng::Files::get().clearAssetRoots();
    eng::Files::get().addAssetRoot(HC_TEST_DATA_DIR "/language_fixture");
    language->setCurrentLanguage(LANGUAGE_EYU);
    EXPECT_EQ(language->getInfo("dup"), "first");
    EXPECT_EQ(language->getInfo("no_info"), "");
    EXPECT_EQ(language->getInfo("7"), "numeric id");
    EXPECT_EQ(language->getInfo("DUP"), "");  // exact, case-sensitive
    EXPECT_EQ(language->getInfo("absent"), "");
    EXPECT_EQ(language->getInfo(""), "");
}

TEST_F(LanguageTest, MissingFileLeavesNoTexts) {
    language->setCurrentLanguage(LANGUAGE_YINGYU);
    // Shows that texts were loaded, so the empty lookups below prove that switching to a language
    // without a file drops the old ones. The new number, 9, is saved all the same.
    ASSERT_NE(language->getInfo("1_1"), "");
    eng::Files::get().clearAssetRoots();
    language->setCurrentLanguage(LANGUAGE_FAYU);
    EXPECT_EQ(language->getEntryCount(), 0u);
    EXPECT_EQ(language->getInfo("1_1"), "");
    EXPECT_EQ(savedLanguage(), 9);
}

TEST_F(LanguageTest, LanguageZeroAsksTheDeviceAndSavesItsLanguage) {
    deviceAnswers("2");
    language->setCurrentLanguage(LANGUAGE_SYSTEM);
    EXPECT_EQ(eng::ScriptedJavaSide::get().callCount("getLanguage"), 1u);
    EXPECT_EQ(language->getCurrentLanguage(), LANGUAGE_YINGYU);
    EXPECT_EQ(language->getInfo("1_1"), "My pony is hurt! Please help me take care of it.");
    // The number the device gave is stored, not the 0 that was asked for.
    EXPECT_EQ(savedLanguage(), 2);
}

TEST_F(LanguageTest, DeviceAnswerIsReadAsADecimalNumber) {
    struct Case {
        const char* answer;
        int language;
    };
    // Leading white space and a plus sign are accepted, and reading stops at the first character
    // that is not a digit, so "11abc" gives 11.
    const Case cases[] = {{"9", 9}, {"  13", 13}, {"+4", 4}, {"11abc", 11}, {"\t7\n", 7}};
    for (const Case& c : cases) {
        // The engine is not reset here, so a number saved by the previous case may still be
        // stored. Each case therefore expects a different number from the one before it, and a
        // stale value cannot pass.
        resetGameSingletons();
        deviceAnswers(c.answer);
        language->setCurrentLanguage(LANGUAGE_SYSTEM);
        EXPECT_EQ(language->getCurrentLanguage(), c.language) << '"' << c.answer << '"';
        EXPECT_EQ(savedLanguage(), c.language) << '"' << c.answer << '"';
    }
}

TEST_F(LanguageTest, DeviceAnswerOutsideTheLanguagesGivesLanguageOneUnsaved) {
    // An answer of 0 or of a non-number would ask the device again and again; a number outside
    // 1..13 would be saved and leave every later start without texts.
    for (const char* answer : {"0", "", "abc", "14", "-3", "99999999999"}) {
        // Repeats the steps of SetUp for each answer, so that the single call and the empty store
        // checked below belong to this answer alone. The asset root is added again because the
        // fallback language must find its texts.
        eng::Engine::instance().reset();
        resetGameSingletons();
        eng::Files::get().addAssetRoot(HC_ASSET_DIR);
        deviceAnswers(answer);
        language->setCurrentLanguage(LANGUAGE_SYSTEM);
        EXPECT_EQ(eng::ScriptedJavaSide::get().callCount("getLanguage"), 1u) << '"' << answer << '"';
        EXPECT_EQ(language->getCurrentLanguage(), LANGUAGE_ZHONGWEN) << '"' << answer << '"';
        EXPECT_NE(language->getInfo("1_1"), "") << '"' << answer << '"';
        EXPECT_FALSE(languageSaved()) << '"' << answer << '"';
    }
}

TEST_F(LanguageTest, NoGetLanguageMethodKeepsTheLanguageAndSavesNothing) {
    deviceAnswers(std::nullopt);
    language->setCurrentLanguage(LANGUAGE_SYSTEM);
    EXPECT_EQ(language->getCurrentLanguage(), LANGUAGE_ZHONGWEN);
    EXPECT_EQ(language->getEntryCount(), 0u);  // a first start runs without texts
    EXPECT_FALSE(languageSaved());

    // The second half begins from language 13 to show that the current language is kept, and not
    // replaced by language 1 as it is after an unusable answer.
    language->setCurrentLanguage(LANGUAGE_DEYU);
    deviceAnswers(std::nullopt);
    language->setCurrentLanguage(LANGUAGE_SYSTEM);
    EXPECT_EQ(language->getCurrentLanguage(), LANGUAGE_DEYU);
}

TEST_F(LanguageTest, AStoredLanguageOutsideTheTableHasNoTexts) {
    // The number is taken as it is, without being brought into 1..13. Its stem is empty, which
    // gives the file name "language/language_.xml" and no texts.
    language->setCurrentLanguage(static_cast<LANGUAGE_TYPE>(20));
    EXPECT_EQ(language->getCurrentLanguage(), 20);
    EXPECT_EQ(LanguageManager::getLanguageFile(20), "language/language_.xml");
    EXPECT_EQ(language->getInfo("1_1"), "");
}

}  // namespace
