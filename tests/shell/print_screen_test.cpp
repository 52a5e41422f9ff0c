// The screenshot pop-up as a player meets it on a game scene: the save button of the top buttons
// opens it with the camera flash and a picture of the screen; "photo" and "email" write the
// picture once per capture to the path the Java side names and ask the Java side 0.3 s after
// each tap; "close" leaves by one of two exits. The written PNG is read back and its pixels
// compared with the screen.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/platform/random.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/picture_item.h"
#include "services/more_games_btn_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/print_screen_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/print_screen_manager.h"
#include "shell/core/ui_layer.h"
#include "shell_session.h"
#include "toolkit/effect_manager.h"

namespace {

namespace fs = std::filesystem;

// A game screen painted in one colour over the whole window, recording the events it hears.
class PaintedScreen : public BaseView {
public:
    void paint(eng::Color4B colour) {
        removeAllChildren(true);
        const eng::Size window = eng::Engine::instance().windowSize();
        eng::RefPtr<eng::Image> image(eng::Image::create());
        image->initWithColor(static_cast<int>(window.width), static_cast<int>(window.height), colour);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(eng::Texture::createWithImage(image.get()));
        sprite->setPosition(window.width / 2.f, window.height / 2.f);
        addChild(sprite);
    }
    void callback(const std::string& event) override { events.push_back(event); }
    std::vector<std::string> events;
};

constexpr eng::Color4B kRed{200, 30, 30, 255};
constexpr eng::Color4B kGreen{30, 160, 60, 255};

class PrintScreenTest : public ShellSession {
protected:
    void SetUp() override {
        ShellSession::SetUp();
        ASSERT_NO_FATAL_FAILURE(bootAtLogo());
        // A game scene, its view replaced by the painted screen.
        ScreenManager::getInstance()->changeScene(SCENE_JIUZHI, false);
        MainLayer* main = MainLayer::getInstance();
        main->removeAllChildren(true);
        screen = BaseView::createView<PaintedScreen>();
        screen->paint(kRed);
        main->addUINode(screen);
        host().advance(0.5f);
        picture = dataDir() + "/screenshot.png";
        // The top more-games button's border particles draw from the engine's random source in
        // every frame; the draws these tests script are for the pop-up.
        eng::Node* more = ButtonLayer::getInstance()->getMoreGamesButton()->button();
        for (eng::Node* c : std::vector<eng::Node*>(more->getChildren()))
            if (dynamic_cast<eng::ParticleSystem*>(c)) c->removeFromParent();
    }

    // Folds the top buttons out (unless they are out) and taps the save button.
    void openPopUp() {
        ButtonLayer* b = ButtonLayer::getInstance();
        if (!b->getSaveButton()->isVisible()) {
            host().tap(eng::Host::centreOf(b->getSetOnButton()));
            host().advance(0.45f);
        }
        host().tap(eng::Host::centreOf(b->getSaveButton()));
    }
    static PrintScreenView* popUp() {
        for (eng::Node* n : UiLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<PrintScreenView*>(n)) return p;
        return nullptr;
    }
    void tapButton(const char* name) {
        ASSERT_NE(popUp(), nullptr);
        host().tap(eng::Host::centreOf(popUp()->getUINode()->getChildByName(name)));
    }
    // The Java side's calls of `method` at or after time t.
    static size_t callsSince(const char* method, double t) {
        size_t n = 0;
        for (const eng::JavaCall& c : java().callsTo(method)) n += c.time >= t - 1e-9;
        return n;
    }
    // The written picture, decoded; empty when there is none.
    eng::RefPtr<eng::Image> readPicture() const {
        eng::RefPtr<eng::Image> image(eng::Image::create());
        if (!fs::exists(picture) || !image->initWithImageFile(picture)) return eng::RefPtr<eng::Image>();
        return image;
    }
    static void expectPixel(const eng::Image& image, int x, int yFromBottom, eng::Color4B want, const char* what) {
        const eng::Color4B got = image.pixel(x, image.height() - 1 - yFromBottom);
        EXPECT_EQ(got.r, want.r) << what << " at " << x << "," << yFromBottom;
        EXPECT_EQ(got.g, want.g) << what << " at " << x << "," << yFromBottom;
        EXPECT_EQ(got.b, want.b) << what << " at " << x << "," << yFromBottom;
        EXPECT_EQ(got.a, want.a) << what << " at " << x << "," << yFromBottom;
    }

