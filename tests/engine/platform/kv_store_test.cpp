/*
 * Drives the settings store in a temporary folder and checks what its typed getters answer, what a
 * restart reads back, when a set reaches the disk and what happens when the disk refuses. A
 * restart is played by resetting the engine and giving the new store the same folder, so values
 * read afterwards come from the file. The timing tests compare writeCount() with the file itself,
 * parsed apart from the store's memory: a set between frames writes at once, while sets made by a
 * posted task wait for a flush, a Java call or the end of the frame.
 */
#include "engine/platform/kv_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "engine/platform/files.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/scripted_java_side.h"
#include "tests/engine/platform/temp_dir.h"

namespace eng {
namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::instance().reset(); }
    // Runs before the fixture's members are destroyed, so the engine is reset while the TempDir
    // object still exists.
    void TearDown() override { Engine::instance().reset(); }

    std::string file() const { return dir.path() + "/" + KeyValueStore::kFileName; }
    std::string temp() const { return dir.path() + "/" + KeyValueStore::kTempFileName; }
    // A fresh engine, as after the app was killed and started again on the same folder.
    KeyValueStore& restart() {
        // The reset puts a new store behind get(), so callers go on with the returned reference
        // and not with one taken earlier.
        Engine::instance().reset();
        KeyValueStore::get().setDataDir(dir.path());
        return KeyValueStore::get();
    }

    TempDir dir;
};

// Strings that could upset a line-based text format: separators, line ends, text that already
// looks escaped, control bytes and a lookalike of the closing "end" line. The NUL entry passes its
// length, 3 + 1 + 4 = 8, because without it the string would stop at "nul".
const std::string kTrickyStrings[] = {
    "",
    "plain",
    "with spaces  and\ttabs",
    "line one\nline two\r\n",
    "back\\slash \\s \\n \\x41",
    std::string("nul\0byte", 8),
    "\x01\x1f\x7f control",
    "马术 🐴 ünïcödé",
    "end \n 3 0123456789abcdef",
    std::string(5000, 'x'),
};

