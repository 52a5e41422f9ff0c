/*
 * Runs a pop-up in which flowers are dragged into a mortar, ground to paste and scooped through a
 * filter into a sprayer. Progress lives in a flower count and in flags that open one gesture after
 * another: a touch handler tests a flag, and the timed sequence started by that step sets the flag
 * for the next. Control therefore alternates between touches and delayed callbacks, from flowerIn
 * through tapPestle, mortarHomeAndSprayer, tapLid and spoonIn to showguolv_anim, which closes the
 * pop-up. Nodes are looked up by path at each use instead of being stored, so their names and
 * nesting in the layout are part of the contract.
 */
#include "games/care/qxgame_spa_mo_sha_view.h"

#include <algorithm>
#include <string>

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_path.h"
#include "engine/ui/loading_bar.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {

// One shared name lets removeAnim find the running animation without a stored pointer. This relies
// on a parent holding a single such animation at a time.
constexpr const char* kAnimName = "huafen_anim";

// The node comes back detached and at its natural size; the caller attaches it, places it and
// copies a scale if one is needed. A failed load gives null, and the callers then skip the picture
// but keep their timing.
eng::Node* loadAnim(const char* file) {
    eng::Node* anim = ReaderManager::getActionNodeFromStudio(file, ALIGN_NONE, SCALE_NONE, false, 1024, 680);
    if (anim) anim->setName(kAnimName);
    return anim;
}

// Searches direct children only, so it must get the same parent the animation was added to: the
// mortar's parent for pounding and scooping, the parent of "root" for filtering.
void removeAnim(eng::Node* parent) {
    if (!parent) return;
    if (eng::Node* anim = parent->getChildByName(kAnimName)) anim->removeFromParent(true);
}

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

QXGAMESpaMoShaView* QXGAMESpaMoShaView::create() { return BaseView::createView<QXGAMESpaMoShaView>(); }

// Dividing by the fit scale turns the window width into layout units: a window 2048 wide at a
// scale of 2 gives 1024. The slides use it as their offset.
float QXGAMESpaMoShaView::designWidth() {
    return eng::Engine::instance().windowSize().width / ScreenFit::getScreenSmallScale(1024, 680);
}

eng::Node* QXGAMESpaMoShaView::findUI(const char* path) const { return eng::findNodeByPath(getUINode(), path); }

void QXGAMESpaMoShaView::onRun() {
    openPopup(kLayout);
    if (eng::Node* root = findUI("root")) {
        // Hiding two levels first means that showing a child later reveals just those parts that
        // were switched on themselves. When the sprayer appears, its lid is seen but "huaye" stays
        // hidden until the filtering.
        for (eng::Node* child : root->childrenInOrder()) {
            child->setVisible(false);
            for (eng::Node* grand : child->childrenInOrder()) grand->setVisible(false);
        }
    }
    setShown(findUI("jdt"), false);
    if (eng::Node* mortar = findUI("root/daoyao")) {
        mortar->setVisible(true);
        setShown(mortar->getChildByName("qian"), true);
        // Must be read before the next line moves the mortar, because mortarHomeAndSprayer uses it
        // as the target of the way back.
        mortarHome = mortar->getPosition();
        mortar->setPosition(275.f, 190.f);
        mortar->setScale(1.3f);
    }
    setShown(findUI("root/penwu/penwu_gai"), true);

    // The second wait covers the slowest flower: the third one waits 1 s and grows for 0.5 s,
    // which is the 1.5 s that pass before `ready` is set. Longer growth or a fourth flower needs a
    // longer wait here.
    runAction(eng::Sequence::create(
        eng::Delay::create(0.5f), eng::Call::create([this] {
            const char* names[] = {"root/hua1", "root/hua2", "root/hua3"};
            for (int k = 0; k < 3; ++k) {
                eng::Node* flower = findUI(names[k]);
                if (!flower) continue;
                flower->setVisible(true);
                flower->setScale(0.f);
                flower->runAction(eng::Sequence::create(
                    eng::Delay::create(0.5f * static_cast<float>(k)),
                    eng::Call::create([] { SoundManager::getInstance()->playClickToolDouDou(); }),
                    eng::ScaleTo::create(0.5f, 1.3f)));
            }
            stopOpenSound();
        }),
        eng::Delay::create(1.5f), eng::Call::create([this] {
            ready = true;
            eng::Node* first = findUI("root/hua1");
            eng::Node* mortar = findUI("root/daoyao");
            if (first && mortar) HeadManager::getInstance()->addMoveHead(first, mortar);
        })));
}

