/*
 * Switches the screen view held by MainLayer and computes scale factors from the window size.
 * changeScene tidies up, records the target in currentScene, then either clears MainLayer and
 * calls loadingCallBack at once or leaves both to a timed sequence on a loading overlay.
 * loadingCallBack takes its target from currentScene, not from an argument, so the field has to be
 * written before it runs. Delayed steps look the layers up again when they fire and hold no
 * pointer to an old view.
 */
#include "shell/screen_manager.h"

#include <algorithm>
#include <new>

#include "engine/action/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "games/care/qxgame_cai_gou_view.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "games/care/qxgame_spa_view.h"
#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "games/cooking_hair/qxgame_zhi_zuo_tou_fa_view.h"
#include "games/dressup/qxgame_hua_zhuang_view.h"
#include "games/dressup/qxgame_zhan_shi_view.h"
#include "games/dressup/qxgame_zhi_zuo_ma_an_view.h"
#include "games/dressup/qxgame_zhuang_ban_view.h"
#include "services/yin_si_zheng_ce_manager.h"
#include "shell/button_layer.h"
#include "shell/data_manager.h"
#include "shell/effect_layer.h"
#include "shell/game_reset.h"
#include "shell/home_view.h"
#include "shell/loading_view.h"
#include "shell/logo_view.h"
#include "shell/main_layer.h"
#include "shell/map_view.h"
#include "shell/sdk_manager.h"
#include "shell/sound_manager.h"
#include "shell/trophy_manager.h"
#include "shell/trophy_view.h"
#include "shell/ui_layer.h"
#include "toolkit/head_manager.h"
#include "toolkit/select_operate_manager.h"

namespace {

constexpr const char* kMusic = "sound/bg.mp3";

void stopTypewriter() {
    if (eng::Scene* scene = eng::Engine::instance().runningScene())
        scene->stopActionByTag(ScreenManager::kTypewriterTag);
}

// The stored UI node is cleared together with the children, so a later getUINode cannot return the
// view that was just removed.
void emptyMainLayer() {
    MainLayer* main = MainLayer::getInstance();
    main->removeAllChildren(true);
    main->setUINode(nullptr);
}

}  // namespace

ScreenManager* ScreenManager::getInstance() {
    // The initialiser runs once, so the reset is registered once. It rewrites the field instead of
    // replacing the object, which keeps pointers from getInstance valid.
    static ScreenManager* instance = [] {
        auto* m = new ScreenManager();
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
        // The order of the tests matters: the trophy manager is asked only when the target is not
        // the trophy screen and the switch does not start from the logo. By this point the banner
        // is hidden and the select operation removed, even if the switch stops here.
        if (scene != SCENE_TROPHY && c != SCENE_LOGO && TrophyManager::getInstance()->getIsNewOpenTrophy()) return;
        if (c == SCENE_HUAZHUANG) {
            if (eng::Node* view = MainLayer::getInstance()->getUINode()) {
                // The action belongs to the old view and is dropped with it. Its 0.2 s delay has
                // to stay below the 0.3 s after which the overlay sequence empties MainLayer, or
                // the face would not be saved.
                view->runAction(eng::Sequence::create(eng::Delay::create(0.2f), eng::Call::create([] {
                    auto* makeup = dynamic_cast<QXGAMEHuaZhuangView*>(MainLayer::getInstance()->getUINode());
                    if (makeup) makeup->onSaveFaceYDQXGAME();
                })));
            }
        }
    }

    currentScene = scene;
    ButtonLayer::getInstance()->setNextVisible(false, true);
    // Has to come before the new overlay is added below, otherwise it would remove that overlay
    // too.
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
        // The overlay has not been given to the autorelease pool yet, so a failed init is cleaned
        // up by hand.
        delete overlay;
        return;
    }
    overlay->autorelease();
    EffectLayer::getInstance()->addChild(overlay, kLoadingZ);
    // The sequence runs on the overlay, so the captured overlay pointer is used only while the
    // overlay is there to run it. The cache purge sits between clearing and rebuilding: the old
    // view has let go of its resources and the new one has not loaded its own.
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

