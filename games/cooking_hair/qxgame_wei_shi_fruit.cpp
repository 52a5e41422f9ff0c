// The feeding game's last stages: five fruits cut twice each along slide guides and laid on the
// plate, the cake decorated with them (tags 5, 4, 3, 2, 1), the cake fed to the horse and the
// finale (QXGAMEWeiShiView, see its header).
//
// Cutting: the knife's tip is 0.2 of its copy's height above the finger; the view drives the
// guide with that tip (HuaDong::touchMove). A knife lifted mid-cut loses that cut (its guide is
// removed; the next pick makes a new one for the same cut). In the 0.5 s between a fruit's second
// cut and the fruit's release to the plate the knife is refused: the fruit has no third cut.
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/hua_dong.h"
#include "toolkit/par_manager.h"

namespace {

constexpr const char* kCutSound = "Brackenmere/qieshuiguoqiecai.mp3";
constexpr const char* kDropSound = "Brackenmere/daomianfen.mp3";
constexpr const char* kEatLoop = "Brackenmere/chidongxi.mp3";
// Enlargement while a fruit is being cut, as a factor on smallScale(). The second cut of the fruit
// scales the UI back to plain smallScale().
constexpr float kZoom = 1.3f;

// The parent must not be null; a child that does not exist is passed over.
void hideChild(eng::Node* parent, const char* name) {
    if (eng::Node* n = parent->getChildByName(name)) n->setVisible(false);
}

}  // namespace

// The fruit is found by its tag, which equals fruitIndex. The result is null when the corner is
// missing or no child has that tag, so callers test it.
eng::Node* QXGAMEWeiShiView::currentFruit() const {
    eng::Node* corner = findUI("qieshuiguo");
    return corner ? corner->getChildByTag(fruitIndex) : nullptr;
}

// ---- cutting

void QXGAMEWeiShiView::addShuiGuo() {
    // Entered once for each fruit and once more to finish. With a count of 5, the call that finds
    // old = 5 moves the index on to 6 and starts qie_end instead of bringing in a fruit.
    const int old = fruitIndex;
    fruitIndex = old + 1;
    if (old >= kFruitCount) {
        qie_end();
        return;
    }
    getUINode()->runAction(eng::ScaleTo::create(0.5f, smallScale() * kZoom));
    // Has to be reset for the new fruit, because pickKnife refuses the knife while the count is 2.
    fruitCuts = 0;
    eng::Node* fruit = currentFruit();
    if (!fruit) {
        eng::log("feeding: no fruit %d", fruitIndex);
        return;
    }
    const float W = designWidth();
    fruit->setVisible(true);
    hideChild(fruit, "qie1");
    hideChild(fruit, "qie2");
    // The fruit is put one design width to the right and the MoveBy takes it back by the same
    // amount. With W = 1000, a fruit laid out at x = 300 starts at 1300 and ends at 300.
    fruit->setPositionX(fruit->getPositionX() + W);
    SoundManager::getInstance()->playAddTool();
    fruit->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveBy::create(0.75f, {-W, 0.f}), 4.f), eng::Call::create([this] {
            if (eng::Node* knife = findUI("qieshuiguo/qx_dao"))
                HeadManager::getInstance()->addClickHead(knife, HEAD_AT_POSITION);
            // Set when the fly-in is over, so a cut cannot begin on a fruit that is still moving.
            isKnifeReady = true;
        })));
}

bool QXGAMEWeiShiView::pickKnife(eng::Touch* touch) {
    eng::Node* knife = findUI("qieshuiguo/qx_dao");
    if (!isKnifeReady || !BaseView::getIsClickNode(knife, touch->getLocation())) return false;
    // After the second cut, until the fruit may go to the plate: no cut is left to make.
    if (fruitCuts >= 2) return false;
    startDrag(touch, knife, kKnifePicture, false, 1.1f);
    if (eng::Sprite* copy = getDropingView()) copy->setAnchorPoint({0.5f, 0.4f});
    HeadManager::getInstance()->removeClickHead();
    eng::Node* places = currentFruit() ? currentFruit()->getChildByName("node") : nullptr;
    // The guide's place has the tag of the cut to be made: 1 while fruitCuts is 0, 2 after the
    // first cut. A knife lifted early therefore gets the same place again on the next pick.
    addGuide(places ? places->getChildByTag(fruitCuts + 1) : nullptr, smallScale() * 0.5f, 0.7f, "");
    return true;
}

