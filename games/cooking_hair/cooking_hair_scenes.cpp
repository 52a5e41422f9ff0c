/*
 * Hands the scene registry one factory lambda per scene; no view is created here, and only the
 * hair scene names an ad kind.
 */
#include "games/cooking_hair/cooking_hair_scenes.h"

#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "games/cooking_hair/qxgame_zhi_zuo_tou_fa_view.h"
#include "shell/core/scene_registry.h"

void registerCookingHairScenes() {
    SceneRegistry& scenes = SceneRegistry::get();
    scenes.add(SCENE_WEISHI, [] { return QXGAMEWeiShiView::create(); });
    scenes.add(
        SCENE_TOUFA, [] { return BaseView::createView<QXGAMEZhiZuoTouFaView>(); }, SceneAd::Splash);
}