bool QXGAMESpaMoShaView::onTouchBegan(eng::Touch* touch) {
    if (!ready) return true;
    setClickNode(nullptr);
    const eng::Vec2 at = touch->getLocation();

    // Flowers need no flag of their own, since flowerIn shrinks a used one to scale 0 and so takes
    // it out of the hit test. Where flowers overlap, the earlier name wins.
    for (const char* name : {"root/hua1", "root/hua2", "root/hua3"}) {
        eng::Node* flower = findUI(name);
        if (BaseView::getIsClickNode(flower, at)) {
            setDropNode(flower);
            onDropBegin(touch, "", false, 0.f, kDragScale, false);
            return true;
        }
    }
    if (pestleReady && BaseView::getIsClickNode(findUI("root/daoyao/chuizi"), at)) {
        tapPestle();
        return false;
    }
    // There is no return here, yet the same touch cannot pick the spoon: tapLid sets `spoonReady`
    // only when its 0.7 s of movement is over.
    if (lidReady && BaseView::getIsClickNode(findUI("root/penwu/penwu_gai"), at)) tapLid();
    eng::Node* spoon = findUI("root/shaozini");
    if (spoonReady && BaseView::getIsClickNode(spoon, at)) {
        setDropNode(spoon);
        onDropBegin(touch, "", false, 0.f, kDragScale, false);
    }
    return true;
}

void QXGAMESpaMoShaView::onTouchMoved(eng::Touch* touch) {
    eng::Node* pestle = findUI("root/daoyao/chuizi");
    if (pestle && getClickNode() == pestle) dragPestle(touch);

    eng::Sprite* copy = getDropingView();
    eng::Node* tool = getDropNode();
    // The visibility test makes a hit count once. flowerIn and spoonIn hide the copy, so later
    // moves of the same touch stop here instead of adding the flower or scooping again.
    if (!tool || !copy || !copy->isVisible()) return;
    const eng::Vec2 tip = getTipPoint(touch);
    if (BaseView::getIsClickNodeCircle(findUI("root/daoyao"), tip, kMortarDiameter)) {
        // Only the flowers and the spoon are ever made drop nodes in onTouchBegan, so whatever is
        // not the spoon is treated as a flower.
        if (tool == findUI("root/shaozini"))
            spoonIn();
        else
            flowerIn(tool);
    }
    onDropMove(touch);
}

void QXGAMESpaMoShaView::onTouchEnded(eng::Touch* touch) {
    if (getDropNode()) onDropEnd(touch);
}

// Expects a live drag copy, which onTouchMoved has checked; the copy is used here without a test.
void QXGAMESpaMoShaView::flowerIn(eng::Node* flower) {
    HeadManager::getInstance()->removeMoveHead();
    getDropingView()->setVisible(false);
    flower->setScale(0.f);
    eng::Node* mortar = findUI("root/daoyao");
    if (!mortar) return;
    // The pairing is by tag, not by name, so the tags in the layout must match. A missing heap
    // costs only the picture and the burst, as the count below still goes up.
    if (eng::Node* heap = mortar->getChildByTag(flower->getTag())) {
        heap->setVisible(true);
        ParManager::getInstance()->addWanChengXiaoParticle(heap, true);
    }
    // The first two flowers make the count 1 and 2 and stop here; the third makes it 3 and brings
    // the pestle.
    if (++flowersDone != 3) return;

    if (eng::Node* paste = mortar->getChildByName("huabanni")) {
        paste->setOpacity(0);
        paste->setVisible(true);
    }
    eng::Node* pestle = mortar->getChildByName("chuizi");
    if (!pestle) return;
    // The pestle is a child of the mortar, so this offset is in mortar units. With the mortar
    // still at scale 1.3, the slide covers 1.3 times this width in the mortar's parent.
    const float w = designWidth();
    pestle->setOpacity(0);
    pestle->setVisible(true);
    // The start offset (w, 50) is undone by the two moves below, (-w, 0) and (0, -50), so the
    // pestle ends exactly on its layout place. Change one of them and the others must follow.
    pestle->setPosition(pestle->getPosition() + eng::Vec2(w, 50.f));
    SoundManager::getInstance()->playAddTool();
    pestle->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(0.75f, eng::Vec2(-w, 0.f)), eng::FadeTo::create(0.75f, 255)),
        eng::Call::create([] { SoundManager::getInstance()->playClickToolDouDou(); }),
        eng::MoveBy::create(0.35f, eng::Vec2(0.f, -50.f)), eng::Call::create([this] { pestleReady = true; })));
}