// Called as the knife moves. Nothing happens until touchMove answers true for the tip; that answer
// counts as one finished cut.
void QXGAMEWeiShiView::cut(eng::Touch* touch) {
    HuaDong* guide = dynamic_cast<HuaDong*>(getChildByName(kGuideName));
    if (!guide || !guide->touchMove(getTipPoint(touch, 0.f, kKnifeTipY))) return;
    SoundManager::getInstance()->playEffect(kCutSound);
    ++fruitCuts;
    eng::Node* f = currentFruit();
    if (!f) return;
    // The fruit tagged 2 loses its part "2" with the first cut, the others with the second. After
    // the first cut, fruit 1 still shows "2" and "3", while fruit 2 shows just "3" beside the cut
    // piece "qie1".
    const bool kiwi = f->getTag() == 2;
    if (fruitCuts == 1) {
        if (eng::Node* n = f->getChildByName("qie1")) n->setVisible(true);
        hideChild(f, "1");
        if (kiwi) hideChild(f, "2");
        eng::Node* places = f->getChildByName("node");
        // The second guide is added during the same drag, so the player can go on to the second
        // cut without lifting the knife.
        addGuide(places ? places->getChildByTag(2) : nullptr, smallScale() * 0.75f, 0.5f, "");
        return;
    }
    if (eng::Node* n = f->getChildByName("qie2")) n->setVisible(true);
    if (!kiwi) hideChild(f, "2");
    hideChild(f, "3");
    eng::Node* plate = findUI("qieshuiguo/panzi");
    if (plate) EffectManager::getInstance()->playToFlatToInit(plate, plate->getScaleX(), plate->getScaleY());
    getUINode()->runAction(eng::ScaleTo::create(0.5f, smallScale()));
    // The wait is as long as the zoom back. Both flags change in the same callback, so the knife
    // is withdrawn at the moment the fruit can be picked, and isKnifeReady stays false until the
    // next fruit has flown in.
    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this, f, plate] {
                                        if (plate) HeadManager::getInstance()->addMoveHead(f, plate);
                                        isKnifeReady = false;
                                        isFruitToPlate = true;
                                    })));
}

bool QXGAMEWeiShiView::pickCutFruit(eng::Touch* touch) {
    eng::Node* fruit = currentFruit();
    if (!isFruitToPlate || !BaseView::getIsClickNode(fruit, touch->getLocation())) return false;
    startDrag(touch, fruit, "", false, 1.2f);
    return true;
}

// Shared by the plate and the cake. The dragged fruit is not moved to its new place: it turns
// transparent, and the matching node already lying there is shown. `then` runs once the pieces
// have settled.
void QXGAMEWeiShiView::layDown(eng::Node* fruit, eng::Node* laid, const std::function<void()>& then) {
    HeadManager::getInstance()->removeMoveHead();
    getDropingView()->setVisible(false);
    fruit->setOpacity(0);
    if (laid) laid->setVisible(true);
    // The id is kept so that the sound can be cut off when the pieces have come to rest, however
    // long the recording is.
    const unsigned int id = SoundManager::getInstance()->playEffect(kDropSound);
    const float settle = dropPieces(laid);
    runAction(eng::Sequence::create(eng::Delay::create(settle), eng::Call::create([id, then] {
                                        SoundManager::getInstance()->stopEffect(static_cast<int>(id));
                                        then();
                                    })));
}

void QXGAMEWeiShiView::fruitToPlate(eng::Node* fruit) {
    // Cleared before the pieces settle, so the fruit cannot be picked a second time while
    // addShuiGuo is still waiting.
    isFruitToPlate = false;
    eng::Node* plate = findUI("qieshuiguo/panzi");
    // The fruit in the corner and its laid pieces on the plate share one tag, so fruitIndex finds
    // both.
    layDown(fruit, plate ? plate->getChildByTag(fruitIndex) : nullptr, [this] { addShuiGuo(); });
}

