// Reading damaged and older settings files: a changed byte, a cut, CRLF line ends, a lost
// file; today's stored files (version 1) and the previous generation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/platform/kv_store.h"
#include "tests/engine/platform/temp_dir.h"

namespace eng {
namespace {

using Entries = KeyValueStore::Entries;

// The store of settings_v1.kv, a file written by version 1 of the format.
const Entries kGameStore{
    {"yinsi_agree", true},       {"has_pingfen", false},  {"language", 9},        {"sound_flag", true},
    {"dailyTime", 17},           {"map1_open", true},     {"map2_open", true},    {"map3_open", false},
    {"trophy1_x", 312},          {"trophy1_y", -40},      {"trophy1_open", true}, {"volume", 0.1f},
    {"name", std::string("Bob the pony")},
    {"note", std::string("line one\nline two\t\\ \x01 \xe9\xa9\xac")},
};

std::string versionOneFile() { return readFileRaw(std::string(HC_TEST_DATA_DIR) + "/settings_v1.kv"); }
// The same store as written by version 2.
std::string versionTwoFile() { return readFileRaw(std::string(HC_TEST_DATA_DIR) + "/settings_v2.kv"); }

// Keys whose line lies wholly in text[0, end) of `file`.
size_t wholeLinesBefore(const std::string& file, size_t end) {
    size_t lines = 0;
    for (size_t i = file.find('\n'); i != std::string::npos && i < end; i = file.find('\n', i + 1)) ++lines;
    return lines == 0 ? 0 : lines - 1;  // not the header
}

// Every entry of `got` holds the value `full` has for it; answers how many of `full` are missing.
size_t missingFrom(const Entries& got, const Entries& full) {
    for (const auto& [key, value] : got) {
        auto it = full.find(key);
        EXPECT_TRUE(it != full.end() && it->second == value) << "changed or new: " << key;
    }
    size_t missing = 0;
    for (const auto& entry : full) missing += got.count(entry.first) == 0;
    return missing;
}

class KeyValueDamageTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::instance().reset(); }
    void TearDown() override { Engine::instance().reset(); }

    std::string file() const { return dir.path() + "/" + KeyValueStore::kFileName; }
    std::string backup() const { return dir.path() + "/" + KeyValueStore::kBackupFileName; }
    // A fresh engine loading the folder, as at the next start.
    KeyValueStore& load() {
        Engine::instance().reset();
        KeyValueStore::get().setDataDir(dir.path());
        return KeyValueStore::get();
    }
    // The entries of kGameStore that `kv` holds with their values.
    Entries held(const KeyValueStore& kv) const {
        Entries out;
        for (const auto& [key, value] : kGameStore) {
            if (const bool* b = std::get_if<bool>(&value)) {
                if (kv.getBool(key, !*b) == *b) out[key] = *b;
            } else if (const int* i = std::get_if<int>(&value)) {
                if (kv.getInt(key, *i + 1) == *i) out[key] = *i;
            } else if (const float* f = std::get_if<float>(&value)) {
                if (kv.getFloat(key, -1.f) == *f) out[key] = *f;
            } else if (kv.getString(key, "\x01") == std::get<std::string>(value)) {
                out[key] = std::get<std::string>(value);
            }
        }
        return out;
    }

    TempDir dir;
};

TEST_F(KeyValueDamageTest, TheWrittenFormatStaysAsStoredFilesHaveIt) {
    EXPECT_EQ(KeyValueStore::serialize(kGameStore), versionTwoFile());
    Entries out;
    std::string error;
    ASSERT_TRUE(KeyValueStore::parse(versionTwoFile(), out, error)) << error;
    EXPECT_EQ(out, kGameStore);
}

TEST_F(KeyValueDamageTest, TodaysVersionOneFilesStillRead) {
    const std::string v1 = versionOneFile();
    ASSERT_EQ(v1.compare(0, 14, "hc-settings 1\n"), 0);
    Entries out;
    std::string error;
    ASSERT_TRUE(KeyValueStore::parse(v1, out, error)) << error;
    EXPECT_EQ(out, kGameStore);

    // Through the store: read as it is, and the next write moves it to the current version
    // while the version 1 file stays as the previous generation.
    writeFile(file(), v1);
    LogCapture logs;
    KeyValueStore& kv = load();
    EXPECT_EQ(held(kv), kGameStore);
    EXPECT_TRUE(logs.lines.empty()) << logs.lines[0].text;
    kv.setInt("dailyTime", 18);
    EXPECT_EQ(readFileRaw(backup()), v1);
    const std::string v2 = readFileRaw(file());
    EXPECT_EQ(v2.compare(0, 14, "hc-settings 2\n"), 0);
    ASSERT_TRUE(KeyValueStore::parse(v2, out, error)) << error;
    EXPECT_EQ(out.size(), kGameStore.size());
    EXPECT_EQ(std::get<int>(out.at("dailyTime")), 18);
}

