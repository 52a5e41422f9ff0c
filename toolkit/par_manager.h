// ParManager: the catalogue of particle effects (appear sparkle, success bursts, hint sparkles,
// level-clear burst, costume-change sparkles, jewellery glints).
//
// Each operation loads one or two particle description files (eng::ParticleSystem), places
// them and returns; some also play a sound through SoundManager, after the particles. Particles
// never remove themselves: one on EffectLayer stays until it is removed by name or the scene
// switcher empties the layer; one inside a node lives as long as that node. Each is added at
// the default z of its parent, so a newer one draws above the older ones.
//
// Conventions:
//   - A node's screen point is its position carried from its parent's space into world space
//     (the position itself for a node without parent); EffectLayer's space is world space.
//   - f is the fit factor ScreenFit::getScreenSmallScale(1024, 680).
//   - A random pick of k is eng::Random::get().next() mod k.
//   - A null node is logged and does nothing (the primitives then answer null).
//
// Primitives:
//   addParticle(file, point)       the system of `file` at the world point on EffectLayer,
//                                  scale f; answered.
//   addParticle(file, node)        the same at the node's screen point.
//   addNodeParticle(file, n, fx, fy)  the system as a child of n at (fx x width, fy x height) of
//                                  n's own space, no scale; answered.
// Effects (file names as looked up through the asset roots and search paths):
//   addChuXianParticle(n)          "particle/chuxian/xiaoxing.plist" at n; "chuxian.mp3".
//   addWanChengXiaoParticle(n, s)  pick of 3: 0, 1 "wancheng/xiaoxiangmu2_texture.plist",
//                                  2 "wancheng/xiaoxiangmu3_texture.plist", at n;
//                                  "xiaochenggong.mp3" when s.
//   addWanChengParticle(n, s)      exactly addWanChengXiaoParticle.
//   addHuanRaoParticle(n)          "particle/huanrao/particle_huanrao.plist" named "huanrao_par",
//                                  a child of n at (0, 0), no scale, going round n's box forever:
//                                  to (w, 0), (w, h), (0, h), (0, 0), 1 s each.
//   addHuanZhuangParticle2(n, two) two: two "particle/huanzhuang/particle_huanzhuang3.plist" on
//                                  EffectLayer, no scale, at the world points of n's corners
//                                  (0, 0) and (w, 0), each then following a cardinal spline
//                                  (tension 0) through six points of n's box in 2 s (below);
//                                  otherwise one "particle/huanzhuang/particle_huanzhuang<k>.plist"
//                                  (k = pick of 3 + 1) at n, no scale. "huanzhuang.mp3" both ways.
//   addHuanZhuangParticle(n, c)    c: pick r of 3 gives "huanzhuang/particle_hz<r+1>_1.plist" and
//                                  "..._2.plist", both through addParticle at n, each scale then
//                                  x 1.3, "huanyifu.mp3"; otherwise addParticle
//                                  "wancheng/xiaoxiangmu_texture.plist" at n, "huanzhuang.mp3".
//   addEffTiShi(n, scale)          nothing when EffectLayer holds a child with n's name and tag;
//                                  else "particle/particle_q.plist" with n's tag and name at n,
//                                  scale f x scale.
//   removeEffTiShi(n)              removes every EffectLayer child with n's name and tag, from the
//                                  last child to the first.
//   addGuideTiShi(n, scale)        removes the guide sparkle "particle_guide", then adds
//                                  "particle/particle_guide.plist" named so at n, scale f x scale.
//   removeGuideTiShi(n)            removes "particle_guide" (n is not used).
//   addTongGuanPar(x, s)           addParticle "wancheng/tongguan.plist" at the window's centre;
//                                  "zhizuowancheng.mp3" when s (x is not used).
//   addErHuanPar(n)                one pick k = pick of 3 + 1; two
//                                  "particle/wancheng/particle_xiaoxm<k>.plist" on EffectLayer,
//                                  scale 0.8, at the world points of (x - 0.45 w, y) and
//                                  (x + 0.45 w, y) of n's parent's space; "huanzhuang.mp3".
//   addYanJingPar(n)               addParticle "Brackenmere/xiaochenggong.plist" at n, then
//                                  rotation -90 and scale 0.5; "huanzhuang.mp3".
//   addXiangLianPar(n, scale)      "particle/huazhuang/particle_xl.plist" at n, scale f x scale;
//                                  "huanzhuang.mp3".
//   addBgParticle(int)             nothing.
// Widths and heights are content sizes. The spline points of addHuanZhuangParticle2, in n's own
// space (each fraction w / 7 x numerator), converted to world space when the effect starts:
//   from (0, 0): (6/7w, 1/7h) (1/7w, 2/7h) (5/7w, 3/7h) (2/7w, 4/7h) (5/7w, 5/7h) (2/7w, 6/7h)
//   from (w, 0): (1/7w, 1/7h) (6/7w, 2/7h) (2/7w, 3/7h) (5/7w, 4/7h) (2/7w, 5/7h) (5/7w, 6/7h)
//
// Stateless: a process-wide singleton made by the first getInstance().
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace eng {
class Node;
class ParticleSystem;
}  // namespace eng

class ParManager {
public:
    static constexpr const char* kGuideName = "particle_guide";
    static constexpr const char* kHuanRaoName = "huanrao_par";

    static ParManager* getInstance();

    eng::ParticleSystem* addParticle(const char* file, const eng::Vec2& point);
    eng::ParticleSystem* addParticle(const char* file, eng::Node* node);
    eng::ParticleSystem* addNodeParticle(const std::string& file, eng::Node* node, float fx, float fy);

    void addChuXianParticle(eng::Node* node);
    void addWanChengXiaoParticle(eng::Node* node, bool withSound);
    void addWanChengParticle(eng::Node* node, bool withSound);
    void addHuanRaoParticle(eng::Node* node);
    void addHuanZhuangParticle2(eng::Node* node, bool twoTrails);
    void addHuanZhuangParticle(eng::Node* node, bool costume);
    void addEffTiShi(eng::Node* node, float scale);
    void removeEffTiShi(eng::Node* node);
    void addGuideTiShi(eng::Node* node, float scale);
    void removeGuideTiShi(eng::Node* node);
    void addTongGuanPar(float unused, bool withSound);
    void addErHuanPar(eng::Node* node);
    void addYanJingPar(eng::Node* node);
    void addXiangLianPar(eng::Node* node, float scale);
    void addBgParticle(int unused);
};
