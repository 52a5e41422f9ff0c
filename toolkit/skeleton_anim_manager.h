// SkeletonAnimManager: makes skeletal animation views, placed and scaled like the screens'
// layouts (the 1024 x 680 design).
//
// getInstance(): the first call creates the singleton and runs addInitFire() once: the skeletal
// factory loads the skeleton data "oqvy_4/shui/shui_anim_ske.json" and the texture atlas
// "oqvy_4/shui/shui_anim_tex.json" (no name, scale 1), which stay loaded for later builds.
//
// getActionNodeFromSkeleton(name, align, scaleType, playTimes): a new SkeletonAnimView (the usual
// view creation) with addSkeletonAnimate(name, playTimes), then
//   scale: 2 the cover factor ScreenFit::getScreenBigScale(1024, 680); 3 the fit factor
//     getScreenSmallScale(1024, 680); 4 x by getScreenFullScaleX(1024), y by
//     getScreenFullScaleY(680); 5 both by getScreenFullScaleX(1024); 6 both by
//     getScreenFullScaleY(680); other values: unscaled;
//   position, with W x H the window and sy the view's y scale: (0, 0), then for align 2 the
//     window's centre; 6 (W / 2, H - sy x 340) (a design-high animation centred on its origin
//     touches the top edge); 10 (W / 2, sy x 340) (it touches the bottom edge); other values keep
//     (0, 0).
// The view is answered added nowhere; null only when it cannot be made.
//
// Life: a singleton without fields, never destroyed. The factory belongs to the engine, so a game
// reset (shell/core/game_reset.h, a new run in the same process) makes the next getInstance()
// preload again.
#pragma once

#include <string>

#include "shell/core/reader_manager.h"

class SkeletonAnimView;

class SkeletonAnimManager {
public:
    static constexpr const char* kSkeletonFile = "oqvy_4/shui/shui_anim_ske.json";
    static constexpr const char* kAtlasFile = "oqvy_4/shui/shui_anim_tex.json";
    static constexpr float kDesignWidth = 1024.f;
    static constexpr float kDesignHeight = 680.f;

    static SkeletonAnimManager* getInstance();

    void addInitFire();
    SkeletonAnimView* getActionNodeFromSkeleton(const std::string& name, ALIGNTYPE align, SCALETYPE scaleType,
                                                int playTimes);

private:
    SkeletonAnimManager() = default;
};
