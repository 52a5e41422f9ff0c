// GuideArrow: a bobbing tap-hint arrow over a node, on EffectLayer.
//
// initWithRotation(angle, target) plays "dianji.mp3" and answers a new arrow (autoreleased and
// added to EffectLayer at the default z, named "GuideArrow"): a sprite of "head_guide.png" with
// anchor (0.5, 0) at the arrow's origin, bobbing forever (move by (0, 20) in 0.5 s, by (0, -20)
// in 0.5 s); the arrow is rotated by `angle` degrees, scaled by the fit factor of the 1024 x 680
// design, stands on the target's screen point (carried into the layer's space) and fades in from
// opacity 0 over 0.3 s. A null target: logged, null. Like the guide hands, the arrow stays until
// it is removed or the scene switcher empties EffectLayer.
// FadeToRemove() fades it to 0 in 0.3 s, then removes it from its parent.
#pragma once

#include "engine/scene/node.h"

class GuideArrow : public eng::Node {
public:
    static constexpr const char* kName = "GuideArrow";
    static constexpr const char* kPicture = "head_guide.png";
    static constexpr const char* kSound = "dianji.mp3";

    static GuideArrow* initWithRotation(float angle, eng::Node* target);
    void FadeToRemove();

    GuideArrow() { setCascadeEnabled(true); }
    ~GuideArrow() override = default;
};
