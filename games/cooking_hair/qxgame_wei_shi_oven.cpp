// The feeding game's middle stage: the batter poured from the bowl onto the baking tray, the
// oven (tray in and out, switch, baking bar, red light; the door itself is traced through slide
// guides whose events QXGAMEWeiShiView::callback takes) and the cream piped onto the cake.
//
// The two tray drops test the finger's own point (the tray must be brought with the finger onto
// its place); the bowl pours when the tray's plate lies closer than 200 to the tip; the bag
// pipes when its nozzle (0.75 of the copy's height below the finger) lies inside the cake's box.
// Baking: from the switch's tap the bar gains 2 % at once and every 0.08 s after, reaching
// 100 % after 3.92 s, when the loop sound stops and the red light may be tapped.
#include "engine/action/actions.h"
#include "engine/ui/loading_bar.h"
#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {

constexpr const char* kBatterAnim = "qx_csb/3_daoJiaoban_anim.csb";
constexpr const char* kPipeAnim = "qx_csb/3_biaohua_anim.csb";
constexpr const char* kBakeLoop = "Brackenmere/kaoxiangyunxing.mp3";
constexpr const char* kTapSound = "Brackenmere/queren.mp3";
constexpr float kBakeStep = 2.f;        // per cent
constexpr float kBakeInterval = 0.08f;  // seconds between steps

// The cast gives null both for a missing node and for a node of another type, so callers test one
// pointer for both cases.
eng::LoadingBar* bar(eng::Node* n) {
    return dynamic_cast<eng::LoadingBar*>(n);
}

}  // namespace

// isBowlReady is set once the tray has finished sliding in (tool 6), so the bowl can't be lifted
// while there is nowhere to pour.
bool QXGAMEWeiShiView::pickBowl(eng::Touch* touch) {
    eng::Node* bowl = findUI("jiaoban/wan");
    if (!isBowlReady || !BaseView::getIsClickNode(bowl, touch->getLocation())) return false;
    startDrag(touch, bowl, "", false, 1.f);
    return true;
}

void QXGAMEWeiShiView::pourBatter() {
    // The finger is usually still down here. Hiding the copy ends the drop tests for this touch,
    // because onTouchMoved returns early on an invisible copy; otherwise the next move would pour
    // again.
    getDropingView()->setVisible(false);
    HeadManager::getInstance()->removeMoveHead();
    if (eng::Node* bowl = findUI("jiaoban/wan")) {
        // Hiding the copy does not touch the bowl node itself, so it is moved a full design width
        // to the left and scaled to nothing, and its shadow with it.
        bowl->setPositionX(bowl->getPositionX() - designWidth());
        bowl->setScale(0.f);
        if (eng::Node* shadow = BaseView::getYingZi(bowl)) shadow->setScale(0.f);
    }
    eng::Node* batter = findUI("dao/kaopan/panzi/mianhu");
    eng::Node* anim = addAnimAt(kBatterAnim, batter);
    SoundManager::getInstance()->playEffect("Brackenmere/daoyou.mp3");
    // The chain runs on the view, not on the batter, so the oven (tool 7) still arrives after 2 s
    // when the batter or the animation is null. The batter node is shown just as the pouring
    // animation goes, so one replaces the other.
    runAction(eng::Sequence::create(eng::Delay::create(2.f), eng::Call::create([this, anim, batter] {
                                        if (anim) anim->removeFromParent();
                                        if (batter) {
                                            ParManager::getInstance()->addWanChengParticle(batter, true);
                                            batter->setVisible(true);
                                        }
                                        showDaoJuWithTag(7);
                                    })));
}

// doorFollowUp(0) sets isTrayInReady after the door has opened, and trayIn clears it, which limits
// this drag to the time between the two. The tray's place in the oven is highlighted as the
// target.
bool QXGAMEWeiShiView::pickRawTray(eng::Touch* touch) {
    eng::Node* tray = findUI("dao/kaopan");
    if (!isTrayInReady || !BaseView::getIsClickNode(tray, touch->getLocation())) return false;
    startDrag(touch, tray, "", false, 1.2f);
    if (eng::Node* place = findUI("kao/kaoxiang/kaopan")) EffectManager::getInstance()->playShanShuo(place);
    return true;
}

