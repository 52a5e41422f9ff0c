// The privacy-policy reply and its reduction from HTML to plain lines: the documented cases,
// lines that would stall a pass which searches from the start and makes no progress, and every
// short line over the five meaningful characters against the rules taken literally.
#include "services/policy_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/yin_si_zheng_ce_manager.h"

namespace {

struct Case {
    std::string html;
    std::string text;
};

TEST(PolicyReplyTest, ReducesHtmlToPlainLines) {
    const std::vector<Case> cases = {
        {"<p>Hello &amp; welcome</p><p>Line1<br/>Line2</p>", "Hello   welcome\nLine1\nLine2\n"},
        {"<p>&nbsp;&nbsp;Item</p>", "  Item\n"},
        {"<p>A<br/><br/>B</p>", "A\n\nB\n"},
        {"<p>a</p><p></p>", "a\n\n"},
        {"plain", "plain\n"},
        {"", "\n"},
        {"x<y", "x<y\n"},
        {"cats&dogs", "cats&dogs\n"},
        {"1 > 0<b>x</b>", "1 > 0\n"},
        {"a;b&c", "a;b \n"},
        {"a<br>b", "ab\n"},
        {"a<br />b", "ab\n"},
        {"<A<B>>C", ">C\n"},
        {"&lt;b&gt;", " b \n"},
        {"a</P>b<BR/>c", "abc\n"},
        {"a</p>", "a\n"},
        {"a</p></p>b", "a\n\nb\n"},
        // A '>' directly before the first '<': the line is cut at the '<'.
        {"a><b", "a>\n"},
        {"><><><", ">\n"},
        {"x>y<z>w", "x>y\n"},
        // A ';' directly before the first '&': one space for it, then cut at the '&'.
        {"x;&y", "x;  \n"},
        {";&;&", ";  \n"},
        // Multi-byte text passes unchanged around the markup.
        {"<p>\xE9\x9A\x90\xE7\xA7\x81&nbsp;\xD8\xB3</p>", "\xE9\x9A\x90\xE7\xA7\x81 \xD8\xB3\n"},
        {std::string("a\0b<i>c", 7), std::string("a\0bc\n", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(policy::reduceHtml(c.html), c.text);
    }
    YinSiZhengCeManager* m = YinSiZhengCeManager::getInstance();
    m->decodeNeiRong("<p>a</p>b");
    EXPECT_EQ(m->getYinSiNeiRong(), "a\nb\n");
    m->setYinSiNeiRong("");
}

TEST(PolicyReplyTest, SplitsKeepEmptyPiecesButNoEmptyTail) {
    using V = std::vector<std::string>;
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQie("a</p></p>b", "</p>"), (V{"a", "", "b"}));
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQie("a</p>", "</p>"), (V{"a"}));
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQie("</p>", "</p>"), (V{""}));
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQie("", "</p>"), (V{""}));
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQie("<br/<br/>", "<br/>"), (V{"<br/"}));
}

// The rules as written, one removal per round with both searches from the start; a '>' directly
// before the first '<' is cut there (the choice the reducer documents). Bounded, to fail
// rather than hang.
std::string literal(std::string s) {
    for (int round = 0; round < 1000; ++round) {
        const size_t p = s.find('<'), q = s.find('>');
        if (p == std::string::npos || q == std::string::npos) break;
        if (q > p)
            s.erase(p, q - p + 1);
        else
            s.erase(p);
    }
    for (int round = 0; round < 1000; ++round) {
        const size_t p = s.find('&'), q = s.find(';');
        if (p == std::string::npos || q == std::string::npos) break;
        if (q > p)
            s.erase(p, q - p + 1);
        else if (q + 1 < p)
            s.erase(p);
        s.insert(p, " ");
    }
    return s;
}

TEST(PolicyReplyTest, EveryShortLineMatchesTheRulesTakenLiterally) {
    const char alphabet[] = {'a', '<', '>', '&', ';'};
    std::string line;
    int mismatches = 0;
    for (size_t length = 0; length <= 7; ++length) {
        std::vector<int> digit(length, 0);
        for (;;) {
            line.assign(length, 'a');
            for (size_t i = 0; i < length; ++i) line[i] = alphabet[digit[i]];
            if (policy::stripLine(line) != literal(line) && ++mismatches <= 5)
                ADD_FAILURE() << "\"" << line << "\": " << policy::stripLine(line) << " vs " << literal(line);
            size_t i = 0;
            while (i < length && ++digit[i] == 5) digit[i++] = 0;
            if (i == length) break;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(PolicyReplyTest, LongLinesEndInLinearTime) {
    // Each of these costs a pass that searches from the start on every round n^2 / 2 steps.
    const size_t n = 200000;
    std::string tags, refs, stray;
    for (size_t i = 0; i < n / 3; ++i) tags += "<b>";
    for (size_t i = 0; i < n / 2; ++i) refs += "&;";
    stray = ">" + std::string(n, '<');
    EXPECT_EQ(policy::reduceHtml(tags), "\n");
    EXPECT_EQ(policy::reduceHtml(refs), std::string(n / 2, ' ') + "\n");
    EXPECT_EQ(policy::reduceHtml(stray), ">\n");
    EXPECT_EQ(policy::reduceHtml(std::string(n, ';') + "&x"), std::string(n, ';') + " \n");
}

TEST(PolicyReplyTest, ReadsOnlyAStringContentInsideData) {
    struct Reply {
        std::string body;
        bool ok;
        std::string html;
    };
    const std::vector<Reply> replies = {
        {R"({"code":0,"data":{"p_content":"<p>x</p>"}})", true, "<p>x</p>"},
        {R"({"data":{"p_content":""}})", true, ""},
        {" {\"data\":{\"p_content\":\"a\\u0000b\"}} \n", true, std::string("a\0b", 3)},
        {"", false, ""},
        {"<html>502</html>", false, ""},
        {R"({"data":{"p_content":"x"}} {})", false, ""},
        {R"({"data":{"p_content":7}})", false, ""},
        {R"({"data":{"P_content":"x"}})", false, ""},
        {R"({"data":"<p>x</p>"})", false, ""},
        {R"({"p_content":"x"})", false, ""},
        {R"(["data"])", false, ""},
        {std::string(100000, '[') + std::string(100000, ']'), false, ""},
    };
    for (const Reply& r : replies) {
        SCOPED_TRACE(r.body.substr(0, 60));
        std::string html = "untouched";
        EXPECT_EQ(policy::readPolicyReply(r.body.data(), r.body.size(), html), r.ok);
        EXPECT_EQ(html, r.ok ? r.html : "untouched");
    }
}

}  // namespace
