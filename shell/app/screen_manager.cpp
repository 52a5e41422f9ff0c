/*
 * Switches the game from one screen view to another and builds the new one. changeScene settles
 * whether the switch may happen, records the target in currentScene and clears the old screen,
 * either at once or in timed steps under the overlay. Both ways end in loadingCallBack, which
 * takes no argument and reads the target back from currentScene, so the target must be recorded
 * first. The old view has to be gone before the new one is handed to MainLayer.
 */
#include "shell/app/screen_manager.h"

#include <new>

#include "engine/action/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "services/yin_si_zheng_ce_manager.h"
#include "shell/app/button_layer.h"
#include "shell/app/loading_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/game_reset.h"
#include "shell/core/main_layer.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/trophy_manager.h"
#include "shell/core/ui_layer.h"
#include "toolkit/head_manager.h"
#include "toolkit/select_operate_manager.h"

namespace {

constexpr const char* kMusic = "sound/bg.mp3";

// The action lives on the running scene and not on a layer, so emptying the layers would leave it
// going.
void stopTypewriter() {
    if (eng::Scene* scene = eng::Engine::instance().runningScene())
        scene->stopActionByTag(ScreenManager::kTypewriterTag);
}

void emptyMainLayer() {
    MainLayer* main = MainLayer::getInstance();
    main->removeAllChildren(true);
    // MainLayer keeps the UI node separately from its children; without this, getUINode would
    // still give the removed view to later callers.
    main->setUINode(nullptr);
}

}  // namespace

ScreenManager* ScreenManager::getInstance() {
    static ScreenManager* instance = [] {
        auto* m = new ScreenManager();
        // Registered inside the static's initialiser, so the reset is added once, however often
        // getInstance is called.
        registerGameReset([m] { m->currentScene = SCENE_NONE; });
        return m;
    }();
    return instance;
}

void ScreenManager::changeScene(CURRENTSCENE scene, bool loading) {
    SDKManager::getInstance()->hideBanner();
    SelectOperateManager::getInstance()->removeSelectOperate();

    const CURRENTSCENE c = currentScene;
    if (c != SCENE_HOME) {
        // The trophy test is skipped for SCENE_TROPHY, so the switch that TrophyOpenView makes
        // itself is not held up by it. The order of the conditions also means TrophyManager is not
        // asked at all in the exempt cases.
        if (scene != SCENE_TROPHY && c != SCENE_LOGO && TrophyManager::getInstance()->getIsNewOpenTrophy()) return;
        const SceneEntry* leaving = SceneRegistry::get().find(c);
        if (leaving && leaving->leaving) {
            if (eng::Node* view = MainLayer::getInstance()->getUINode()) {
                // The hook runs at 0.2 s and the overlay path clears MainLayer at 0.3 s, so it
                // still finds the old view. Raising this delay to 0.3 s or shortening the clear
                // step would break that.
                view->runAction(eng::Sequence::create(
                    eng::Delay::create(0.2f), eng::Call::create([hook = leaving->leaving] {
                        hook(MainLayer::getInstance()->getUINode());
                    })));
            }
        }
    }

    currentScene = scene;
    ButtonLayer::getInstance()->setNextVisible(false, true);
    // Must come before the new overlay is added, or it would be removed together with the old
    // effects.
    EffectLayer::getInstance()->removeAllChildren(true);

    if (!loading) {
        stopTypewriter();
        emptyMainLayer();
        loadingCallBack();
        return;
    }

    LoadingView* overlay = new (std::nothrow) LoadingView();
    if (!overlay) return;
    if (!overlay->init()) {
        delete overlay;
        return;
    }
    overlay->autorelease();
    EffectLayer::getInstance()->addChild(overlay, kLoadingZ);
    // The sequence belongs to the overlay, so the raw overlay pointer in the last step lives as
    // long as the action does. The purge sits between clearing and building: by then the old view
    // has let go of its resources, and those of the new view are not loaded yet.
    overlay->runAction(eng::Sequence::create({
        eng::Delay::create(0.3f),
        eng::Call::create([this] { clearForLoading(); }),
        eng::Delay::create(0.5f),
        eng::Call::create([] { eng::Engine::instance().purgeCachedData(); }),
        eng::Delay::create(0.5f),
        eng::Call::create([this] { loadingCallBack(); }),
        eng::Delay::create(0.2f),
        eng::Call::create([overlay] { overlay->onClear(); }),
    }));
}

// Clears more than the path without overlay, which leaves UiLayer, playing effects and the guide
// hands alone.
void ScreenManager::clearForLoading() {
    stopTypewriter();
    emptyMainLayer();
    UiLayer::getInstance()->removeAllChildren(true);
    SoundManager::getInstance()->stopAllEffect();
    HeadManager::getInstance()->removeClickHead();
    HeadManager::getInstance()->removeMoveHead();
}

void ScreenManager::loadingCallBack() {
    const CURRENTSCENE scene = currentScene;
    SoundManager* sound = SoundManager::getInstance();
    DataManager* data = DataManager::getInstance();
    SDKManager* sdk = SDKManager::getInstance();

    if (scene == SCENE_HOME && !data->getFirstHome()) {
        sound->playBgSound(kMusic);
    } else if (scene != SCENE_LOGO) {
        sound->stopBgSound();
        sound->playBgSound(kMusic);
    }

    ButtonLayer::getInstance()->changeScene();
    ButtonLayer::getInstance()->setNextColor(eng::Color3B::white());

    if (scene != SCENE_LOGO) sdk->showBanner();

    // The flag is set here, after the music choice above has read it. Setting it earlier would
    // make the first title visit take the stop-and-restart branch.
    if (scene == SCENE_HOME && !data->getFirstHome()) {
        sdk->onAllInit();
        YinSiZhengCeManager::getInstance()->addYinSiHttp();
        data->setFirstHome(true);
    }
    const SceneEntry* entry = SceneRegistry::get().find(scene);
    if (!entry) return;
    if (entry->ad == SceneAd::Interstitial) sdk->showInterstial();
    if (entry->ad == SceneAd::Splash) sdk->showSplash();
    // An entry without a create function passes null on to addUINode.
    eng::Node* view = entry->create ? entry->create() : nullptr;
    MainLayer::getInstance()->addUINode(view);
}
