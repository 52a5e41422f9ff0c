/*
 * Exercises property lists from three sides: conversions between kinds of Value, parsing text held
 * in memory, and reading files by name. The parser tests give text to parsePlist and walk the tree
 * it fills in. The file tests write small documents into a temporary folder, register that folder
 * with Files, and go through readValueMap or readValueVector, which return an empty container on
 * failure. Malformed content is checked twice, by the value that comes back and by the log line,
 * so a LogCapture has to exist before the call it observes.
 */
#include "engine/platform/plist.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/platform/files.h"
#include "tests/engine/platform/temp_dir.h"

namespace eng {
namespace {

TEST(ValueTest, Conversions) {
    // A row gives one value and what its accessors must return. Integers saturate (1 << 40 reads
    // as INT_MAX) and reals truncate toward zero (-2.75 gives -2). Strings are read up to the
    // first character that doesn't fit a number, so "12abc" gives 12. asBool has rules of its own:
    // "yes" and "TRUE" are true although they read as 0, and NaN is true although asInt gives 0.
    struct Case {
        const char* what;
        Value v;
        std::string s;
        int i;
        double d;
        bool b;
    } cases[] = {
        {"null", Value(), "", 0, 0.0, false},
        {"true", Value(true), "true", 1, 1.0, true},
        {"false", Value(false), "false", 0, 0.0, false},
        {"int", Value(-42), "-42", -42, -42.0, true},
        {"int zero", Value(0), "0", 0, 0.0, false},
        {"big int64", Value(int64_t(1) << 40), "1099511627776", INT_MAX, 1099511627776.0, true},
        {"real", Value(2.75), "2.75", 2, 2.75, true},
        {"negative real truncates", Value(-2.75), "-2.75", -2, -2.75, true},
        {"whole real", Value(2.0), "2", 2, 2.0, true},
        {"tenth", Value(0.1), "0.1", 0, 0.1, true},
        {"huge real", Value(1e20), "1e+20", INT_MAX, 1e20, true},
        {"nan real", Value(std::nan("")), "nan", 0, std::nan(""), true},
        {"numeric string", Value("12"), "12", 12, 12.0, true},
        {"real string", Value(" 7.9"), " 7.9", 7, 7.9, true},
        {"exponent string", Value("1e3"), "1e3", 1000, 1000.0, true},
        {"number then text", Value("12abc"), "12abc", 12, 12.0, true},
        {"text", Value("abc"), "abc", 0, 0.0, false},
        {"TRUE string", Value("TRUE"), "TRUE", 0, 0.0, true},
        {"yes string", Value("yes"), "yes", 0, 0.0, true},
        {"zero string", Value("0"), "0", 0, 0.0, false},
        {"false string", Value("false"), "false", 0, 0.0, false},
        {"empty string", Value(""), "", 0, 0.0, false},
        {"array", Value(ValueVector{Value(1)}), "", 0, 0.0, false},
        {"dict", Value(ValueMap{{"a", Value(1)}}), "", 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.v.asString(), c.s);
        EXPECT_EQ(c.v.asInt(), c.i);
        // NaN compares unequal even to itself, so the equality checks below would fail on a
        // correct result.
        if (std::isnan(c.d)) {
            EXPECT_TRUE(std::isnan(c.v.asDouble()));
        } else {
            EXPECT_DOUBLE_EQ(c.v.asDouble(), c.d);
            EXPECT_FLOAT_EQ(c.v.asFloat(), static_cast<float>(c.d));
        }
        EXPECT_EQ(c.v.asBool(), c.b);
    }
    // Reals beyond float's range become infinities, never an undefined conversion.
    EXPECT_EQ(Value(1e300).asFloat(), HUGE_VALF);
    // -1e39 lies outside float's range of about 3.4e38 and becomes minus infinity, while 3.0e38 on
    // the next line still fits and must stay finite.
    EXPECT_EQ(Value("-1e39").asFloat(), -HUGE_VALF);
    EXPECT_EQ(Value(3.0e38).asFloat(), 3.0e38f);
    // Real strings read back to the same double.
    for (double d : {0.1, 1.0 / 3.0, 123456.789, -1e-7, 5e-324})
        EXPECT_EQ(Value(Value(d).asString()).asDouble(), d) << d;
}

TEST(ValueTest, ContainersCopyDeeplyAndAnswerEmptyForOtherTypes) {
    ValueMap inner{{"k", Value("v")}};
    Value a(ValueVector{Value(1), Value(inner)});
    Value b = a;
    EXPECT_EQ(a, b);
    // Giving b a new value must leave a with its two elements and the map nested inside it.
    b = Value(ValueVector{});
    EXPECT_EQ(a.asValueVector().size(), 2u);
    EXPECT_EQ(a.asValueVector()[1].asValueMap().at("k").asString(), "v");
    // Asking for the wrong container kind yields an empty one, so callers can iterate without
    // testing the type first.
    EXPECT_TRUE(Value(3).asValueVector().empty());
    EXPECT_TRUE(Value("x").asValueMap().empty());
    // Equality includes the type: the integer 1, the real 1.0 and the string "1" are three
    // different values even though they convert to the same number.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value("1"), Value(1));
}

// Shared by the parser test and the file tests. Spaces inside <real> must be ignored, whereas
// those inside <string> belong to the text.
const char* kGoodDict = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>duration</key><real> 1.5 </real>
    <key>maxParticles</key><integer>120</integer>
    <key>name</key><string>star &amp; moon</string>
    <key>empty</key><string/>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>list</key>
    <array>
        <string>a</string>
        <integer>-3</integer>
        <dict><key>deep</key><string>yes</string></dict>
    </array>
    <key>text</key><string>  spaced text  </string>
    <key>utf8</key><string>马 🐴</string>
</dict>
</plist>
)";

TEST(PlistTest, ParsesEveryElementKind) {
    Value root;
    std::string error;
    ASSERT_TRUE(parsePlist(kGoodDict, root, error)) << error;
    const ValueMap& m = root.asValueMap();
    EXPECT_DOUBLE_EQ(m.at("duration").asDouble(), 1.5);
    // The type is checked as well as the number, because a String holding "120" would also pass
    // asInt.
    EXPECT_EQ(m.at("maxParticles").type(), Value::Type::Int);
    EXPECT_EQ(m.at("maxParticles").asInt(), 120);
    EXPECT_EQ(m.at("name").asString(), "star & moon");
    // A self-closing <string/> is an empty String, not a null value.
    EXPECT_EQ(m.at("empty").type(), Value::Type::String);
    EXPECT_EQ(m.at("empty").asString(), "");
    EXPECT_EQ(m.at("on"), Value(true));
    EXPECT_EQ(m.at("off"), Value(false));
    const ValueVector& list = m.at("list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asString(), "a");
    EXPECT_EQ(list[1].asInt(), -3);
    EXPECT_EQ(list[2].asValueMap().at("deep").asString(), "yes");
    EXPECT_EQ(m.at("text").asString(), "  spaced text  ");
    EXPECT_EQ(m.at("utf8").asString(), "马 🐴");
}

TEST(PlistTest, OddContentIsSkippedAndLogged) {
    LogCapture logs;
    Value root;
    std::string error;
    ASSERT_TRUE(parsePlist(R"(<plist><dict>
        <key>lonely</key>
        <key>a</key><integer>1</integer>
        <string>no key</string>
        <key>n</key><integer>12x</integer>
        <key>r</key><real>abc</real>
        <key>u</key><date>2020-01-01</date>
        <key>last</key>
    </dict></plist>)",
                           root, error));
    const ValueMap& m = root.asValueMap();
    // The four entries are a, n, r and u. 'lonely' is dropped because another key follows it,
    // 'last' because the dictionary ends, and the string without a key has nowhere to go.
    EXPECT_EQ(m.size(), 4u);
    EXPECT_EQ(m.at("a").asInt(), 1);
    // The parser is stricter than Value: "12x" in an <integer> becomes 0 with a log line, while a
    // string value "12abc" converts to 12.
    EXPECT_EQ(m.at("n").asInt(), 0);
    EXPECT_EQ(m.at("r").asDouble(), 0.0);
    // An element of unknown kind keeps its key and stores null.
    EXPECT_TRUE(m.at("u").isNull());
    EXPECT_TRUE(logs.contains("'lonely' has no value"));
    EXPECT_TRUE(logs.contains("'last' has no value"));
    EXPECT_TRUE(logs.contains("without a key"));
    EXPECT_TRUE(logs.contains("bad integer"));
    EXPECT_TRUE(logs.contains("unknown element <date>"));
}

TEST(PlistTest, DeepNestingIsCutOff) {
    std::string text = "<plist>";
    // The text is well formed, so parsing succeeds and the root is still an array; what lies
    // beyond the depth limit is left out and logged.
    for (int i = 0; i < 5000; ++i) text += "<array>";
    for (int i = 0; i < 5000; ++i) text += "</array>";
    text += "</plist>";
    LogCapture logs;
    Value root;
    std::string error;
    ASSERT_TRUE(parsePlist(text, root, error));
    EXPECT_EQ(root.type(), Value::Type::Array);
    EXPECT_TRUE(logs.contains("nesting deeper"));
}

class PlistFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine instance is shared by the whole process, so asset roots and search paths left
        // by another test must go before this test adds its own.
        Engine::instance().reset();
        Files::get().addAssetRoot(dir.path());
        Files::get().addSearchPath("particle");
    }
    // Runs before dir is destroyed, so no asset root is left pointing at a deleted folder.
    void TearDown() override { Engine::instance().reset(); }
    TempDir dir;
};

