/*
 * Sets up the whole node tree in one straight pass: the settings are read before the layers are
 * asked for, and the layers are added before the banner sprites. No child gets a z order of its
 * own, so the order of the addChild calls decides what covers what. The banner height is read
 * once, and both sprites take their geometry from that single value.
 */
#include "shell/app/game_main.h"

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "shell/app/button_layer.h"
#include "shell/core/effect_layer.h"
#include "shell/core/local_manager.h"
#include "shell/core/main_layer.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/ui_layer.h"

void GameMain::onRun() {
    eng::Random::get().seed(static_cast<uint64_t>(eng::Clock::get().seconds()));

    eng::Files& files = eng::Files::get();
    files.addSearchPath("common");
    files.addSearchPath("sound");
    files.addSearchPath("particle");

    eng::Engine& engine = eng::Engine::instance();
    eng::Scene* scene = eng::Scene::create();
    engine.runFirstScene(scene);

    LocalManager::getInstance()->readLocal();

    scene->addChild(MainLayer::getInstance());
    scene->addChild(ButtonLayer::getInstance());
    scene->addChild(EffectLayer::getInstance());
    scene->addChild(UiLayer::getInstance());

    const float width = engine.windowSize().width;
    const float bannerHeight = static_cast<float>(SDKManager::getInstance()->getBannerHeight());

    eng::Sprite* backdrop = eng::Sprite::create("hei.png");
    backdrop->setAnchorPoint({0.5f, 0.f});
    backdrop->setPosition(width / 2, 0.f);
    backdrop->setName("banner_bg");
    // The factor 0.1 makes a picture 10 units on a side fill the strip exactly: with a width of
    // 1136 the x scale is 113.6, and 10 x 113.6 = 1136.
    backdrop->setScale(width * 0.1f, bannerHeight * 0.1f);
    scene->addChild(backdrop);
    backdrop->setVisible(false);

    eng::Sprite* ads = eng::Sprite::create("ads.png");
    ads->setAnchorPoint({0.5f, 1.f});
    ads->setPosition(width / 2, bannerHeight);
    scene->addChild(ads);
    ads->setName("__ads");
    ads->setVisible(false);
}