void QXGAMEWeiShiView::trayIn() {
    HeadManager::getInstance()->removeMoveHead();
    if (eng::Node* place = findUI("kao/kaoxiang/kaopan")) {
        // The highlight started in pickRawTray may still be running on this node. It is stopped
        // first and full opacity set after it, so the tray can't stay half faded.
        place->stopAllActions();
        place->setOpacity(255);
        // The tray goes in raw, so the baked layer is hidden until doorFollowUp(1) swaps the two
        // layers behind the closed door.
        if (eng::Node* baked = findUI("kao/kaoxiang/kaopan/panzi/kaohao")) baked->setVisible(false);
        ParManager::getInstance()->addWanChengParticle(place, true);
    }
    getDropingView()->setVisible(false);
    if (eng::Node* tray = findUI("dao/kaopan")) {
        // Only the opacity drops. The node keeps its place because the baked tray is later brought
        // back onto it (see dropTests).
        tray->setOpacity(0);
        if (eng::Node* shadow = BaseView::getYingZi(tray)) shadow->setOpacity(0);
    }
    // The table tray and the oven tray share the node name "kaopan", and dropTests checks this
    // flag first. Left set, it would make the drag out of the oven count as another drag in.
    isTrayInReady = false;
    runAction(
        eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this] { addDoorGuide(1); })));
}

bool QXGAMEWeiShiView::tapSwitch(eng::Touch* touch) {
    eng::Node* sw = findUI("kao/kaoxiang/landeng");
    if (!isSwitchReady || !BaseView::getIsClickNode(sw, touch->getLocation())) return false;
    HeadManager::getInstance()->removeClickHead();
    // Clearing the flag at the first tap keeps a second tap from starting another bakeStep loop on
    // the bar.
    isSwitchReady = false;
    SoundManager* sound = SoundManager::getInstance();
    sound->playEffect(kTapSound);
    sw->setVisible(false);
    if (eng::Node* light = findUI("kao/kaoxiang/hongdeng")) light->setVisible(true);
    eng::LoadingBar* loading = bar(findUI("kao/jdt/loading"));
    if (loading) loading->setPercent(0.f);
    fadeInFromZero(findUI("kao/jdt"));
    sound->playLoopEffect(kBakeLoop);
    // The loop runs on the bar itself so that bakeStep can end it with the bar's own
    // stopAllActions. The call stands before the delay, which is why the first step comes without
    // waiting.
    if (loading)
        loading->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Call::create([this] { bakeStep(); }), eng::Delay::create(kBakeInterval))));
    return true;
}

void QXGAMEWeiShiView::bakeStep() {
    eng::LoadingBar* loading = bar(findUI("kao/jdt/loading"));
    if (!loading) return;
    loading->setPercent(loading->getPercent() + kBakeStep);
    // Steps of 2 add up exactly in float, so the fiftieth call makes 98 + 2 = 100 and gets past
    // this test without a tolerance.
    if (loading->getPercent() < 100.f) return;
    // This ends the loop that is calling this method. Without it the lines below would run again
    // every 0.08 s, adding another hand and another fade each time.
    loading->stopAllActions();
    if (eng::Node* jdt = findUI("kao/jdt")) jdt->runAction(eng::FadeTo::create(0.5f, 0));
    isLightReady = true;
    SoundManager::getInstance()->stopLoopEffect(kBakeLoop);
    if (eng::Node* light = findUI("kao/kaoxiang/hongdeng"))
        HeadManager::getInstance()->addClickHead(light, HEAD_CENTER);
}

// Undoes what tapSwitch did to the lamps and the bar, then asks for the door to be opened with
// guide 2. The flag from bakeStep keeps the red light dead while the bar is still filling.
bool QXGAMEWeiShiView::tapLight(eng::Touch* touch) {
    eng::Node* light = findUI("kao/kaoxiang/hongdeng");
    if (!isLightReady || !BaseView::getIsClickNode(light, touch->getLocation())) return false;
    HeadManager::getInstance()->removeClickHead();
    isLightReady = false;
    SoundManager::getInstance()->playEffect(kTapSound);
    light->setVisible(false);
    if (eng::Node* sw = findUI("kao/kaoxiang/landeng")) sw->setVisible(true);
    if (eng::LoadingBar* loading = bar(findUI("kao/jdt/loading"))) loading->setPercent(0.f);
    addDoorGuide(2);
    return true;
}

// The mirror of pickRawTray: the oven's tray is dragged and the table tray is highlighted as the
// target. doorFollowUp(2) opens this step and trayOut closes it.
bool QXGAMEWeiShiView::pickBakedTray(eng::Touch* touch) {
    eng::Node* place = findUI("kao/kaoxiang/kaopan");
    if (!isTrayOutReady || !BaseView::getIsClickNode(place, touch->getLocation())) return false;
    startDrag(touch, place, "", false, 1.2f);
    if (eng::Node* tray = findUI("dao/kaopan")) EffectManager::getInstance()->playShanShuo(tray);
    return true;
}

