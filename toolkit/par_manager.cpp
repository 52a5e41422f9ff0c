/*
 * Creates particle systems and places them in one of two ways: on the shared EffectLayer at a
 * world point, or as a child of a node in that node's own space. Effects on the layer are built by
 * addUnscaled, and addParticle adds the screen fit scale on top, which some effects then overwrite
 * or multiply. The manager keeps no record of what it added, so the hint effects are found again
 * by the name, or name and tag, given to their particles.
 */
#include "toolkit/par_manager.h"

#include <vector>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/random.h"
#include "engine/scene/engine.h"
#include "shell/core/effect_layer.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"

namespace {

constexpr const char* kHuanZhuangSound = "huanzhuang.mp3";

float fitFactor() { return ScreenFit::getScreenSmallScale(1024, 680); }

// k is a divisor and must not be 0. Callers add 1 where the files are numbered from 1.
int pick(int k) { return eng::Random::get().next() % k; }

// True means the caller must give up; `what` is the method name shown in the log.
bool refuseNull(const eng::Node* node, const char* what) {
    if (node) return false;
    eng::log("ParManager::%s without a node: no particles", what);
    return true;
}

// A node's position is measured in its parent's space, so the parent does the conversion; using
// the node itself would count its offset twice. Under an unscaled, unrotated parent at world (100,
// 50), the point (10, 20) becomes (110, 70).
eng::Vec2 parentToWorld(const eng::Node* node, eng::Vec2 p) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->toWorld(p) : p;
}

eng::Vec2 screenPoint(const eng::Node* node) { return parentToWorld(node, node->getPosition()); }

void play(const char* sound) { SoundManager::getInstance()->playEffect(sound); }

// A system on EffectLayer at a world point, its scale left at 1.
eng::ParticleSystem* addUnscaled(const std::string& file, eng::Vec2 world) {
    eng::ParticleSystem* particle = eng::ParticleSystem::create(file);
    particle->setPosition(world);
    EffectLayer::getInstance()->addChild(particle);
    return particle;
}

}  // namespace

ParManager* ParManager::getInstance() {
    static ParManager instance;
    return &instance;
}

eng::ParticleSystem* ParManager::addParticle(const char* file, const eng::Vec2& point) {
    // A null file becomes an empty name, because building a std::string from a null pointer is
    // undefined behaviour.
    eng::ParticleSystem* particle = addUnscaled(file ? file : "", point);
    particle->setScale(fitFactor());
    return particle;
}

eng::ParticleSystem* ParManager::addParticle(const char* file, eng::Node* node) {
    if (refuseNull(node, "addParticle")) return nullptr;
    // The point is worked out once, so the effect stays where it started if the node moves later.
    return addParticle(file, screenPoint(node));
}

eng::ParticleSystem* ParManager::addNodeParticle(const std::string& file, eng::Node* node, float fx, float fy) {
    if (refuseNull(node, "addNodeParticle")) return nullptr;
    eng::ParticleSystem* particle = eng::ParticleSystem::create(file);
    const eng::Size size = node->getContentSize();
    // fx and fy are fractions of the content size: 0.5 and 0.5 in a 200 x 100 node give (100, 50).
    // As a child, the system moves along with the node.
    particle->setPosition(fx * size.width, fy * size.height);
    node->addChild(particle);
    return particle;
}

void ParManager::addChuXianParticle(eng::Node* node) {
    // addParticle refuses a null node too, but without this early return the sound would still
    // play. The other effects with a sound check first for the same reason.
    if (refuseNull(node, "addChuXianParticle")) return;
    addParticle("particle/chuxian/xiaoxing.plist", node);
    play("chuxian.mp3");
}

void ParManager::addWanChengXiaoParticle(eng::Node* node, bool withSound) {
    if (refuseNull(node, "addWanChengXiaoParticle")) return;
    const char* file =
        pick(3) == 2 ? "wancheng/xiaoxiangmu3_texture.plist" : "wancheng/xiaoxiangmu2_texture.plist";
    addParticle(file, node);
    if (withSound) play("xiaochenggong.mp3");
}