// Replaces the mortar with a pounding animation and starts two independent sequences on the
// pop-up, one for the sounds and one for the result, so neither waits for the other.
void QXGAMESpaMoShaView::tapPestle() {
    eng::Node* mortar = findUI("root/daoyao");
    setShown(findUI("root/daoyao/chuizi"), false);
    if (mortar && mortar->getParent()) {
        if (eng::Node* anim = loadAnim(kPoundAnim)) {
            // Added beside the mortar and not inside it, because a child would vanish when the
            // mortar is hidden below.
            mortar->getParent()->addChild(anim);
            anim->setPosition(mortar->getPosition());
            anim->setScale(mortar->getScaleX(), mortar->getScaleY());
        }
        mortar->setVisible(false);
    }

    auto pound = [] {
        SoundManager::getInstance()->playEffect(kPoundSound);
        SoundManager::getInstance()->playEffect(kPoundSound);
    };
    // The delays are gaps, not times from the tap, so changing one shifts each later sound. They
    // add up to about 2.08 s and must stay under the 3.5 s after which the animation is removed.
    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create(pound),
                                    eng::Delay::create(0.33333334f), eng::Call::create(pound),
                                    eng::Delay::create(0.5833333f), eng::Call::create(pound),
                                    eng::Delay::create(0.6666667f), eng::Call::create(pound)));
    runAction(eng::Sequence::create(eng::Delay::create(3.5f), eng::Call::create([this] {
        eng::Node* mortar = findUI("root/daoyao");
        if (!mortar) return;
        removeAnim(mortar->getParent());
        mortar->setVisible(true);
        for (const char* heap : {"huaban1", "huaban2", "huaban3"}) setShown(mortar->getChildByName(heap), false);
        if (eng::Node* paste = mortar->getChildByName("huabanni")) {
            paste->setOpacity(255);
            paste->setVisible(true);
            ParManager::getInstance()->addWanChengParticle(paste, true);
        }
        // The 0.5 s equals the mortar's travel time, so the sprayer starts to slide in just as the
        // mortar arrives.
        mortarHomeAndSprayer(0.5f);
    })));
}

void QXGAMESpaMoShaView::mortarHomeAndSprayer(float sprayerAfter) {
    if (eng::Node* mortar = findUI("root/daoyao"))
        mortar->runAction(eng::Spawn::create(eng::ScaleTo::create(0.5f, 1.f), eng::MoveTo::create(0.5f, mortarHome)));
    SoundManager::getInstance()->playAddTool();
    runAction(eng::Sequence::create(
        eng::Delay::create(sprayerAfter), eng::Call::create([this] {
            SoundManager::getInstance()->playAddTool();
            if (eng::Node* sprayer = findUI("root/penwu")) {
                const float w = designWidth();
                sprayer->setVisible(true);
                // Shifting by w and then moving by -w brings the sprayer back to its layout place
                // whatever the window width is.
                sprayer->setPosition(sprayer->getPosition() + eng::Vec2(w, 0.f));
                sprayer->runAction(eng::MoveBy::create(0.5f, eng::Vec2(-w, 0.f)));
            }
        }),
        eng::Delay::create(0.75f), eng::Call::create([this] {
            lidReady = true;
            if (eng::Node* lid = findUI("root/penwu/penwu_gai")) HeadManager::getInstance()->addClickHead(lid, HEAD_CENTER);
        })));
}

void QXGAMESpaMoShaView::tapLid() {
    HeadManager::getInstance()->removeClickHead();
    // Cleared before the lid starts to move: the moves below are relative, and a second tap would
    // push the lid further away.
    lidReady = false;
    SoundManager::getInstance()->playAddTool();
    eng::Node* lid = findUI("root/penwu/penwu_gai");
    if (!lid) return;
    lid->runAction(eng::Sequence::create(
        eng::MoveBy::create(0.35f, eng::Vec2(0.f, 30.f)),
        eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
        eng::MoveBy::create(0.35f, eng::Vec2(100.f, 0.f)), eng::Call::create([this] {
            if (eng::Node* spoon = findUI("root/shaozini")) EffectManager::getInstance()->addToolEffect(spoon);
            spoonReady = true;
        })));
}

void QXGAMESpaMoShaView::spoonIn() {
    getDropingView()->setVisible(false);
    // The used spoon is not picked again: a finger held through the scoop gets it shown back at
    // its place (at scale 1 once the filtering starts) by the fly-back.
    spoonReady = false;
    if (eng::Node* spoon = findUI("root/shaozini")) {
        // Running actions are stopped first, since they could overwrite the rotation and scale set
        // next.
        spoon->stopAllActions();
        spoon->setRotation(0.f);
        spoon->setScale(0.f);
    }
    eng::Node* mortar = findUI("root/daoyao");
    if (mortar && mortar->getParent()) {
        if (eng::Node* anim = loadAnim(kScoopAnim)) {
            mortar->getParent()->addChild(anim);
            // No scale is copied here, unlike in tapPestle: the mortar went back to scale 1 before
            // the lid could be tapped.
            anim->setPosition(mortar->getPosition());
        }
        mortar->setVisible(false);
    }
    // Done while the mortar is hidden, so it comes back already empty.
    setShown(findUI("root/daoyao/huabanni"), false);
    runAction(eng::Sequence::create(eng::Delay::create(1.f), eng::Call::create([this] {
        if (eng::Node* mortar = findUI("root/daoyao")) {
            removeAnim(mortar->getParent());
            mortar->setVisible(true);
        }
        showguolv_anim();
    })));
}

