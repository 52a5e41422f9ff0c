/*
 * Gives the scene registry one view-building function per dress-up scene, plus a leaving step for
 * the makeup scene.
 */
#include "games/dressup/dressup_scenes.h"

#include "games/dressup/qxgame_hua_zhuang_view.h"
#include "games/dressup/qxgame_zhan_shi_view.h"
#include "games/dressup/qxgame_zhi_zuo_ma_an_view.h"
#include "games/dressup/qxgame_zhuang_ban_view.h"
#include "shell/core/scene_registry.h"

namespace {

// The cast makes this do nothing for null or for another kind of view, so no snapshot is taken
// from the wrong screen.
void saveMakeupFace(eng::Node* view) {
    if (auto* makeup = dynamic_cast<QXGAMEHuaZhuangView*>(view)) makeup->onSaveFaceYDQXGAME();
}

}  // namespace

void registerDressupScenes() {
    SceneRegistry& scenes = SceneRegistry::get();
    scenes.add(
        SCENE_HUAZHUANG, [] { return BaseView::createView<QXGAMEHuaZhuangView>(); }, SceneAd::Interstitial,
        saveMakeupFace);
    scenes.add(
        SCENE_ZHUANGBAN, [] { return BaseView::createView<QXGAMEZhuangBanView>(); }, SceneAd::Interstitial);
    scenes.add(
        SCENE_MAAN, [] { return BaseView::createView<QXGAMEZhiZuoMaAnView>(); }, SceneAd::Interstitial);
    // No ad argument is passed, so the default of add applies.
    scenes.add(SCENE_ZHANSHI, [] { return BaseView::createView<QXGAMEZhanShiView>(); });
}