// Clears the table in stages: the knife leaves at once, the board after 0.5 s, and the plate and
// cake tray move together from 1 s to 1.5 s. Then decorating opens.
void QXGAMEWeiShiView::qie_end() {
    SoundManager* sound = SoundManager::getInstance();
    // A function and not a stored action, because knife and board each need an action object of
    // their own.
    auto leave = [] {
        return eng::Spawn::create(eng::MoveBy::create(0.5f, {0.f, -300.f}), eng::FadeTo::create(0.5f, 0));
    };
    if (eng::Node* knife = findUI("qieshuiguo/qx_dao")) {
        sound->playAddTool();
        knife->runAction(leave());
    }
    if (eng::Node* board = findUI("qieshuiguo/zhenban")) {
        // The shadow is a node of its own that does not follow the board, so it is hidden as the
        // board starts to leave.
        eng::Node* shadow = BaseView::getYingZi(board);
        board->runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([shadow] {
                                                   SoundManager::getInstance()->playAddTool();
                                                   if (shadow) shadow->setVisible(false);
                                               }),
                                               leave()));
    }
    if (eng::Node* plate = findUI("qieshuiguo/panzi")) {
        plate->runAction(eng::Sequence::create(
            eng::Delay::create(1.f),
            eng::Spawn::create(eng::MoveBy::create(0.5f, {-150.f, 0.f}), eng::ScaleBy::create(0.5f, 1.3f))));
        // The plate's shadow needs its own move with the same delay and distance to stay under the
        // plate.
        if (eng::Node* shadow = BaseView::getYingZi(plate))
            shadow->runAction(
                eng::Sequence::create(eng::Delay::create(1.f), eng::MoveBy::create(0.5f, {-150.f, 0.f})));
    }
    if (eng::Node* cakeTray = findUI("dangao/kaopan_da")) {
        sound->playAddTool();
        cakeTray->runAction(eng::Sequence::create(
            eng::Delay::create(1.f),
            eng::Spawn::create(eng::MoveBy::create(0.5f, {150.f, 0.f}), eng::ScaleTo::create(0.5f, 0.85f))));
    }
    // 1.5 s is the 1 s wait plus the 0.5 s move of plate and tray, so the hint is set up between
    // their final places.
    runAction(eng::Sequence::create(
        eng::Delay::create(1.5f), eng::Call::create([this] {
            isDecorating = true;
            eng::Node* plate = findUI("qieshuiguo/panzi");
            eng::Node* cakeTray = findUI("dangao/kaopan_da");
            eng::Node* from = plate ? plate->getChildByTag(fruitsLeft) : nullptr;
            eng::Node* place = cakeTray ? cakeTray->getChildByTag(fruitsLeft) : nullptr;
            // If the place on the cake has children, the hint points to the first of them; an
            // empty place is used itself.
            eng::Node* to = place && place->getChildrenCount() ? place->getChildren().front() : place;
            if (from && to) HeadManager::getInstance()->addMoveHead(from, to);
        })));
}

// ---- decorating, feeding, finale

bool QXGAMEWeiShiView::pickPlateFruit(eng::Touch* touch) {
    eng::Node* plate = findUI("qieshuiguo/panzi");
    // fruitsLeft doubles as the tag of the fruit whose turn it is, so with 5 left only the fruit
    // tagged 5 answers to the touch.
    eng::Node* fruit = plate ? plate->getChildByTag(fruitsLeft) : nullptr;
    if (!isDecorating || !BaseView::getIsClickNode(fruit, touch->getLocation())) return false;
    startDrag(touch, fruit, "", false, 1.2f);
    return true;
}

