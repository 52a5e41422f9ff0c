/*
 * Runs the shopping scene as a chain of wishes. The horse and the basket slide in, closing
 * dialogue 1 starts the first wish, and showXF() advances count and shows the matching picture in
 * the bubble. The same count selects the shelf group whose items can be dragged and the basket
 * item that appears on delivery, so the tags in the layout must agree with it. inputOn opens the
 * shelf between the bubble's growth and the delivery. Once the item has settled the chain returns
 * to showXF(), which goes to end_anim() when count has reached kWishes.
 */
#include "games/care/qxgame_cai_gou_view.h"

#include <string>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/core/navigation.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

namespace {

constexpr float kDropScale = 1.2f;
constexpr float kZoneDiameter = 200.f;
constexpr float kRiseY = 260.f;  // the basket item rises to this height before it settles
constexpr float kHopY = 160.f;

eng::Action* easeOut3(eng::Action* a) { return eng::EaseOut::create(a, 3.f); }

// The hop after tags 1, 2, 3, 7 and 9; the basket drops after 5.
bool hops(int tag) { return tag == 1 || tag == 2 || tag == 3 || tag == 7 || tag == 9; }

}  // namespace

float QXGAMECaiGouView::designWidth() {
    // The window's width in design units, used as the distance that takes a node off the screen. A
    // window 2048 wide at a scale of 2 gives 1024.
    return eng::Engine::instance().windowSize().width / ScreenFit::getScreenSmallScale(1024, 680);
}

eng::Node* QXGAMECaiGouView::wantedGroup() const {
    eng::Node* shelf = findUI("huojia");
    // Matches by tag, so the order of the groups on the shelf does not matter. Null when no group
    // carries the current count.
    return shelf ? shelf->getChildByTag(count) : nullptr;
}

void QXGAMECaiGouView::onRun() {
    loadCareLayouts(kBackground, kLayout);
    if (eng::Node* bg = getUIBgNode()) {
        if (eng::Node* n = bg->getChildByName("qx_3")) n->setVisible(false);
        if (eng::Node* n = bg->getChildByName("qx_3chaoshi")) n->setVisible(true);
    }
    hideDialogs();
    if (eng::Node* bubble = findUI("ma/xfk")) bubble->setVisible(false);
    if (eng::Node* horse = findUI("ma")) horse->setVisible(false);
    if (eng::Node* basket = findUI("kuang")) basket->setVisible(false);
    // The basket starts empty; deliver() shows its items again one by one.
    if (eng::Node* contents = findUI("kuang/shiwu"))
        for (eng::Node* item : contents->getChildren()) item->setVisible(false);
    // The Next button stays away until the last step of end_anim() shows it.
    Navigation::get().setNextVisible(false, false);
    runAction(eng::Sequence::create(eng::Delay::create(1.2f), eng::Call::create([this] { start_anim(); })));
}

void QXGAMECaiGouView::start_anim() {
    const float W = designWidth();
    if (eng::Node* horse = findUI("ma")) {
        horse->setVisible(true);
        // Shifted right by half a width and moved back by the same amount, the horse comes to rest
        // exactly where the layout placed it. The basket does the same with a full width.
        horse->setPositionX(horse->getPositionX() + W / 2.f);
        SoundManager::getInstance()->playAddTool();
        horse->runAction(easeOut3(eng::MoveBy::create(0.5f, {-W / 2.f, 0.f})));
    }
    if (eng::Node* basket = findUI("kuang")) {
        basket->setVisible(true);
        basket->setPositionX(basket->getPositionX() + W);
        basket->runAction(eng::Sequence::create(eng::Delay::create(1.f),
                                                eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
                                                easeOut3(eng::MoveBy::create(0.75f, {-W, 0.f}))));
    }
    // The basket arrives at 1 + 0.75 = 1.75 s, so the dialogue opens when both have come to rest.
    runAction(eng::Sequence::create(eng::Delay::create(2.f), eng::Call::create([this] { showDialog(1); })));
}

void QXGAMECaiGouView::onDialogClosed(int tag) {
    if (tag == 1) showXF();
}