TEST_F(KeyValueDamageTest, OneChangedByteCostsAtMostTheEntriesOnItsLine) {
    const std::string v2 = KeyValueStore::serialize(kGameStore);
    for (size_t at = 0; at < v2.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = v2;
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
            SCOPED_TRACE("byte " + std::to_string(at) + " bit " + std::to_string(bit));
            const KeyValueStore::Salvage s = KeyValueStore::salvage(damaged);
            EXPECT_FALSE(s.intact);
            // A changed line end joins or splits lines: at most two entries are touched.
            EXPECT_LE(missingFrom(s.entries, kGameStore), v2[at] == '\n' ? 2u : 1u);
        }
    }
    // Version 1 lines have no check of their own: a line that still reads may hold a changed
    // value, but every other line keeps its entry.
    const std::string v1 = versionOneFile();
    for (size_t at = 0; at < v1.size(); ++at) {
        std::string damaged = v1;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        // The touched lines: the one holding the byte, and the next one when it was a line end.
        const size_t first = v1.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t from = at == 0 || first == std::string::npos ? 0 : first + 1;
        size_t to = v1.find('\n', at);
        if (v1[at] == '\n' && to + 1 < v1.size()) to = v1.find('\n', to + 1);
        const std::string touched = v1.substr(from, to - from);
        const Entries got = KeyValueStore::salvage(damaged).entries;
        for (const auto& [key, value] : kGameStore) {
            if (touched.find(" " + key + " ") != std::string::npos) continue;
            auto found = got.find(key);
            EXPECT_TRUE(found != got.end() && found->second == value) << "byte " << at << ": " << key;
        }
    }
}

TEST_F(KeyValueDamageTest, ACutFileKeepsEveryWholeLine) {
    for (const std::string& whole : {KeyValueStore::serialize(kGameStore), versionOneFile()}) {
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            const std::string cutText = whole.substr(0, cut);
            Entries strict;
            std::string error;
            EXPECT_FALSE(KeyValueStore::parse(cutText, strict, error));
            const KeyValueStore::Salvage s = KeyValueStore::salvage(cutText);
            const size_t whole_lines = std::min(wholeLinesBefore(whole, cut), kGameStore.size());
            EXPECT_EQ(kGameStore.size() - missingFrom(s.entries, kGameStore), whole_lines);
        }
    }
}

TEST_F(KeyValueDamageTest, CrlfLineEndsAndALostFinalNewlineKeepEveryEntry) {
    for (const std::string& lf : {KeyValueStore::serialize(kGameStore), versionOneFile()}) {
        std::string crlf;
        for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        Entries out;
        std::string error;
        EXPECT_TRUE(KeyValueStore::parse(crlf, out, error)) << error;
        EXPECT_EQ(out, kGameStore);
        for (const std::string& text : {lf.substr(0, lf.size() - 1), crlf.substr(0, crlf.size() - 2)}) {
            const KeyValueStore::Salvage s = KeyValueStore::salvage(text);
            EXPECT_FALSE(s.intact);
            EXPECT_EQ(s.entries, kGameStore);
        }
        // Through the store, from a file on the disk.
        writeFile(file(), crlf);
        LogCapture logs;
        EXPECT_EQ(held(load()), kGameStore);
    }
}