// Does more than the direct path in changeScene, which leaves UiLayer, playing effects and the
// HeadManager hands alone.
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

    // Relies on the first-home flag still being unset; the SCENE_HOME case below sets it, so this
    // test must stay ahead of the switch.
    if (scene == SCENE_HOME && !data->getFirstHome()) {
        sound->playBgSound(kMusic);
    } else if (scene != SCENE_LOGO) {
        sound->stopBgSound();
        sound->playBgSound(kMusic);
    }

    ButtonLayer::getInstance()->changeScene();
    ButtonLayer::getInstance()->setNextColor(eng::Color3B::white());

    if (scene != SCENE_LOGO) sdk->showBanner();

    eng::Node* view = nullptr;
    switch (scene) {
        case SCENE_LOGO: view = BaseView::createView<LogoView>(); break;
        case SCENE_HOME:
            // Runs on the first home visit only, because the flag set at the end keeps later
            // visits out.
            if (!data->getFirstHome()) {
                sdk->onAllInit();
                YinSiZhengCeManager::getInstance()->addYinSiHttp();
                data->setFirstHome(true);
            }
            view = BaseView::createView<HomeView>();
            break;
        case SCENE_MAP: view = MapView::create(); break;
        case SCENE_TROPHY: view = BaseView::createView<TrophyView>(); break;
        case SCENE_JIUZHI:
            sdk->showInterstial();
            view = BaseView::createView<QXGAMEJiuZhiView>();
            break;
        case SCENE_SPA:
            sdk->showInterstial();
            view = BaseView::createView<QXGAMESpaView>();
            break;
        case SCENE_CAIGOU:
            sdk->showInterstial();
            view = BaseView::createView<QXGAMECaiGouView>();
            break;
        case SCENE_WEISHI: view = QXGAMEWeiShiView::create(); break;
        case SCENE_TOUFA:
            sdk->showSplash();
            view = BaseView::createView<QXGAMEZhiZuoTouFaView>();
            break;
        case SCENE_HUAZHUANG:
            sdk->showInterstial();
            view = BaseView::createView<QXGAMEHuaZhuangView>();
            break;
        case SCENE_ZHUANGBAN:
            sdk->showInterstial();
            view = BaseView::createView<QXGAMEZhuangBanView>();
            break;
        case SCENE_MAAN:
            sdk->showInterstial();
            view = BaseView::createView<QXGAMEZhiZuoMaAnView>();
            break;
        case SCENE_ZHANSHI: view = BaseView::createView<QXGAMEZhanShiView>(); break;
        // SCENE_NONE and unknown values leave view null, and addUINode is then called with null.
        default: break;
    }
    MainLayer::getInstance()->addUINode(view);
}

// ---- fitting

float ScreenManager::getScreenBigScale(float w, float h) {
    // For a 1280 by 720 window and a 1024 by 680 picture the ratios are 1.25 and about 1.059. The
    // result is 1.25, so the picture becomes 1280 by 850 and overflows vertically.
    return std::max(getScreenFullScaleX(w), getScreenFullScaleY(h));
}

float ScreenManager::getScreenSmallScale(float w, float h) {
    // With the same numbers the result is about 1.059: the picture is 720 high and about 1084
    // wide, leaving bars at the sides.
    return std::min(getScreenFullScaleX(w), getScreenFullScaleY(h));
}

// The width passed in must not be zero, since it is the divisor.
float ScreenManager::getScreenFullScaleX(float w) { return eng::Engine::instance().windowSize().width / w; }

float ScreenManager::getScreenFullScaleY(float h) { return eng::Engine::instance().windowSize().height / h; }

// A node scaled 0.5 under a parent scaled 2 gives 1. Rotation and skew are not taken into account.
float ScreenManager::getScreenNodeScaleX(const eng::Node* node) {
    float s = 1.f;
    for (const eng::Node* n = node; n; n = n->getParent()) s *= n->getScaleX();
    return s;
}

float ScreenManager::getScreenNodeScaleY(const eng::Node* node) {
    float s = 1.f;
    for (const eng::Node* n = node; n; n = n->getParent()) s *= n->getScaleY();
    return s;
}

// A node without a parent counts as visible, because the loop then has nothing to check.
bool ScreenManager::getScreenNodeVisible(const eng::Node* node) {
    if (!node) return false;
    for (const eng::Node* n = node->getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
