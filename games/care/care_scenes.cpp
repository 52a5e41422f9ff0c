/*
 * Registers a factory for each care scene under its scene id; the lambdas build a view when they
 * are called, so registering creates none by itself.
 */
#include "games/care/care_scenes.h"

#include "games/care/qxgame_cai_gou_view.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "games/care/qxgame_spa_view.h"
#include "shell/core/scene_registry.h"

void registerCareScenes() {
    SceneRegistry& scenes = SceneRegistry::get();
    scenes.add(SCENE_JIUZHI, [] { return BaseView::createView<QXGAMEJiuZhiView>(); }, SceneAd::Interstitial);
    scenes.add(SCENE_SPA, [] { return BaseView::createView<QXGAMESpaView>(); }, SceneAd::Interstitial);
    scenes.add(SCENE_CAIGOU, [] { return BaseView::createView<QXGAMECaiGouView>(); }, SceneAd::Interstitial);
}