void ParManager::addWanChengParticle(eng::Node* node, bool withSound) { addWanChengXiaoParticle(node, withSound); }

void ParManager::addHuanRaoParticle(eng::Node* node) {
    if (refuseNull(node, "addHuanRaoParticle")) return;
    eng::ParticleSystem* particle = addNodeParticle("particle/huanrao/particle_huanrao.plist", node, 0.f, 0.f);
    particle->setName(kHuanRaoName);
    // The box is measured once, so a later resize does not change the path. The last leg ends at
    // the starting corner, which lets the loop repeat without a jump.
    const float w = node->getContentSize().width, h = node->getContentSize().height;
    particle->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(1.f, {w, 0.f}), eng::MoveTo::create(1.f, {w, h}),
                              eng::MoveTo::create(1.f, {0.f, h}), eng::MoveTo::create(1.f, {0.f, 0.f}))));
}

void ParManager::addHuanZhuangParticle2(eng::Node* node, bool twoTrails) {
    if (refuseNull(node, "addHuanZhuangParticle2")) return;
    if (twoTrails) {
        // The path points lie on a grid of sevenths, one row higher each step. In a 700 x 350 node
        // the first trail zigzags through (600, 50), (100, 100), (500, 150), (200, 200), (500,
        // 250) and (200, 300). The second mirrors it: the two column numbers in each row add up to
        // 7.
        const float w7 = node->getContentSize().width / 7.f, h7 = node->getContentSize().height / 7.f;
        const float fromLeft[6] = {6, 1, 5, 2, 5, 2};
        const float fromRight[6] = {1, 6, 2, 5, 2, 5};
        const float* columns[2] = {fromLeft, fromRight};
        const eng::Vec2 corners[2] = {{0.f, 0.f}, {node->getContentSize().width, 0.f}};
        for (int trail = 0; trail < 2; ++trail) {
            std::vector<eng::Vec2> path;
            // The trails live on EffectLayer, not in the node, so every path point has to be
            // converted to world space.
            for (int i = 0; i < 6; ++i)
                path.push_back(node->toWorld({w7 * columns[trail][i], h7 * static_cast<float>(i + 1)}));
            eng::ParticleSystem* particle =
                addUnscaled("particle/huanzhuang/particle_huanzhuang3.plist", node->toWorld(corners[trail]));
            particle->runAction(eng::CardinalSplineTo::create(2.f, path, 0.f));
        }
    } else {
        const std::string file = "particle/huanzhuang/particle_huanzhuang" + std::to_string(pick(3) + 1) + ".plist";
        addUnscaled(file, screenPoint(node));
    }
    play(kHuanZhuangSound);
}

void ParManager::addHuanZhuangParticle(eng::Node* node, bool costume) {
    if (refuseNull(node, "addHuanZhuangParticle")) return;
    if (costume) {
        // One pick serves both parts, so they come from the same numbered set.
        const std::string stem = "huanzhuang/particle_hz" + std::to_string(pick(3) + 1);
        for (const char* part : {"_1.plist", "_2.plist"}) {
            eng::ParticleSystem* particle = addParticle((stem + part).c_str(), node);
            // Multiplies the fit scale already set by addParticle: 0.5 becomes 0.65.
            particle->setScale(particle->getScaleX() * 1.3f, particle->getScaleY() * 1.3f);
        }
        play("huanyifu.mp3");
    } else {
        addParticle("wancheng/xiaoxiangmu_texture.plist", node);
        play(kHuanZhuangSound);
    }
}

