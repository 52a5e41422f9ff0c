/*
 * Checks how the Files service turns a name into a path, reads files through that lookup and keeps
 * its writable folder. The fixture builds two small asset trees in a temporary folder; the tests
 * then register roots and search paths and ask for names. The settings live in a shared object
 * that an engine reset empties, so a reset runs before and after each test. A last test without
 * the fixture changes the working directory to try a relative root.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/engine/platform/temp_dir.h"

namespace eng {
namespace {

// Two roots, each with a search path folder:
//   rootA/a.txt  rootA/common/b.txt  rootA/sound/c.txt
//   rootB/a.txt  rootB/common/d.txt  rootB/sound/b.txt
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::instance().reset();
        a = dir.path() + "/rootA";
        b = dir.path() + "/rootB";
        writeFile(a + "/a.txt", "A/a");
        writeFile(a + "/common/b.txt", "A/common/b");
        writeFile(a + "/sound/c.txt", "A/sound/c");
        writeFile(b + "/a.txt", "B/a");
        writeFile(b + "/common/d.txt", "B/common/d");
        writeFile(b + "/sound/b.txt", "B/sound/b");
    }
    void TearDown() override { Engine::instance().reset(); }

    TempDir dir;
    std::string a, b;
};

TEST_F(FilesTest, LookupOrderRootsThenSearchPaths) {
    Files& f = Files::get();
    f.addAssetRoot(a);
    // The extra slash must not reach the results: d.txt is expected as rootB/common/d.txt with
    // single slashes.
    f.addAssetRoot(b + "/");
    f.addSearchPath("common");
    f.addSearchPath("sound/");
    f.addSearchPath("common");  // no duplicate
    ASSERT_EQ(f.searchPaths().size(), 2u);

    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"a.txt", a + "/a.txt"},                // the root itself first
        {"b.txt", a + "/common/b.txt"},         // first root wins over a later root
        {"c.txt", a + "/sound/c.txt"},          // second search path
        {"d.txt", b + "/common/d.txt"},         // falls through to the second root
        {"common/b.txt", a + "/common/b.txt"},  // a name with a folder
        {"missing.txt", ""},
        {"", ""},
        {"common", ""},                         // a folder is not a file
    };
    for (const Case& c : cases) EXPECT_EQ(f.fullPath(c.name), c.expected) << c.name;

    // An absolute path skips roots and search paths: it comes back unchanged if the file exists,
    // else empty like an unknown name.
    std::string abs = b + "/sound/b.txt";
    EXPECT_EQ(f.fullPath(abs), abs);
    EXPECT_EQ(f.fullPath(b + "/nothing.txt"), "");
}

TEST_F(FilesTest, NoRootFindsNothingRelative) {
    Files& f = Files::get();
    EXPECT_FALSE(f.exists("a.txt"));
    f.addAssetRoot(a);
    EXPECT_TRUE(f.exists("a.txt"));
    f.clearAssetRoots();
    EXPECT_FALSE(f.exists("a.txt"));
}

TEST_F(FilesTest, ReadTextAndBytes) {
    Files& f = Files::get();
    f.addAssetRoot(b);
    f.addSearchPath("common");
    // The old content shows that a read replaces the string instead of appending to it.
    std::string text = "stale";
    EXPECT_TRUE(f.readText("d.txt", text));
    EXPECT_EQ(text, "B/common/d");

    std::string binPath = b + "/bin.dat";
    // The length is given because the first byte is NUL; without it the string would be empty.
    std::string bin("\x00\x01\xff\n\r", 5);
    writeFile(binPath, bin);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(f.readBytes("bin.dat", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), bin);

    LogCapture logs;
    // `text` and `bytes` still hold the earlier contents here, so a failed read has to clear them.
    EXPECT_FALSE(f.readText("nope.txt", text));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(f.readBytes("nope.bin", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(logs.contains("nope.txt"));
    EXPECT_TRUE(logs.contains("nope.bin"));
}

TEST_F(FilesTest, WritableDirEndsWithSlashAndResets) {
    EXPECT_EQ(Files::get().writableDir(), "");
    Files::get().setWritableDir("/tmp/app");
    EXPECT_EQ(Files::get().writableDir(), "/tmp/app/");
    Files::get().setWritableDir("/tmp/app2/");
    EXPECT_EQ(Files::get().writableDir(), "/tmp/app2/");
    Engine::instance().reset();
    EXPECT_EQ(Files::get().writableDir(), "");
    EXPECT_TRUE(Files::get().searchPaths().empty());
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST(FilesRelativeRoot, FullPathsFromARelativeRootAreAbsoluteAndFoundAgain) {
    Engine::instance().reset();
    TempDir dir;
    writeFile(dir.path() + "/root/x.txt", "x");
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    Files::get().addAssetRoot("root");
    const std::string full = Files::get().fullPath("x.txt");
    // Go back before checking `full`, so that a failed check can't leave later tests in the wrong
    // folder.
    ASSERT_EQ(::chdir(cwd), 0);
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full[0], '/');
    // The working directory is a different one by now, so a path still relative to it would not be
    // found.
    EXPECT_EQ(Files::get().fullPath(full), full);
    Engine::instance().reset();
}

}  // namespace
}  // namespace eng