void QXGAMECaiGouView::showXF() {
    // Tested before count is advanced, so the wish numbered kWishes is still played in full and
    // the call after it ends the scene.
    if (count == kWishes) {
        end_anim();
        return;
    }
    ++count;
    if (auto* icon = dynamic_cast<eng::Sprite*>(findUI("ma/xfk/icon"))) {
        icon->setTexture(std::string(kWishPicture) + std::to_string(count) + ".png");
        icon->setTag(count);
    }
    eng::Node* bubble = findUI("ma/xfk");
    if (!bubble) return;
    bubble->setVisible(true);
    // The pulse of the previous wish repeats forever and would work against the new growth from
    // scale 0.
    bubble->stopAllActions();
    bubble->setScale(0.f);
    SoundManager::getInstance()->playClickToolDouDou();
    // Input opens after the 0.5 s growth, not before. The pulse multiplies by 1.05 and then by 1 /
    // 1.05, so each round ends at the scale it began with and the bubble does not drift in size.
    bubble->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.5f, 1.f), eng::Call::create([this] { inputOn = true; }),
        eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleBy::create(0.75f, 1.05f), eng::ScaleBy::create(0.75f, 1.f / 1.05f)))));
}

bool QXGAMECaiGouView::onTouchBegan(eng::Touch* touch) {
    // Comes before the inputOn test because the dialogue has to be closed while the shelf is still
    // shut.
    if (closeDialog(touch)) return true;
    if (!inputOn) return false;
    const eng::Vec2 at = touch->getLocation();
    eng::Node* wanted = wantedGroup();
    if (BaseView::getIsClickNode(findUI("ma/xfk/icon"), at)) {
        // Tapping the wish picture is a request for a hint: the wanted group is highlighted until
        // deliver() removes the effect. The touch is not claimed, as no drag follows.
        if (wanted) ParManager::getInstance()->addEffTiShi(wanted, 1.f);
        return false;
    }
    if (wanted) {
        const auto& items = wanted->getChildren();
        // Children are walked from last to first, so that the one drawn on top is hit first.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            eng::Node* item = *it;
            if (item->getName() == "yingzi" || !BaseView::getIsClickNode(item, at)) continue;
            setDropNode(item);
            onDropBegin(touch, "", false, 0.f, kDropScale, false);
            return true;
        }
    }
    // Reached when no item of the wanted group was hit. A group touched as a whole is shaken and
    // ends the search; otherwise its items are tested one by one. Nothing here becomes the drop
    // node, so a wrong choice cannot be dragged.
    if (eng::Node* shelf = findUI("huojia")) {
        const auto& groups = shelf->getChildren();
        for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
            if (BaseView::getIsClickNode(*g, at)) {
                EffectManager::getInstance()->shakeNode(*g);
                break;
            }
            const auto& items = (*g)->getChildren();
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (BaseView::getIsClickNode(*it, at)) {
                    EffectManager::getInstance()->shakeNode(*it);
                    break;
                }
        }
    }
    return false;
}

void QXGAMECaiGouView::onTouchMoved(eng::Touch* touch) {
    eng::Node* item = getDropNode();
    eng::Sprite* copy = getDropingView();
    if (!item || !copy || !copy->isVisible()) return;
    const eng::Vec2 tip = getTipPoint(touch);
    // Delivery happens during the move, as soon as the tip enters the circle, and not at the
    // release. It hides the copy, so the check above turns away the following moves and one drag
    // delivers once.
    if (item->getName() == "shiwu" && BaseView::getIsClickNodeCircle(findUI("kuang/chufa_area"), tip, kZoneDiameter))
        deliver(item, tip);
    onDropMove(touch);
}

