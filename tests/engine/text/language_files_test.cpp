// The asset pack's language files: every text is written in its language's own script, has a
// glyph for every character in the pack's fonts, and fits the dialogue bubble's text area.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/plist.h"
#include "engine/text/char_class.h"
#include "engine/text/utf8.h"
#include "text_test_support.h"

namespace eng {
namespace {

class LanguageFilesTest : public test::TextTest {};

TEST_F(LanguageFilesTest, EveryTextIsInItsOwnScriptAndFitsTheBubble) {
    struct Language {
        const char* stem;
        std::vector<hb_script_t> scripts;  // the scripts its letters may use
    };
    const std::vector<Language> languages = {
        {"zhongwen", {HB_SCRIPT_HAN}},
        {"yingyu", {HB_SCRIPT_LATIN}},
        {"alaboyu", {HB_SCRIPT_ARABIC}},
        {"putaoyayu", {HB_SCRIPT_LATIN}},
        {"xibanyayu", {HB_SCRIPT_LATIN}},
        {"yuenanyu", {HB_SCRIPT_LATIN}},
        {"yinniyu", {HB_SCRIPT_LATIN}},
        {"eyu", {HB_SCRIPT_CYRILLIC}},
        {"fayu", {HB_SCRIPT_LATIN}},
        {"hanyu", {HB_SCRIPT_HANGUL}},
        {"riyu", {HB_SCRIPT_HIRAGANA, HB_SCRIPT_KATAKANA, HB_SCRIPT_HAN}},
        {"taiyu", {HB_SCRIPT_THAI}},
        {"deyu", {HB_SCRIPT_LATIN}},
    };
    usePack();
    // The dialogue bubbles' text: 26 points in a 400 x 110 area.
    const float size = 26.f, width = 400.f, height = 110.f;
    for (const Language& lang : languages) {
        SCOPED_TRACE(lang.stem);
        const ValueVector entries = readValueVector(std::string("language/language_") + lang.stem + ".xml");
        ASSERT_GE(entries.size(), 3u);
        for (const Value& e : entries) {
            const std::string id = e.asValueMap().count("id") ? e.asValueMap().at("id").asString() : "";
            const std::string info = e.asValueMap().count("info") ? e.asValueMap().at("info").asString() : "";
            SCOPED_TRACE(id);
            ASSERT_FALSE(info.empty());
            int letters = 0;
            for (const DecodedChar& c : decodeUtf8(info)) {
                const hb_script_t s = scriptOf(c.cp);
                if (isNeutralScript(s)) continue;
                ++letters;
                EXPECT_NE(std::find(lang.scripts.begin(), lang.scripts.end(), s), lang.scripts.end())
                    << "U+" << std::hex << static_cast<unsigned>(c.cp);
            }
            EXPECT_GT(letters, 5);
            const TextLayout l = layoutText(info, "", size, width);
            EXPECT_LE(l.height(), height + 0.5f) << l.lines.size() << " lines of " << l.lineHeight;
        }
    }
    for (const LogLine& l : logs->lines) ADD_FAILURE() << l.text;
}

}  // namespace
}  // namespace eng