TEST_F(PlistFileTest, ReadsRootArrayAndRootDictThroughSearchPaths) {
    writeFile(dir.path() + "/particle/fx.plist", kGoodDict);
    writeFile(dir.path() + "/list.plist", "<plist><array><string>x</string><real>2</real></array></plist>");
    // Found as particle/fx.plist through the search path, while list.plist below lies directly
    // under the asset root.
    ValueMap m = readValueMap("fx.plist");
    EXPECT_EQ(m.at("maxParticles").asInt(), 120);
    ValueVector v = readValueVector("list.plist");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].asInt(), 2);
}

TEST_F(PlistFileTest, BadFilesReadAsEmptyWithALogLine) {
    writeFile(dir.path() + "/dict.plist", "<plist><dict><key>a</key><true/></dict></plist>");
    writeFile(dir.path() + "/array.plist", "<plist><array><true/></array></plist>");
    writeFile(dir.path() + "/broken.plist", "<plist><array><string>unclosed</array>");
    // The first 200 bytes end just after the opening <real> of the first entry, leaving that
    // element, the dictionary and the plist unclosed.
    writeFile(dir.path() + "/truncated.plist", std::string(kGoodDict).substr(0, 200));
    // The explicit length of 11 is needed because the data contains a zero byte; without it the
    // string would stop after "bplist00".
    writeFile(dir.path() + "/binary.plist", std::string("bplist00\x00\x01\xff", 11));
    writeFile(dir.path() + "/emptyfile.plist", "");
    writeFile(dir.path() + "/emptyplist.plist", "<plist/>");
    writeFile(dir.path() + "/scalar.plist", "<plist><string>x</string></plist>");

    // asArray picks the reader, so a file with a sound root can be asked for as the wrong kind.
    struct Case {
        const char* file;
        bool asArray;
        const char* logged;
    } cases[] = {
        {"missing.plist", true, "cannot read property list: missing.plist"},
        {"missing.plist", false, "cannot read property list: missing.plist"},
        {"dict.plist", true, "root is not an array: dict.plist"},
        {"array.plist", false, "root is not a dictionary: array.plist"},
        {"scalar.plist", true, "root is not an array"},
        {"broken.plist", true, "bad property list: broken.plist"},
        {"truncated.plist", false, "bad property list: truncated.plist"},
        {"binary.plist", false, "bad property list: binary.plist"},
        {"emptyfile.plist", true, "bad property list: emptyfile.plist"},
        {"emptyplist.plist", false, "bad property list: emptyplist.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new capture for each row, so a message logged by an earlier row can't satisfy this
        // one.
        LogCapture logs;
        if (c.asArray)
            EXPECT_TRUE(readValueVector(c.file).empty());
        else
            EXPECT_TRUE(readValueMap(c.file).empty());
        EXPECT_TRUE(logs.contains(c.logged));
    }
}

}  // namespace
}  // namespace eng