void QXGAMEWeiShiView::trayOut() {
    HeadManager::getInstance()->removeMoveHead();
    eng::Node* tray = findUI("dao/kaopan");
    if (tray) {
        tray->stopAllActions();
        // The baked tray does not come to rest on this node. It turns transparent, and the
        // separate cake tray under "dangao" is shown instead.
        tray->setOpacity(0);
        if (eng::Node* baked = findUI("dao/kaopan/panzi/kaohao")) baked->setVisible(false);
        if (eng::Node* shadow = BaseView::getYingZi(tray)) shadow->setOpacity(0);
    }
    if (eng::Node* cake = findUI("dangao")) cake->setVisible(true);
    // The cake tray starts with just its base on view. pipe shows the cream and tool 8 brings the
    // piping bag, so these parts must be hidden before the tray is used.
    if (eng::Node* cakeTray = findUI("dangao/kaopan_da"))
        for (const char* name : {"naiyou", "juzi", "fanqie", "huluobo", "mihoutao", "putao", "biaohua"})
            if (eng::Node* n = cakeTray->getChildByName(name)) n->setVisible(false);
    if (tray) ParManager::getInstance()->addWanChengParticle(tray, true);
    getDropingView()->setVisible(false);
    // The drop node is the tray still standing in the oven. Without this it would reappear there,
    // or stay there, while the cake tray is already on the table.
    getDropNode()->setOpacity(0);
    isTrayOutReady = false;
    runAction(
        eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this] { addDoorGuide(3); })));
}

bool QXGAMEWeiShiView::pickBag(eng::Touch* touch) {
    eng::Node* bag = findUI("dangao/kaopan_da/biaohua");
    if (!BaseView::getIsClickNode(bag, touch->getLocation())) return false;
    startDrag(touch, bag, "", false, 1.2f);
    // With the anchor at three quarters of the height, the finger holds the copy there and the
    // nozzle hangs below: on a copy 200 high it is 150 under the finger. dropTests measures from
    // the nozzle through kBagTipY, so the two values must change together.
    if (eng::Sprite* copy = getDropingView()) copy->setAnchorPoint({0.5f, 0.75f});
    if (eng::Node* cake = findUI("dangao/kaopan_da/kaohao"))
        ParManager::getInstance()->addGuideTiShi(cake, 1.f);
    return true;
}

void QXGAMEWeiShiView::pipe() {
    ParManager::getInstance()->removeGuideTiShi(nullptr);
    getDropingView()->setVisible(false);
    HeadManager::getInstance()->removeMoveHead();
    if (eng::Node* bag = findUI("dangao/kaopan_da/biaohua")) {
        bag->stopAllActions();  // a fly-in still running would carry it back onto its place
        bag->setPositionX(bag->getPositionX() - designWidth());
        bag->setScale(0.f);
    }
    eng::Node* cream = findUI("dangao/kaopan_da/naiyou");
    eng::Node* anim = addAnimAt(kPipeAnim, cream);
    // The id is kept so that the sound can be cut off when the animation is removed at 2 s,
    // however long the recording is.
    const unsigned int id = SoundManager::getInstance()->playEffect("Brackenmere/jijiang.mp3");
    // Counted from the drop, the tool sound plays at 1.5 s, the cream replaces the animation at 2
    // s, and the tray moves aside at 3 s.
    runAction(eng::Sequence::create(
        eng::Delay::create(1.5f), eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
        eng::Delay::create(0.5f), eng::Call::create([anim, cream, id] {
            SoundManager::getInstance()->stopEffect(static_cast<int>(id));
            if (anim) anim->removeFromParent();
            if (cream) {
                ParManager::getInstance()->addWanChengParticle(cream, true);
                cream->setVisible(true);
            }
        }),
        eng::Delay::create(1.f), eng::Call::create([this] {
            // ScaleTo is absolute, so a tray already at 0.8 from doorFollowUp(3) stays at 0.8 and
            // does not shrink to 0.64. The move is relative: after the earlier +290, this -340
            // leaves the tray 50 to the left of its layout place.
            if (eng::Node* cakeTray = findUI("dangao/kaopan_da"))
                cakeTray->runAction(eng::Spawn::create(eng::ScaleTo::create(0.5f, 0.8f),
                                                       eng::MoveBy::create(0.5f, {-340.f, 0.f})));
            showDaoJuWithTag(9);
        })));
}