    PaintedScreen* screen = nullptr;
    std::string picture;
};

TEST_F(PrintScreenTest, OpeningFlashesHidesTheEffectsAndFramesTheCapture) {
    openPopUp();
    PrintScreenView* view = popUp();
    ASSERT_NE(view, nullptr);
    int flashes = 0;
    for (eng::Node* n : EffectLayer::getInstance()->getChildren()) flashes += n->getLocalZOrder() == EffectManager::kOverlayZ;
    EXPECT_EQ(flashes, 1);
    EXPECT_TRUE(EffectLayer::getInstance()->isVisible());
    host().advance(PrintScreenView::kHideEffectsDelay + 1.f / 60.f);
    EXPECT_FALSE(EffectLayer::getInstance()->isVisible());

    // The capture fills the inner frame "core"; the buttons keep their shape (design window:
    // UI scales 1024 / 680 by 680 / 1024, so their horizontal scale is sy / sx).
    eng::Node* ui = view->getUINode();
    eng::Node* core = ui->getChildByName("core");
    eng::RenderTexture* capture = PrintScreenManager::getInstance()->getCapture();
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->getParent(), ui->getChildByName("png"));
    EXPECT_NEAR(capture->getScaleX() * 1024.f, core->getContentSize().width * core->getScaleX(), 1e-3f);
    EXPECT_NEAR(capture->getScaleY() * 680.f, core->getContentSize().height * core->getScaleY(), 1e-3f);
    const float sx = ui->getScaleX(), sy = ui->getScaleY();
    ASSERT_GT(sx, sy);
    for (const char* name : {"close", "email", "photo"}) {
        EXPECT_NEAR(ui->getChildByName(name)->getScaleX(), sy / sx, 1e-5f) << name;
        EXPECT_FLOAT_EQ(ui->getChildByName(name)->getScaleY(), 1.f) << name;
    }
    EXPECT_EQ(view->getChildByName(PrintScreenView::kBackdropName)->getParent(), view);
}

TEST_F(PrintScreenTest, PhotoTwiceWritesOneFileAndAsksTwice) {
    openPopUp();
    java().clearCalls();
    const double t1 = now();
    tapButton("photo");
    host().advance(PrintScreenManager::kRequestDelay - 0.05f);
    EXPECT_EQ(callsSince("savePrintScreen", 0), 0u);  // not before 0.3 s
    EXPECT_TRUE(fs::exists(picture));                  // written in the frame of the tap
    host().advance(0.1f);
    ASSERT_EQ(callsSince("savePrintScreen", 0), 1u);
    EXPECT_NEAR(java().callsTo("savePrintScreen")[0].time - t1, PrintScreenManager::kRequestDelay, 0.05);

    fs::remove(picture);
    tapButton("photo");
    host().advance(0.5f);
    EXPECT_FALSE(fs::exists(picture)) << "the same capture was written again";
    EXPECT_EQ(callsSince("savePrintScreen", 0), 2u);
    EXPECT_EQ(java().callCount(PrintScreenManager::kPathMethod), 1u);
}

TEST_F(PrintScreenTest, PhotoThenEmailWritesOnceAndMailsTheSameFile) {
    openPopUp();
    java().clearCalls();
    tapButton("photo");
    host().advance(0.5f);
    tapButton("email");
    host().advance(0.5f);
    EXPECT_EQ(java().callCount(PrintScreenManager::kPathMethod), 1u);
    EXPECT_EQ(java().callCount("savePrintScreen"), 1u);
    EXPECT_EQ(java().callCount("sendEmailPrintScreen"), 1u);
    EXPECT_TRUE(fs::exists(picture));

    // A new pop-up is a new capture: written again.
    fs::remove(picture);
    tapButton("close");
    host().advance(1.5f);
    openPopUp();
    tapButton("email");
    host().advance(0.5f);
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_EQ(java().callCount(PrintScreenManager::kPathMethod), 2u);
    EXPECT_EQ(java().callCount("sendEmailPrintScreen"), 2u);
}

