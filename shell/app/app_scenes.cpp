/*
 * Fills the scene and panel registries with creation lambdas; no view is built here, only when one
 * of the lambdas is called.
 */
#include "shell/app/app_scenes.h"

#include "shell/app/home_view.h"
#include "shell/app/logo_view.h"
#include "shell/app/map_view.h"
#include "shell/app/trophy_open_view.h"
#include "shell/app/trophy_view.h"
#include "shell/core/panel_registry.h"
#include "shell/core/scene_registry.h"

void registerAppScenes() {
    SceneRegistry& scenes = SceneRegistry::get();
    scenes.add(SCENE_LOGO, [] { return BaseView::createView<LogoView>(); });
    scenes.add(SCENE_HOME, [] { return BaseView::createView<HomeView>(); });
    // The map goes through its own create(), while the other views use BaseView::createView.
    scenes.add(SCENE_MAP, [] { return MapView::create(); });
    scenes.add(SCENE_TROPHY, [] { return BaseView::createView<TrophyView>(); });
    PanelRegistry::get().add(Panel::TrophyOpen, [] { return BaseView::createView<TrophyOpenView>(); });
}