void QXGAMESpaMoShaView::showguolv_anim() {
    eng::Node* root = findUI("root");
    setShown(root, false);
    if (eng::Node* spoon = findUI("root/shaozini")) {
        spoon->setVisible(false);
        spoon->setScale(1.f);
    }
    // Switched on under the hidden "root", so the sprayer is already filled when "root" returns.
    setShown(findUI("root/penwu/huaye"), true);
    if (root && root->getParent()) {
        if (eng::Node* anim = loadAnim(kFilterAnim)) {
            // Attached to the parent of "root", because anything below "root" is hidden during the
            // filtering.
            root->getParent()->addChild(anim);
            anim->setPosition(root->getPosition());
        }
    }
    runAction(eng::Sequence::create(
        eng::Delay::create(2.0833333f), eng::Call::create([this] {
            if (eng::Node* root = findUI("root")) {
                removeAnim(root->getParent());
                root->setVisible(true);
            }
            // An absolute target in the sprayer's space, so the lid closes properly without
            // undoing tapLid's offset of (100, 30) step by step. The next delay matches this 0.5
            // s, so the burst comes when the lid is on.
            if (eng::Node* lid = findUI("root/penwu/penwu_gai"))
                lid->runAction(eng::MoveTo::create(0.5f, eng::Vec2(33.5f, 120.7f)));
            SoundManager::getInstance()->playAddTool();
        }),
        eng::Delay::create(0.5f), eng::Call::create([this] {
            if (eng::Node* lid = findUI("root/penwu/penwu_gai")) ParManager::getInstance()->addWanChengParticle(lid, true);
        }),
        eng::Delay::create(1.f), eng::Call::create([this] { closePopup(kOverEvent, CloseSound::StopBeforeReport); })));
}

void QXGAMESpaMoShaView::dragPestle(eng::Touch* touch) {
    eng::Node* pestle = findUI("root/daoyao/chuizi");
    eng::Node* mortar = findUI("root/daoyao");
    if (!pestle || !mortar) return;
    eng::Vec2 p = mortar->toNode(touch->getLocation());
    p.x = std::clamp(p.x, 73.f, 120.f);
    p.y = std::clamp(p.y, 7.f, 70.f);
    pestle->setPosition(p);
    SoundManager::getInstance()->playTimeEffect(kStirSound, 2.5f);

    const char* heaps[] = {"huaban1", "huaban2", "huaban3"};
    eng::Node* paste = mortar->getChildByName("huabanni");
    if (poundCount <= 254) {
        ++poundCount;
        if (auto* bar = dynamic_cast<eng::LoadingBar*>(findUI("jdt/loading")))
            bar->setPercent(static_cast<float>(poundCount) / 255.f * 100.f);
        const int heapOpacity = static_cast<int>(static_cast<float>(255 - poundCount) / 255.f * 100.f);
        for (const char* name : heaps)
            if (eng::Node* heap = mortar->getChildByName(name)) heap->setOpacity(static_cast<uint8_t>(heapOpacity));
        if (paste) paste->setOpacity(static_cast<uint8_t>(static_cast<int>(static_cast<float>(poundCount) / 250.f * 100.f)));
    }
    if (poundCount != 255) return;

    for (const char* name : heaps) {
        if (eng::Node* heap = mortar->getChildByName(name)) {
            heap->setOpacity(0);
            heap->setVisible(false);
        }
    }
    if (paste) {
        paste->setOpacity(255);
        paste->setVisible(true);
        ParManager::getInstance()->addWanChengParticle(paste, true);
    }
    setClickNode(nullptr);
    pestleReady = false;
    if (eng::Node* bar = findUI("jdt")) bar->runAction(eng::FadeTo::create(0.5f, 0));
    pestle->runAction(eng::Sequence::create(
        eng::MoveBy::create(0.2f, eng::Vec2(0.f, 100.f)),
        eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(400.f, 0.f)), eng::FadeTo::create(0.5f, 0))));
    mortarHomeAndSprayer(0.5f);
}
