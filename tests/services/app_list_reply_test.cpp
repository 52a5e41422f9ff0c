// The list-reply reader on bodies of every shape the server (or something in its place) could
// send: only elements with all six members of the right types become records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/app_list_reply.h"

namespace {

using Outcome = AppListReply::Outcome;

// RecordsCarryTheSixMembersAndNoPicture checks these values one by one, so a change here has to be
// repeated there.
const char* kGood =
    R"({"app_id":7,"app_name":"Pony","app_link":"market://details?id=org.pony","app_image":"https://x/p.png",)"
    R"("ac_image1":"a","ac_image2":"b"})";

// `apps` is pasted in as raw JSON, brackets included: body("[]") gives
// {"code":0,"data":{"apps":[]}}. That lets a case pass broken elements.
std::string body(const std::string& apps) { return R"({"code":0,"data":{"apps":)" + apps + "}}"; }

// With the outcome Apps, `apps` and `skipped` add up to the number of elements in the array; with
// the other outcomes both are 0.
struct Case {
    const char* what;
    std::string body;
    Outcome outcome;
    size_t apps;
    int skipped;
};

TEST(AppListReplyTest, OnlyWellTypedElementsBecomeRecords) {
    const std::string good = kGood;
    // Each of these seven elements has a single defect, so it can be skipped for that member
    // alone.
    const std::string noId = R"({"app_name":"A","app_link":"l","app_image":"i","ac_image1":"","ac_image2":""})";
    const std::string idText = R"({"app_id":"7","app_name":"A","app_link":"l","app_image":"i","ac_image1":"","ac_image2":""})";
    const std::string idFloat = R"({"app_id":7.5,"app_name":"A","app_link":"l","app_image":"i","ac_image1":"","ac_image2":""})";
    // A valid JSON integer, but above 2147483647, the largest 32-bit value; it has to be skipped,
    // not wrapped to another id.
    const std::string idHuge = R"({"app_id":9999999999,"app_name":"A","app_link":"l","app_image":"i","ac_image1":"","ac_image2":""})";
    const std::string nameNumber = R"({"app_id":1,"app_name":5,"app_link":"l","app_image":"i","ac_image1":"","ac_image2":""})";
    const std::string imageNull = R"({"app_id":1,"app_name":"A","app_link":"l","app_image":null,"ac_image1":"","ac_image2":""})";
    const std::string noImage2 = R"({"app_id":1,"app_name":"A","app_link":"l","app_image":"i","ac_image1":""})";
    // An array whose elements are all unusable still answers Apps with no records, while an empty
    // array answers NoApps. The truncated body stops after 40 bytes, inside the name of the first
    // element's second member. The deeply nested one is valid JSON, so it must come out as NoApps;
    // a reader that recursed once per level could exhaust the stack on its 200000 levels.
    const std::vector<Case> cases = {
        {"one good app", body("[" + good + "]"), Outcome::Apps, 1, 0},
        {"blanks around the value", "\n  " + body("[" + good + "]") + " \r\n", Outcome::Apps, 1, 0},
        {"empty body", "", Outcome::NotJson, 0, 0},
        {"not JSON", "<html>502 Bad Gateway</html>", Outcome::NotJson, 0, 0},
        {"truncated", body("[" + good + "]").substr(0, 40), Outcome::NotJson, 0, 0},
        {"two values", body("[]") + "{}", Outcome::NotJson, 0, 0},
        {"deep nesting", std::string(200000, '[') + std::string(200000, ']'), Outcome::NoApps, 0, 0},
        {"an array", "[1,2]", Outcome::NoApps, 0, 0},
        {"no data", R"({"apps":[]})", Outcome::NoApps, 0, 0},
        {"data a string", R"({"data":"apps"})", Outcome::NoApps, 0, 0},
        {"apps an object", R"({"data":{"apps":{"0":{}}}})", Outcome::NoApps, 0, 0},
        {"apps empty", body("[]"), Outcome::NoApps, 0, 0},
        {"elements of other types", body(R"([1,"x",null,true,[],{}])"), Outcome::Apps, 0, 6},
        {"members missing or mistyped", body("[" + noId + "," + idText + "," + idFloat + "," + idHuge + "," + nameNumber +
                                             "," + imageNull + "," + noImage2 + "]"),
         Outcome::Apps, 0, 7},
        {"good among bad", body("[1," + good + "," + nameNumber + "," + good + "]"), Outcome::Apps, 2, 2},
    };
    for (const Case& c : cases) {
        // Names the case in a failure; the EXPECT checks below let the remaining cases run after
        // one.
        SCOPED_TRACE(c.what);
        const AppListReply r = readAppListReply(c.body.data(), c.body.size());
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.apps.size(), c.apps);
        EXPECT_EQ(r.skipped, c.skipped);
    }
}

TEST(AppListReplyTest, RecordsCarryTheSixMembersAndNoPicture) {
    const std::string b = body(std::string("[") + kGood + "]");
    const AppListReply r = readAppListReply(b.data(), b.size());
    // Has to be an ASSERT: apps[0] below would read outside an empty vector.
    ASSERT_EQ(r.apps.size(), 1u);
    const APP_TYPE& app = r.apps[0];
    EXPECT_EQ(app.app_id, 7);
    EXPECT_EQ(app.app_name, "Pony");
    EXPECT_EQ(app.app_link, "market://details?id=org.pony");
    EXPECT_EQ(app.app_image, "https://x/p.png");
    EXPECT_EQ(app.ac_image1, "a");
    EXPECT_EQ(app.ac_image2, "b");
    // The reader takes over the picture's address only and leaves the picture itself unset.
    EXPECT_FALSE(app.image);
}

TEST(AppListReplyTest, ReadsExactlyTheGivenBytes) {
    // The body is not terminated: the reader must stop at its length.
    const std::string b = body(std::string("[") + kGood + "]");
    // A std::string keeps a NUL behind its text, a vector<char> does not, so reading past the
    // length here leaves the buffer, which AddressSanitizer can report.
    std::vector<char> bytes(b.begin(), b.end());
    AppListReply r = readAppListReply(bytes.data(), bytes.size());
    EXPECT_EQ(r.apps.size(), 1u);
    // The brace is still in memory just behind the given length. A reader that ran on would find
    // it and answer Apps.
    r = readAppListReply(bytes.data(), bytes.size() - 1);  // the last '}' cut off
    EXPECT_EQ(r.outcome, Outcome::NotJson);
    // An escaped NUL inside a string is kept.
    const std::string nul = body(R"([{"app_id":1,"app_name":"a\u0000b","app_link":"l","app_image":"i","ac_image1":"","ac_image2":""}])");
    r = readAppListReply(nul.data(), nul.size());
    ASSERT_EQ(r.apps.size(), 1u);
    // The explicit length 3 is needed: built from the literal alone, the expected string would end
    // at the NUL and be just "a".
    EXPECT_EQ(r.apps[0].app_name, std::string("a\0b", 3));
}

}  // namespace
