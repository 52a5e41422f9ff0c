/*
 * Starts the game: sets the graphics context, wires the shell's parts together, opens the window
 * and shows the first view. launch() installs the navigation and fills the registries before it
 * asks for a scene, so that the scene's factory is known by then. The navigation object holds no
 * state; it forwards each request to the scene switcher or the top buttons, so the layers below
 * depend on the Navigation interface alone.
 */
#include "shell/app/game_application.h"

#include "engine/base/log.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/engine.h"
#include "engine/ui/picture_item.h"
#include "games/care/care_scenes.h"
#include "games/cooking_hair/cooking_hair_scenes.h"
#include "games/dressup/dressup_scenes.h"
#include "services/service_panels.h"
#include "services/yin_si_view.h"
#include "shell/app/app_scenes.h"
#include "shell/app/button_layer.h"
#include "shell/app/game_main.h"
#include "shell/app/screen_manager.h"
#include "shell/app/sdk_natives.h"
#include "shell/core/core_settings.h"
#include "shell/core/game_reset.h"
#include "shell/core/main_layer.h"
#include "shell/core/navigation.h"
#include "shell/core/reward_video_manager.h"
#include "toolkit/par_manager.h"

namespace {

// The navigation the layers below the application use: the scene switcher and the top buttons
// of the running game (both looked up at each call: a game reset replaces the top buttons).
class ApplicationNavigation : public Navigation {
public:
    CURRENTSCENE getCurrentScene() const override { return ScreenManager::getInstance()->currentScene; }
    void changeScene(CURRENTSCENE scene, bool loading) override {
        ScreenManager::getInstance()->changeScene(scene, loading);
    }
    void setNextVisible(bool visible, bool sparkle) override {
        ButtonLayer::getInstance()->setNextVisible(visible, sparkle);
    }
    bool getNextVisible() const override {
        const eng::Node* next = ButtonLayer::getInstance()->getNextButton();
        return next && next->isVisible();
    }
    void setTopButtonsVisible(bool visible) override { ButtonLayer::getInstance()->setVisible(visible); }
    bool getCanBeShowFull() override { return ButtonLayer::getInstance()->getCanBeShowFull(); }
    void setCanBeShowFull(bool allowed) override { ButtonLayer::getInstance()->setCanBeShowFull(allowed); }
    void setBannerClose() override { ButtonLayer::getInstance()->setBannerClose(); }
    // The item's position counts from its menu, so it is turned into world coordinates through the
    // parent. The result follows the fold: the item rests two steps from the settings button when
    // out, one step when in.
    eng::Vec2 getCardTarget() const override {
        eng::Node* item = ButtonLayer::getInstance()->getAchievementItem();
        if (!item) return {0, 0};
        return item->getParent() ? item->getParent()->toWorld(item->getPosition()) : item->getPosition();
    }
    // A null sender is enough here, as onSave() does not read it.
    void onSave() override { ButtonLayer::getInstance()->onSave(nullptr); }
};

// Has static storage because install() is given its bare address.
ApplicationNavigation g_navigation;

}  // namespace

// Runs before launch(), so the reset comes ahead of everything launch() registers.
GameApplication::GameApplication() { resetGameSingletons(); }

void GameApplication::initContextAttributes() {
    eng::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.multisampling = false;
    setContextAttributes(attributes);
}

bool GameApplication::launch() {
    registerJavaNatives();
    Navigation::install(&g_navigation);
    registerCoreSettings();
    // An ad-locked item that unlocks plays the appear sparkle with its sound.
    RewardVideoManager::getInstance()->setUnlockEffect(
        [](eng::Node* item) { ParManager::getInstance()->addChuXianParticle(item); });
    registerAppScenes();
    registerCareScenes();
    registerCookingHairScenes();
    registerDressupScenes();
    registerServicePanels();
    eng::Engine& engine = eng::Engine::instance();
    if (!engine.view().exists) engine.createView("My Game");
    engine.setFrameStatsShown(false);
    engine.setFrameInterval(1.f / 60.f);

    GameMain().onRun();

    // The default false sends a first start, with nothing stored, to the consent view; launch()
    // requests no scene change on that path.
    if (eng::KeyValueStore::get().getBool("yinsi_agree", false)) {
        ScreenManager::getInstance()->changeScene(SCENE_LOGO, false);
    } else {
        MainLayer::getInstance()->addUINode(BaseView::createView<YinSiView>());
    }
    return true;
}

void GameApplication::enterBackground() { eng::Engine::instance().stopLoop(); }

void GameApplication::enterForeground() { eng::Engine::instance().startLoop(); }

std::unique_ptr<eng::Application> createGameApplication() {
    eng::logWrite(eng::LogLevel::Debug, "main", "creating the application");
    // Ownership passes to the caller. Constructing the object already resets the game's
    // singletons, so a call made while a game runs affects that game.
    return std::make_unique<GameApplication>();
}