TEST_F(KeyValueStoreTest, DefaultsAndTypeMismatch) {
    KeyValueStore& kv = KeyValueStore::get();
    EXPECT_FALSE(kv.getBool("missing"));
    EXPECT_TRUE(kv.getBool("missing", true));
    EXPECT_EQ(kv.getInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(kv.getFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(kv.getString("missing", "d"), "d");

    kv.setInt("n", 3);
    EXPECT_EQ(kv.getInt("n", -1), 3);
    EXPECT_TRUE(kv.getBool("n", true));     // another type reads as the default
    // Asked with both defaults, because a stored 3 converted to bool would answer true and pass
    // the check above unnoticed.
    EXPECT_FALSE(kv.getBool("n", false));
    EXPECT_FLOAT_EQ(kv.getFloat("n", 9.f), 9.f);
    EXPECT_EQ(kv.getString("n", "def"), "def");

    kv.setString("n", "now a string");  // a set replaces the type too
    EXPECT_EQ(kv.getInt("n", -1), -1);
    EXPECT_EQ(kv.getString("n"), "now a string");
    EXPECT_EQ(kv.size(), 1u);
    EXPECT_EQ(kv.writeCount(), 0u);  // no folder yet: memory only
}

TEST_F(KeyValueStoreTest, RestartReadsBackEveryValueType) {
    {
        LogCapture logs;
        KeyValueStore::get().setDataDir(dir.path());
        EXPECT_TRUE(logs.contains("no settings file yet"));
    }
    KeyValueStore& kv = KeyValueStore::get();
    kv.setBool("yinsi_agree", true);
    kv.setBool("has_pingfen", false);
    kv.setInt("dailyTime", 17);
    kv.setInt("min", std::numeric_limits<int>::min());
    kv.setInt("max", std::numeric_limits<int>::max());
    kv.setFloat("f", 0.1f);
    // Below the smallest normal float (about 1.18e-38), so it is held as a subnormal, which a text
    // conversion may round to zero or refuse as out of range.
    kv.setFloat("tiny", 1e-38f);
    kv.setFloat("neg", -12345.678f);
    kv.setFloat("inf", std::numeric_limits<float>::infinity());
    kv.setFloat("nan", std::nanf(""));
    for (size_t i = 0; i < std::size(kTrickyStrings); ++i) {
        kv.setString("s" + std::to_string(i), kTrickyStrings[i]);
        // The suffix also gives the empty string a key that is not empty, "#key".
        kv.setInt(kTrickyStrings[i] + "#key", static_cast<int>(i));  // tricky keys too
    }
    // Each set between frames is one write: 10 typed values above, then a string and an int for
    // each of the 10 strings, 30 in all.
    EXPECT_EQ(kv.writeCount(), 10u + 2 * std::size(kTrickyStrings));
    // Taken before restart(), which replaces the store that kv refers to.
    size_t stored = kv.size();

    KeyValueStore& back = restart();
    EXPECT_TRUE(back.getBool("yinsi_agree"));
    // The default is the opposite of the stored value, so a lost entry can't pass for a stored
    // false.
    EXPECT_FALSE(back.getBool("has_pingfen", true));
    EXPECT_EQ(back.getInt("dailyTime"), 17);
    EXPECT_EQ(back.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(back.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(back.getFloat("f"), 0.1f);  // exact
    EXPECT_EQ(back.getFloat("tiny"), 1e-38f);
    EXPECT_EQ(back.getFloat("neg"), -12345.678f);
    EXPECT_EQ(back.getFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ can't be used here.
    EXPECT_TRUE(std::isnan(back.getFloat("nan")));
    for (size_t i = 0; i < std::size(kTrickyStrings); ++i) {
        EXPECT_EQ(back.getString("s" + std::to_string(i), "?"), kTrickyStrings[i]) << i;
        EXPECT_EQ(back.getInt(kTrickyStrings[i] + "#key", -1), static_cast<int>(i)) << i;
    }
    EXPECT_EQ(back.size(), stored);
}

TEST_F(KeyValueStoreTest, EveryWriteLeavesACompleteFileAndNoTempFile) {
    // The trailing slash must not end up doubled in the file path.
    KeyValueStore::get().setDataDir(dir.path() + "/");
    EXPECT_EQ(KeyValueStore::get().filePath(), file());
    for (int i = 0; i < 20; ++i) {
        KeyValueStore::get().setInt("map" + std::to_string(i) + "_open", i);
        KeyValueStore::Entries onDisk;
        std::string error;
        ASSERT_TRUE(KeyValueStore::parse(readFileRaw(file()), onDisk, error)) << error;
        EXPECT_EQ(onDisk.size(), static_cast<size_t>(i + 1));
        EXPECT_FALSE(isRegularFile(temp()));
    }
}

TEST_F(KeyValueStoreTest, LeftoverTempFileIsIgnoredThenOverwritten) {
    KeyValueStore::get().setDataDir(dir.path());
    KeyValueStore::get().setString("language", "en");
    // A crash during the next write left a half-written temp file behind.
    writeFile(temp(), "hc-settings 1\ns language fr\ns half");

    KeyValueStore& kv = restart();
    // The leftover file says "fr", so "en" shows that the load did not take its value from there.
    EXPECT_EQ(kv.getString("language"), "en");
    kv.setBool("sound_flag", true);
    EXPECT_FALSE(isRegularFile(temp()));
    KeyValueStore& back = restart();
    EXPECT_EQ(back.getString("language"), "en");
    EXPECT_TRUE(back.getBool("sound_flag"));
}

// What is on the disk, as a load after a crash would read it.
KeyValueStore::Entries onDisk(const std::string& file) {
    KeyValueStore::Entries entries;
    std::string error;
    // EXPECT and not ASSERT, which can't be used in a function that returns a value. After a
    // failed parse the test goes on, and a caller's at() throws if its key is absent.
    EXPECT_TRUE(KeyValueStore::parse(readFileRaw(file), entries, error)) << error;
    return entries;
}

TEST_F(KeyValueStoreTest, TheSetsOfAFrameAreOnDiskOnceItEndsInOneWrite) {
    KeyValueStore& kv = KeyValueStore::get();
    kv.setDataDir(dir.path());
    kv.setInt("language", 3);  // between frames: written before it returns
    EXPECT_EQ(kv.writeCount(), 1u);
    EXPECT_EQ(std::get<int>(onDisk(file()).at("language")), 3);

    bool waited = false;
    Engine::instance().post([&] {
        kv.setBool("map2_open", true);
        kv.setBool("collection4_open", true);
        kv.setInt("language", 5);
        // Recorded inside the task, since the waiting state is over once runFrame returns. The
        // count is still 1 from the set before the frame.
        waited = kv.hasUnwrittenSets() && kv.writeCount() == 1u;
    });
    Engine::instance().runFrame(1.f / 60.f);
    EXPECT_TRUE(waited);
    EXPECT_FALSE(kv.hasUnwrittenSets());
    EXPECT_EQ(kv.writeCount(), 2u);
    // A crash now (no clean-up, nothing more written) loses nothing of that frame.
    const KeyValueStore::Entries disk = onDisk(file());
    // Three keys, not four: the second set of "language" replaced the first.
    EXPECT_EQ(disk.size(), 3u);
    EXPECT_EQ(std::get<int>(disk.at("language")), 5);
    EXPECT_TRUE(std::get<bool>(disk.at("collection4_open")));

    Engine::instance().runFrame(1.f / 60.f);  // a frame without sets writes nothing
    EXPECT_EQ(kv.writeCount(), 2u);
}

// A service made after the store: its render hook runs after the store's end-of-frame write.
struct LateRenderSetter : Service {
    void frameRender() override { KeyValueStore::get().setBool("late", true); }
};

TEST_F(KeyValueStoreTest, FlushJavaCallsAndLateSetsWriteAtOnce) {
    KeyValueStore& kv = KeyValueStore::get();
    kv.setDataDir(dir.path());
    ScriptedJavaSide::get().install();
    ScriptedJavaSide::get().define("showAuthority", "()V");
    KeyValueStore::Entries seenByJava;
    // Reads the file during the call itself; a look after the frame could not tell this write from
    // the one at the frame's end.
    ScriptedJavaSide::get().onCall("showAuthority", "()V", [&](const JavaCall&) { seenByJava = onDisk(file()); });

    bool flushed = false;
    Engine::instance().post([&] {
        kv.setInt("dailyTime", 4);
        // The order matters: flush() runs first and the later terms look at its result.
        flushed = kv.flush() && !kv.hasUnwrittenSets() && onDisk(file()).count("dailyTime") == 1;
        kv.setBool("yinsi_agree", true);
        JavaBridge::get().callVoid(JavaBridge::get().findStaticMethod("org/example/Helper", "showAuthority", "()V"));
    });
    Engine::instance().runFrame(1.f / 60.f);
    EXPECT_TRUE(flushed);
    EXPECT_TRUE(std::get<bool>(seenByJava.at("yinsi_agree")));  // on the disk before the Java side ran
    // One write for the flush with "dailyTime", one ahead of the Java call with "yinsi_agree".
    EXPECT_EQ(kv.writeCount(), 2u);  // the frame's end found nothing left to write

    // Created here, after the store, to get the later place in the hook order.
    Engine::instance().service<LateRenderSetter>();
    Engine::instance().runFrame(1.f / 60.f);
    EXPECT_FALSE(kv.hasUnwrittenSets());
    EXPECT_TRUE(std::get<bool>(onDisk(file()).at("late")));
}

TEST_F(KeyValueStoreTest, UnwritableFolderKeepsValuesInMemoryAndLogs) {
    std::string missing = dir.path() + "/no/such/folder";
    LogCapture logs;
    KeyValueStore::get().setDataDir(missing);
    KeyValueStore::get().setInt("k", 4);
    EXPECT_EQ(KeyValueStore::get().getInt("k"), 4);
    // A failed attempt is not counted as a write.
    EXPECT_EQ(KeyValueStore::get().writeCount(), 0u);
    EXPECT_TRUE(logs.contains("cannot write settings"));

    // A folder in place of the store file: it cannot be read (logged, empty) nor replaced.
    ::mkdir(file().c_str(), 0755);
    // A second capture, so that messages from the first half can't satisfy the checks below.
    LogCapture logs2;
    Engine::instance().reset();
    KeyValueStore::get().setDataDir(dir.path());
    EXPECT_EQ(KeyValueStore::get().size(), 0u);
    KeyValueStore::get().setBool("b", true);
    EXPECT_TRUE(KeyValueStore::get().getBool("b"));
    EXPECT_TRUE(logs2.contains("cannot read settings file"));
    EXPECT_TRUE(logs2.contains("cannot replace settings file"));
    // A write that fails at the replace step must not leave its temp file behind.
    EXPECT_FALSE(isRegularFile(temp()));
}

}  // namespace
}  // namespace eng