TEST_F(KeyValueDamageTest, ThePreviousGenerationFillsWhatTheDamageCost) {
    // Two generations on the disk, the way the store writes them.
    Engine::instance().reset();
    KeyValueStore::get().setDataDir(dir.path());
    for (const auto& [key, value] : kGameStore) {
        if (const bool* b = std::get_if<bool>(&value)) KeyValueStore::get().setBool(key, *b);
        else if (const int* i = std::get_if<int>(&value)) KeyValueStore::get().setInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) KeyValueStore::get().setFloat(key, *f);
        else KeyValueStore::get().setString(key, std::get<std::string>(value));
    }
    KeyValueStore::get().setInt("language", 9);  // the previous generation holds everything
    const std::string current = readFileRaw(file());
    const std::string previous = readFileRaw(backup());
    ASSERT_EQ(current, previous);

    struct Case {
        const char* what;
        std::string text;  // of settings.kv; null: removed
        bool removed;
    } cases[] = {
        {"zeroed", std::string(current.size(), '\0'), false},
        {"empty", "", false},
        {"cut in half", current.substr(0, current.size() / 2), false},
        {"a byte changed in a value", [&] {
             std::string t = current;
             t[t.find("Bob")] = 'R';
             return t;
         }(), false},
        {"a line end changed", [&] {
             std::string t = current;
             t[t.find("\nb map2_open")] = ' ';
             return t;
         }(), false},
        {"missing (a crash between the renames)", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.removed) {
            ::unlink(file().c_str());
        } else {
            writeFile(file(), c.text);
        }
        writeFile(backup(), previous);
        LogCapture logs;
        KeyValueStore& kv = load();
        EXPECT_EQ(held(kv), kGameStore);
        EXPECT_EQ(kv.size(), kGameStore.size());
        EXPECT_TRUE(logs.contains("from the previous generation")) << (logs.lines.empty() ? "" : logs.lines[0].text);
    }

    // Both generations damaged: each keeps what its damage did not touch.
    std::string a = current, b = previous;
    a[a.find("Bob")] = 'R';
    b[b.find("line\\sone")] = 'X';
    writeFile(file(), a);
    writeFile(backup(), b);
    LogCapture logs;
    EXPECT_EQ(held(load()), kGameStore);
}

TEST_F(KeyValueDamageTest, FilesThatAreNotStoresReadAsEmpty) {
    const std::string v2 = KeyValueStore::serialize({{"k", 5}, {"s", std::string("hello")}});
    const std::string endLine = v2.substr(v2.find("end "));
    struct Case {
        const char* what;
        std::string text;
        size_t kept;
    } cases[] = {
        {"empty file", "", 0},
        {"garbage", "\x89PNG\r\n\x1a\n garbage bytes", 0},
        {"other format", "<plist><dict/></plist>", 0},
        {"version 2 header on unchecked lines", "hc-settings 2\ni k 1\ns s hello\n" + endLine, 0},
        {"unknown type", "hc-settings 1\nq k 1\n" + endLine, 0},
        {"bad int", "hc-settings 1\ni k 12z\n", 0},
        {"int out of range", "hc-settings 1\ni k 99999999999\n", 0},
        {"bad bool", "hc-settings 1\nb k 2\n", 0},
        {"bad escape", "hc-settings 1\ns k a\\q\n", 0},
        {"short hex escape", "hc-settings 1\ns k \\x4\n", 0},
        {"missing value field", "hc-settings 1\ni k\n", 0},
        {"key on two lines", "hc-settings 1\ni k 1\ni k 2\ns s hello\n", 1},
        {"text after the end line", v2 + "i extra 1\n", 2},
        {"damaged header", "hc-settingt 2" + v2.substr(v2.find('\n')), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(file(), c.text);
        LogCapture logs;
        KeyValueStore& kv = load();
        EXPECT_EQ(kv.size(), c.kept);
        EXPECT_EQ(kv.getInt("k", -1), c.kept == 2 ? 5 : -1);
        EXPECT_EQ(kv.getInt("extra", -1), -1);
        EXPECT_TRUE(logs.contains("corrupt settings file")) << (logs.lines.empty() ? "" : logs.lines[0].text);
    }

    // Duplicate keys with a correct checksum are still refused as intact.
    std::string dup = "hc-settings 1\ni k 1\ni k 2\n";
    char trailer[64];
    std::snprintf(trailer, sizeof trailer, "end 2 %016llx\n",
                  static_cast<unsigned long long>(KeyValueStore::fileChecksum(dup)));
    Entries out;
    std::string error;
    EXPECT_FALSE(KeyValueStore::parse(dup + trailer, out, error));
    EXPECT_NE(error.find("duplicate"), std::string::npos) << error;

    // After a damaged load, the next write replaces the file with a good one.
    writeFile(file(), "garbage");
    LogCapture logs;
    load().setInt("k", 9);
    EXPECT_TRUE(KeyValueStore::parse(readFileRaw(file()), out, error)) << error;
    EXPECT_EQ(load().getInt("k"), 9);
}

}  // namespace
}  // namespace eng