void ParManager::addEffTiShi(eng::Node* node, float scale) {
    if (refuseNull(node, "addEffTiShi")) return;
    // Name and tag together identify a hint, so repeated calls for one node do not pile up
    // sparkles. Two nodes that share both also share a single hint.
    for (eng::Node* child : EffectLayer::getInstance()->childrenInOrder())
        if (child->getName() == node->getName() && child->getTag() == node->getTag()) return;
    eng::ParticleSystem* particle = addParticle("particle/particle_q.plist", node);
    // This copied identity is what removeEffTiShi searches for; if the node is renamed or retagged
    // in between, its hint is no longer found.
    particle->setTag(node->getTag());
    particle->setName(node->getName());
    // setScale replaces the value from addParticle, so the fit factor has to be included again.
    particle->setScale(fitFactor() * scale);
}

void ParManager::removeEffTiShi(eng::Node* node) {
    if (refuseNull(node, "removeEffTiShi")) return;
    EffectLayer* layer = EffectLayer::getInstance();
    // Iterates over a copy of the child list, because removing children changes the layer's own
    // list during the loop.
    const std::vector<eng::Node*> children = layer->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->getName() == node->getName() && (*it)->getTag() == node->getTag()) layer->removeChild(*it, true);
}

void ParManager::addGuideTiShi(eng::Node* node, float scale) {
    if (refuseNull(node, "addGuideTiShi")) return;
    // At most one guide sparkle exists at a time, whichever node it was added for.
    removeGuideTiShi(node);
    eng::ParticleSystem* particle = addParticle("particle/particle_guide.plist", node);
    particle->setName(kGuideName);
    particle->setScale(fitFactor() * scale);
}

void ParManager::removeGuideTiShi(eng::Node* /*node*/) {
    // The lookup returns one child at a time, so the loop repeats until no child bears the name.
    EffectLayer* layer = EffectLayer::getInstance();
    while (eng::Node* guide = layer->getChildByName(kGuideName)) layer->removeChild(guide, true);
}

void ParManager::addTongGuanPar(float /*unused*/, bool withSound) {
    const eng::Size win = eng::Engine::instance().windowSize();
    // Passing a Vec2 selects the overload for points, as there is no node to take a place from.
    addParticle("wancheng/tongguan.plist", eng::Vec2(win.width / 2, win.height / 2));
    if (withSound) play("zhizuowancheng.mp3");
}

void ParManager::addErHuanPar(eng::Node* node) {
    if (refuseNull(node, "addErHuanPar")) return;
    // Picked once outside the loop so that both sides show the same effect.
    const std::string file = "particle/wancheng/particle_xiaoxm" + std::to_string(pick(3) + 1) + ".plist";
    const eng::Vec2 p = node->getPosition();
    // A node 200 wide gets its bursts 90 to the left and right of its position. The offset is
    // applied in the parent's space, so the node's own scale and rotation do not alter it.
    const float side = 0.45f * node->getContentSize().width;
    for (float dx : {-side, side}) {
        eng::ParticleSystem* particle = addUnscaled(file, parentToWorld(node, {p.x + dx, p.y}));
        particle->setScale(0.8f);
    }
    play(kHuanZhuangSound);
}

void ParManager::addYanJingPar(eng::Node* node) {
    if (refuseNull(node, "addYanJingPar")) return;
    eng::ParticleSystem* particle = addParticle("Brackenmere/xiaochenggong.plist", node);
    particle->setRotation(-90.f);
    // Overwrites the fit scale, so this effect has scale 0.5 whatever the window size.
    particle->setScale(0.5f);
    play(kHuanZhuangSound);
}

void ParManager::addXiangLianPar(eng::Node* node, float scale) {
    if (refuseNull(node, "addXiangLianPar")) return;
    eng::ParticleSystem* particle = addParticle("particle/huazhuang/particle_xl.plist", node);
    // Replaces the plain fit scale: a fit factor of 0.8 with scale 1.5 gives 1.2.
    particle->setScale(fitFactor() * scale);
    play(kHuanZhuangSound);
}

void ParManager::addBgParticle(int /*unused*/) {}
