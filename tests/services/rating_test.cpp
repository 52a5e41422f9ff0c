// The title's rate and customer-service buttons as a player meets them, and the rating prompt
// as a caller would open it: the rate button's picture by language and its Java action, taps
// that miss the buttons passing on, the customer-service panel taking every touch until its
// close, and the prompt's every-third-call rule with its confirmation kept across runs.
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "services/ke_fu_btn_view.h"
#include "services/ke_fu_view.h"
#include "services/ping_fen_manager.h"
#include "services/ping_fen_view.h"
#include "services/rate_us_view.h"
#include "shell/core/ui_layer.h"
#include "tests/support/game_session.h"

namespace {

class RatingTest : public GameSession<> {
  protected:
    // A returning player on the title screen, the device answering `language`.
    void title(const std::string& language = "2") {
        answers().language = language;
        bootReturning();
        reachTitle();
    }
    template <class W>
    static W* widget() {
        for (eng::Node* child : showing<HomeView>()->getChildren())
            if (auto* w = dynamic_cast<W*>(child)) return w;
        return nullptr;
    }
    static eng::Node* rateButton() { return widget<RateUsView>()->getUINode()->getChildByName("common"); }
    static eng::Node* serviceButton() { return widget<KeFuBtnView>()->getUINode()->getChildByName("kefu"); }
    template <class P>
    static P* popup() {
        for (eng::Node* child : UiLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<P*>(child)) return p;
        return nullptr;
    }
    static int popups() {
        int n = 0;
        for (eng::Node* child : UiLayer::getInstance()->getChildren())
            n += dynamic_cast<KeFuView*>(child) != nullptr || dynamic_cast<PingFenView*>(child) != nullptr;
        return n;
    }
    static std::string pictureOf(eng::Node* node) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->filePath() : "";
    }
    static eng::Node* promptButton(const char* name) {
        return popup<PingFenView>()->getUINode()->getChildByName("bg")->getChildByName(name);
    }
};

// The device's language (first start) and the rate button's picture.
struct LanguagePicture {
    const char* language;
    const char* picture;
};
class RateButtonPictureTest : public RatingTest, public ::testing::WithParamInterface<LanguagePicture> {};

TEST_P(RateButtonPictureTest, FollowsOnlyLanguagesOneAndTwo) {
    title(GetParam().language);
    EXPECT_NE(pictureOf(rateButton()).find(GetParam().picture), std::string::npos) << pictureOf(rateButton());
}
INSTANTIATE_TEST_SUITE_P(Languages, RateButtonPictureTest,
                         ::testing::Values(LanguagePicture{"1", "rateus/pingjia_zhongwen.png"},
                                           LanguagePicture{"2", "rateus/pingjia_yingwen.png"},
                                           LanguagePicture{"5", "rateus/rateus_btn.png"}));

TEST_F(RatingTest, RateButtonAsksTheJavaSideWithoutASoundAndMissesPassOn) {
    title();
    const double before = now();
    const eng::Vec2 button = centreOf(rateButton());
    tap(button + eng::Vec2(0, rateButton()->getBoundingBox().size.height));  // beside it
    frames(2);
    EXPECT_EQ(javaCalls("onCommon"), 0);
    tap(button);
    frames(2);
    EXPECT_EQ(javaCalls("onCommon"), 1);
    EXPECT_EQ(playedSince("doudou.mp3", before), 0);
    EXPECT_EQ(rateButton()->getNumberOfRunningActions(), 0u);  // no pulse unless asked for
}

TEST_F(RatingTest, CustomerServicePanelTakesEveryTouchUntilItsClose) {
    title();
    const double before = now();
    tap(serviceButton());
    frames(2);
    ASSERT_NE(popup<KeFuView>(), nullptr);
    EXPECT_EQ(playedSince("doudou.mp3", before), 1);
    seconds(0.6);          // the scale pop has grown
    tap(serviceButton());  // under the panel: the panel takes it
    tap(rateButton());
    frames(2);
    EXPECT_EQ(popups(), 1);
    EXPECT_EQ(javaCalls("onCommon"), 0);
    eng::Node* close = popup<KeFuView>()->getUINode()->getChildByName("close");
    tap(close);
    tap(close);  // a second tap during the scale-out
    frames(2);
    EXPECT_EQ(playedSince("doudou.mp3", before), 2);
    seconds(0.6);
    EXPECT_EQ(popup<KeFuView>(), nullptr);
    tap(rateButton());  // the title takes touches again
    frames(2);
    EXPECT_EQ(javaCalls("onCommon"), 1);
}

TEST_F(RatingTest, PromptOpensOnEveryThirdCallUntilConfirmedEvenInLaterRuns) {
    title("1");
    PingFenManager* manager = PingFenManager::getInstance();
    EXPECT_FALSE(manager->check_add_pingfen());
    EXPECT_FALSE(manager->check_add_pingfen());
    ASSERT_TRUE(manager->check_add_pingfen());
    frames(1);
    ASSERT_NE(popup<PingFenView>(), nullptr);
    EXPECT_NE(pictureOf(promptButton("queren")).find("w_zhongwen_3"), std::string::npos);
    EXPECT_EQ(worldOf(popup<PingFenView>()->getUINode()), eng::Vec2(512, 340));
    tap(promptButton("quxiao"));
    seconds(0.7);
    EXPECT_EQ(popup<PingFenView>(), nullptr);
    EXPECT_EQ(javaCalls("onCommon"), 0);

    EXPECT_FALSE(manager->check_add_pingfen());
    EXPECT_FALSE(manager->check_add_pingfen());
    ASSERT_TRUE(manager->check_add_pingfen());
    frames(1);
    tap(promptButton("queren"));
    seconds(0.7);
    EXPECT_EQ(javaCalls("onCommon"), 1);
    EXPECT_EQ(popup<PingFenView>(), nullptr);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(manager->check_add_pingfen());

    ASSERT_TRUE(host().restart());  // a later run: the count starts again, the confirmation holds
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(manager->check_add_pingfen());
    EXPECT_TRUE(eng::KeyValueStore::get().getBool("has_pingfen", false));
}

TEST_F(RatingTest, PromptTakesEnglishPicturesOutsideLanguageOneAndClosesFromItsCorner) {
    title("2");
    PingFenManager* manager = PingFenManager::getInstance();
    manager->check_add_pingfen();
    manager->check_add_pingfen();
    ASSERT_TRUE(manager->check_add_pingfen());
    frames(1);
    const char* names[] = {"biaoti", "neirong", "queren", "quxiao"};
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(pictureOf(promptButton(names[i])).find("w_yingwen_" + std::to_string(i + 1)),
                  std::string::npos)
            << names[i];
    tap(rateButton());  // below the prompt: it takes every touch
    frames(2);
    EXPECT_EQ(javaCalls("onCommon"), 0);
    tap(promptButton("close"));
    seconds(0.7);
    EXPECT_EQ(popup<PingFenView>(), nullptr);
    EXPECT_FALSE(eng::KeyValueStore::get().getBool("has_pingfen", false));
}

}  // namespace
