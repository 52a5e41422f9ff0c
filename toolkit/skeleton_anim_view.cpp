/*
 * Builds an armature display by name, starts it and hangs it under the view, where getDisplay
 * later finds it by its type.
 */
#include "toolkit/skeleton_anim_view.h"

#include "engine/base/log.h"
#include "engine/fx/skeleton.h"

void SkeletonAnimView::addSkeletonAnimate(const std::string& name, int playTimes) {
    eng::SkeletonNode* display = eng::SkeletonFactory::get().buildArmatureDisplay(name + "_armature", "", "", "");
    if (!display) {
        eng::log("SkeletonAnimView: no armature %s_armature: nothing shown", name.c_str());
        return;
    }
    display->play(name + "_animation", playTimes);
    display->setPosition(0, 0);
    // No earlier display is removed, so a second call adds another one; getDisplay returns the
    // first in child order.
    addChild(display);
}

eng::SkeletonNode* SkeletonAnimView::getDisplay() const {
    for (eng::Node* child : getChildren())
        if (auto* display = dynamic_cast<eng::SkeletonNode*>(child)) return display;
    return nullptr;
}