TEST_F(PrintScreenTest, NoPicturePathWritesNothingAndTheNextRequestTriesAgain) {
    const char* kString = "()Ljava/lang/String;";
    openPopUp();
    java().clearCalls();
    java().define(PrintScreenManager::kPathMethod, kString, "");
    tapButton("photo");
    host().advance(0.5f);
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_EQ(java().callCount("savePrintScreen"), 0u);
    EXPECT_TRUE(host().logged("no picture path"));

    java().define(PrintScreenManager::kPathMethod, kString, picture);
    tapButton("photo");
    host().advance(0.5f);
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_EQ(java().callCount(PrintScreenManager::kPathMethod), 2u);
    EXPECT_EQ(java().callCount("savePrintScreen"), 1u);

    // A path the engine cannot encode is refused like an empty one; a Java side without the
    // method writes nothing but still asks.
    tapButton("close");
    host().advance(1.5f);
    openPopUp();
    java().clearCalls();
    java().define(PrintScreenManager::kPathMethod, kString, dataDir() + "/shot.bmp");
    tapButton("email");
    host().advance(0.5f);
    EXPECT_EQ(java().callCount("sendEmailPrintScreen"), 0u);
    java().undefine(PrintScreenManager::kPathMethod, kString);
    tapButton("email");
    host().advance(0.5f);
    EXPECT_EQ(java().callCount("sendEmailPrintScreen"), 1u);
    EXPECT_FALSE(fs::exists(dataDir() + "/shot.bmp"));
    EXPECT_TRUE(PrintScreenManager::getInstance()->getWritten());
}

TEST_F(PrintScreenTest, TheCaptureHoldsTheScreenOnlyAndNothingOfTheCaptureBefore) {
    // First capture: the red screen with the top buttons folded out over it and the flash.
    openPopUp();
    tapButton("photo");
    host().advance(0.5f);
    eng::RefPtr<eng::Image> first = readPicture();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->width(), 1024);
    ASSERT_EQ(first->height(), 680);
    const eng::Vec2 save = eng::Host::centreOf(ButtonLayer::getInstance()->getSaveButton());
    const eng::Vec2 setOn = eng::Host::centreOf(ButtonLayer::getInstance()->getSetOffButton());
    expectPixel(*first, static_cast<int>(save.x), static_cast<int>(save.y), kRed, "under the save button");
    expectPixel(*first, static_cast<int>(setOn.x), static_cast<int>(setOn.y), kRed, "under the settings button");
    for (int y : {0, 100, 340, 679}) expectPixel(*first, 512, y, kRed, "no flash");
    tapButton("close");
    host().advance(1.5f);

    // The banner loads: MainLayer is lifted and leaves a strip at the bottom that no layer draws.
    java().callNative("ADBannerManager", "onBannerSuccess");
    host().advance(0.1f);
    const int lift = static_cast<int>(MainLayer::getInstance()->getPositionY());
    ASSERT_GT(lift, 10);
    screen->paint(kGreen);
    fs::remove(picture);
    openPopUp();
    tapButton("photo");
    host().advance(0.5f);
    eng::RefPtr<eng::Image> second = readPicture();
    ASSERT_TRUE(second);
    for (int y : {0, lift / 2, lift - 1}) expectPixel(*second, 512, y, eng::Color4B{0, 0, 0, 0}, "strip under the lift");
    expectPixel(*second, 512, lift + 1, kGreen, "the lifted screen");
    expectPixel(*second, 512, 600, kGreen, "the lifted screen");
}

TEST_F(PrintScreenTest, CloseLeavesByEitherExitAndASecondCloseDuringTheTurnDoesNothing) {
    struct Exit {
        int random;
        float seconds;
    };
    for (const Exit& exit : {Exit{1, 1.35f}, Exit{2, 1.f}}) {
        SCOPED_TRACE(exit.random);
        screen->events.clear();
        openPopUp();
        PrintScreenView* view = popUp();
        ASSERT_NE(view, nullptr);
        eng::RefPtr<PrintScreenView> keep(view);
        java().clearCalls();
        eng::Random::get().setSequence({exit.random});
        const double t = now();
        tapButton("close");
        if (exit.random % 2) {
            host().advance(0.1f);
            EXPECT_NE(view->getUINode()->getRotation(), 0.f);
            tapButton("close");  // during the turn: no second exit
        }
        host().advance(static_cast<float>(t + exit.seconds - now()) - 0.05f);
        EXPECT_EQ(view->getParent(), UiLayer::getInstance()) << "gone before the exit ended";
        EXPECT_EQ(view->getChildByName(PrintScreenView::kBackdropName)->getOpacity(), 0);
        host().advance(0.1f);
        EXPECT_EQ(view->getParent(), nullptr);
        EXPECT_EQ(playedSince("daojuchuxian.mp3", t), 1);
        EXPECT_EQ(screen->events, std::vector<std::string>{"game_system_jietu"});
        EXPECT_EQ(java().callCount("showBanner"), 1u);
        EXPECT_TRUE(EffectLayer::getInstance()->isVisible());
        EXPECT_EQ(view->getPrintListener()->isRegistered(), false);
        host().advance(0.5f);
        EXPECT_EQ(screen->events.size(), 1u);
    }
}

}  // namespace
