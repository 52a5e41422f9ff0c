// SkeletonAnimView: a view that shows one skeletal animation (a BaseView with no state and no
// touch handling of its own); its armature display is its child. Made by
// SkeletonAnimManager::getActionNodeFromSkeleton.
//
// addSkeletonAnimate(name, playTimes): asks the skeletal factory for the display of the armature
// name + "_armature" (no data, skin or atlas name: the factory searches what it has loaded),
// starts its animation name + "_animation" with playTimes as the play count (0: forever), puts it
// at (0, 0) and adds it. When the factory has no such armature, that is logged and nothing is
// added (the view stays empty).
//
// The engine's skeletal stand-in plays the animations' timing and events but draws nothing.
#pragma once

#include <string>

#include "shell/core/base_view.h"

namespace eng {
class SkeletonNode;
}

class SkeletonAnimView : public BaseView {
public:
    void addSkeletonAnimate(const std::string& name, int playTimes);
    // The display added by addSkeletonAnimate, or null.
    eng::SkeletonNode* getDisplay() const;
};
