/*
 * Creates skeletal animation views and fits them to the window by a scale rule and an alignment
 * rule. getInstance requests the skeleton and atlas as it makes the manager, so that happens
 * before a view is built through it. Each view is scaled before it is placed, because the top and
 * bottom alignments read its y scale.
 */
#include "toolkit/skeleton_anim_manager.h"

#include "engine/fx/skeleton.h"
#include "engine/scene/engine.h"
#include "shell/core/game_reset.h"
#include "shell/core/screen_fit.h"
#include "toolkit/skeleton_anim_view.h"

namespace {
SkeletonAnimManager* g_manager = nullptr;
}

SkeletonAnimManager* SkeletonAnimManager::getInstance() {
    // This initialiser runs once per process, so the reset hook is registered a single time
    // however many managers follow. The hook deletes the manager, so after a reset it must be
    // fetched again through getInstance.
    static const bool registered = [] {
        registerGameReset([] {
            delete g_manager;
            g_manager = nullptr;
        });
        return true;
    }();
    (void)registered;
    if (!g_manager) {
        g_manager = new SkeletonAnimManager();
        g_manager->addInitFire();
    }
    return g_manager;
}

void SkeletonAnimManager::addInitFire() {
    eng::SkeletonFactory& factory = eng::SkeletonFactory::get();
    factory.loadSkeletonData(kSkeletonFile, "", 1.f);
    factory.loadTextureAtlas(kAtlasFile, "", 1.f);
}

SkeletonAnimView* SkeletonAnimManager::getActionNodeFromSkeleton(const std::string& name, ALIGNTYPE align,
                                                                 SCALETYPE scaleType, int playTimes) {
    SkeletonAnimView* view = BaseView::createView<SkeletonAnimView>();
    if (!view) return nullptr;
    // A name without an armature leaves the view empty, yet it is still scaled, placed and
    // returned.
    view->addSkeletonAnimate(name, playTimes);

    const float w = kDesignWidth, h = kDesignHeight;
    switch (scaleType) {
        case SCALE_COVER: view->setScale(ScreenFit::getScreenBigScale(w, h)); break;
        case SCALE_FIT: view->setScale(ScreenFit::getScreenSmallScale(w, h)); break;
        case SCALE_STRETCH: view->setScale(ScreenFit::getScreenFullScaleX(w), ScreenFit::getScreenFullScaleY(h)); break;
        case SCALE_FULL_WIDTH: view->setScale(ScreenFit::getScreenFullScaleX(w)); break;
        case SCALE_FULL_HEIGHT: view->setScale(ScreenFit::getScreenFullScaleY(h)); break;
        default: break;
    }

    const eng::Size window = eng::Engine::instance().windowSize();
    const float halfHeight = h / 2;
    view->setPosition(0, 0);
    switch (align) {
        case ALIGN_CENTER: view->setPosition(window.width / 2, window.height / 2); break;
        // In a window 768 high with y scale 0.5, y = 768 - 0.5 x 340 = 598; the bottom case gives
        // 170.
        case ALIGN_TOP_CENTER: view->setPosition(window.width / 2, window.height - view->getScaleY() * halfHeight); break;
        case ALIGN_BOTTOM_CENTER: view->setPosition(window.width / 2, view->getScaleY() * halfHeight); break;
        default: break;
    }
    return view;
}