void QXGAMEWeiShiView::decorate(eng::Node* plateFruit) {
    eng::Node* cakeTray = findUI("dangao/kaopan_da");
    layDown(plateFruit, cakeTray ? cakeTray->getChildByTag(fruitsLeft) : nullptr, [this] {
        // Counted down after the fruit has settled, because the same number has just served as the
        // tag of its place on the cake. Going from 5 to 4 makes fruit 4 the next; going from 1 to
        // 0 starts show_end.
        if (--fruitsLeft == 0) show_end();
    });
}

void QXGAMEWeiShiView::show_end() {
    SoundManager::getInstance()->playAddTool();
    if (eng::Node* plate = findUI("qieshuiguo/panzi")) {
        plate->runAction(eng::MoveBy::create(0.5f, {designWidth(), 0.f}));
        if (eng::Node* shadow = BaseView::getYingZi(plate)) shadow->setVisible(false);
    }
    eng::Node* cakeTray = findUI("dangao/kaopan_da");
    // Together with the 150 from qie_end the tray has moved 400 to the right, and its scale goes
    // from 0.85 to 1.
    if (cakeTray)
        cakeTray->runAction(
            eng::Spawn::create(eng::MoveBy::create(0.5f, {250.f, 0.f}), eng::ScaleTo::create(0.5f, 1.f)));
    // Waits out the 0.5 s move, so the burst appears on the tray at its final place and the
    // dialogue opens after that.
    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this, cakeTray] {
                                        if (cakeTray)
                                            ParManager::getInstance()->addWanChengParticle(cakeTray, true);
                                        showDialog(3);
                                    })));
}

bool QXGAMEWeiShiView::pickCake(eng::Touch* touch) {
    eng::Node* cakeTray = findUI("dangao/kaopan_da");
    if (!isFeedReady || !BaseView::getIsClickNode(cakeTray, touch->getLocation())) return false;
    // Must be noted before the drag starts: chi_anim later puts the tray at the mouth and needs
    // this position to send it back.
    cakeHome = cakeTray->getPosition();
    startDrag(touch, cakeTray, "", false, 1.2f);
    return true;
}

void QXGAMEWeiShiView::chi_anim() {
    eng::Node* cakeTray = findUI("dangao/kaopan_da");
    eng::Node* horse = findUI("ma");
    eng::Node* mouth = findUI("ma/zui");
    eng::Node* chew = findUI("ma/chi");
    if (!cakeTray || !horse || !mouth || !chew) return;
    // The mouth's position is relative to the horse, while setPosition expects the space of the
    // tray's parent, so the point goes through world coordinates.
    eng::Vec2 at = cakeTray->getParent()->toNode(horse->toWorld(mouth->getPosition()));
    at.y -= 200.f;
    cakeTray->setPosition(at);
    cakeTray->setVisible(true);
    SoundManager::getInstance()->playLoopEffect(kEatLoop);
    // The fade is given to the tray's children and not to the tray, which is left empty after 1.5
    // s and can still be seen going home.
    for (eng::Node* n : cakeTray->getChildren()) n->runAction(eng::FadeTo::create(1.5f, 0));
    // One round takes 0.5 s, hidden and shown for 0.25 s each, which gives three chews in the 1.5
    // s before the callback below.
    chew->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Hide::create(), eng::Delay::create(0.25f), eng::Show::create(), eng::Delay::create(0.25f))));
    runAction(eng::Sequence::create(eng::Delay::create(1.5f), eng::Call::create([this, cakeTray, chew] {
                                        SoundManager::getInstance()->stopLoopEffect(kEatLoop);
                                        chew->setVisible(false);
                                        cakeTray->runAction(eng::MoveTo::create(0.5f, cakeHome));
                                        ParManager::getInstance()->addTongGuanPar(1.f, true);
                                        // The order -1 draws the finale behind the view's children
                                        // of order 0.
                                        addChild(ReaderManager::getActionNodeFromStudio(
                                                     kFinaleLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH,
                                                     false, 1024, 680),
                                                 -1);
                                        // The chewing repeats forever, so without the stop its
                                        // next Show would bring the picture back after it was
                                        // hidden.
                                        chew->stopAllActions();
                                        chew->setVisible(false);
                                    })));
}