void QXGAMECaiGouView::deliver(eng::Node* item, eng::Vec2 tip) {
    // The item was taken from the wanted group, so its parent is the node the hint was put on.
    ParManager::getInstance()->removeEffTiShi(item->getParent());
    // Shuts the shelf until the next bubble has grown; otherwise another item could be dragged
    // while count still stands for this wish.
    inputOn = false;
    if (eng::Sprite* copy = getDropingView()) copy->setVisible(false);
    // The shelf item is made transparent rather than removed, so the group keeps its children.
    item->setOpacity(0);
    if (eng::Node* shadow = BaseView::getYingZi(item)) shadow->setOpacity(0);

    eng::Node* contents = findUI("kuang/shiwu");
    eng::Node* b = contents ? contents->getChildByTag(count) : nullptr;
    if (!b) {
        eng::log("shopping: no basket item %d", count);
        // A missing basket item costs only its animation: the scene moves on to the next wish.
        showXF();
        return;
    }
    // The rest position and rotation come from the layout and must be read before the item is
    // straightened and put under the finger.
    const eng::Vec2 rest = b->getPosition();
    const float rx = b->getRotationSkewX(), ry = b->getRotationSkewY();
    b->setRotation(0.f);
    b->setVisible(true);
    // The tip is a screen point, while the item's position counts in the space of its parent.
    b->setPosition(contents->toNode(tip));
    ParManager::getInstance()->addWanChengXiaoParticle(b, true);
    // Rises for 0.75 s straight above or below its rest x, then drops and turns into place
    // together in 0.5 s, so afterSettled() runs after 1.25 s. The ease-in makes the fall start
    // slowly and end fast.
    b->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.75f, {rest.x, kRiseY}),
        eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(0.5f, rest), 4.f), eng::RotateTo::create(0.5f, rx, ry)),
        eng::Call::create([this, b] { afterSettled(b); })));
}

void QXGAMECaiGouView::afterSettled(eng::Node* b) {
    // The item was looked up by count, so its tag is the number of the current wish.
    const int n = b->getTag();
    SoundManager* sound = SoundManager::getInstance();
    if (hops(n)) {
        const eng::Vec2 rest = b->getPosition();
        const float rx = b->getRotationSkewX(), ry = b->getRotationSkewY();
        sound->playClickToolDouDou();
        // Turning further by half the rest rotation, from the rest rotation.
        b->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::RotateTo::create(0.5f, rx * 1.5f, ry * 1.5f), eng::MoveTo::create(0.5f, {rest.x, kHopY})),
            eng::Spawn::create(eng::MoveTo::create(0.35f, rest), eng::RotateTo::create(0.35f, rx, ry)),
            eng::Call::create([] { SoundManager::getInstance()->playClickToolDouDou(); })));
        // The hop takes 0.5 + 0.35 = 0.85 s, so the next wish waits until it is over.
        runAction(eng::Sequence::create(eng::Delay::create(1.f), eng::Call::create([this] { showXF(); })));
    } else if (n == 5) {
        sound->playClickToolDouDou();
        if (eng::Node* basket = findUI("kuang"))
            EffectManager::getInstance()->playToFlatToInit(basket, basket->getScaleX(), basket->getScaleY());
        runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this] { showXF(); })));
    } else {
        // Items with neither a hop nor a basket bounce, such as 4, lead straight to the next wish.
        showXF();
    }
}

void QXGAMECaiGouView::end_anim() {
    // Keeps the shelf shut from here on, since no later bubble opens it again.
    inputOn = false;
    const float W = designWidth();
    if (eng::Node* horse = findUI("ma")) {
        SoundManager::getInstance()->playAddTool();
        horse->runAction(easeOut3(eng::MoveBy::create(0.5f, {W / 2.f, 0.f})));
    }
    if (eng::Node* basket = findUI("kuang"))
        basket->runAction(eng::Sequence::create(eng::Delay::create(1.f),
                                                eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
                                                easeOut3(eng::MoveBy::create(0.75f, {W, 0.f}))));
    // The basket has left after 1.75 s; the burst follows at 2 s and the Next button at 3.5 s,
    // giving the burst time to be seen.
    runAction(eng::Sequence::create(eng::Delay::create(2.f),
                                    eng::Call::create([] { ParManager::getInstance()->addTongGuanPar(1.f, true); }),
                                    eng::Delay::create(1.5f),
                                    eng::Call::create([] { Navigation::get().setNextVisible(true, true); })));
}
