// EffectManager: the catalogue of short node animations used for feedback on every screen.
//
// Each operation starts the engine's actions on the node it is given (or on a new picture on
// EffectLayer) and returns at once; nothing is waited for or reported. Angles are in degrees,
// distances in the node's parent's units, durations in seconds. "Scale to" and "move to" are
// absolute, "move by" relative. Chains that end in a call-back run on the node they act on, so
// they die with it. A null node is logged and does nothing (the getters answer null / (0, 0)).
//
// Called by the screens:
//   playBySmallToBig(n, sx, sy)  scale 0, then to (sx, sy) in 0.5 s, back-out ease.
//   playByBigToSmall(n, sx, sy)  scale (sx, sy), then to 0 in 0.5 s, back-in ease (stays visible).
//   playToFlatToInit(n, sx, sy)  stops all n's actions; to (1.1 sx, 0.7 sy), (0.9 sx, 1.1 sy),
//                                (sx, sy), 0.1 s each.
//   addToolEffect(n)             "daojuchuxian.mp3"; shown; starts 1024 out on its nearer side
//                                (x >= 512: x + 1024, else x - 1024), moves back in 0.8 s
//                                (back-out), then rocks forever: rotate to -15, to 15, 0.5 s each.
//   shakeNode(n)                 "unuse.mp3" through the timed slot (0.3 s); 3 times: by (8, 0) in
//                                0.025 s, by (-16, 0) in 0.05 s, by (8, 0) in 0.025 s; the same
//                                shake on the first child of n's parent with n's tag (n itself
//                                when no earlier sibling shares it: then n swings twice as far).
//                                A node without parent shakes once.
//   playShanShuo(n)              a visible n: nothing. Else shown at opacity 0, forever: fade to
//                                200 in 0.75 s, to 100 in 0.75 s.
//   addPrintScreen()             "printscreen/xiangji.mp3"; "printscreen/effect.png" on
//                                EffectLayer at z 200, centred, stretched to the window, opacity
//                                100; to 255, 100, 255, 100, 0.05 s each; then removed.
// Called by no screen:
//   playShake(n)                 forever: rotate to -15 in 0.5 s, to 15 in 0.5 s.
//   playJump(n)                  forever: a jump to its current position, height 50, 1 jump, 0.5 s.
//   removeToolEffect(n)          move to (x + 1024, y) when x >= 512, else (x - 1024, y), in 1 s
//                                (back-out); then hidden.
//   addDuiGou(n)                 a sprite "duigou.png" named "duigou" in n, anchor (0.5, 0), at
//                                (n width / 2, 0), playToFlatToInit(1, 1); then
//                                ParManager::addWanChengXiaoParticle(n, false).
//   addZhuanChang()              "hei.png" on EffectLayer at z 200, centred, stretched to the
//                                window, opacity 0: to 255 in 0.5 s, wait 1 s, to 0 in 0.5 s,
//                                removed.
//   addZhaYan(n)                 one random r; forever: hidden, wait 1.5 + (r mod 3) / 10 s,
//                                shown, wait 0.1 s.
//   addPinTu(n)                  scale to 1.2 in 0.5 s, wait 0.2 s, then together: scale to 1 in
//                                0.6 s and rotate to 180 then to 360, 0.3 s each.
//   addToBigUI(n)                stops all actions; shown; scale 0, to 1 in 0.5 s (back-out).
//   removeToBigUI(n)             stops all actions; scale to 0 in 0.5 s (back-in).
//   getNewSprite(s)              a new sprite on s's texture added to s's parent (default z)
//                                with s's position and scales (not added without a parent).
//   getNodeVec2(a, b)            b's position carried from b's parent through world space into
//                                a's parent's space: where a would stand to cover b.
//
// Stateless: a process-wide singleton made by the first getInstance().
#pragma once

#include "engine/base/geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class EffectManager {
public:
    static constexpr int kOverlayZ = 200;

    static EffectManager* getInstance();

    void playBySmallToBig(eng::Node* node, float scaleX, float scaleY);
    void playByBigToSmall(eng::Node* node, float scaleX, float scaleY);
    void playToFlatToInit(eng::Node* node, float scaleX, float scaleY);
    void addToolEffect(eng::Node* node);
    void shakeNode(eng::Node* node);
    void playShanShuo(eng::Node* node);
    void addPrintScreen();

    void playShake(eng::Node* node);
    void playJump(eng::Node* node);
    void removeToolEffect(eng::Node* node);
    void addDuiGou(eng::Node* node);
    void addZhuanChang();
    void addZhaYan(eng::Node* node);
    void addPinTu(eng::Node* node);
    void addToBigUI(eng::Node* node);
    void removeToBigUI(eng::Node* node);
    eng::Sprite* getNewSprite(eng::Sprite* sprite);
    eng::Vec2 getNodeVec2(eng::Node* a, eng::Node* b);
};
