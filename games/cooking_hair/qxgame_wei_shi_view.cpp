/*
 * Drives the feeding game as a chain of steps, from the opening slide-ins to the bite at the
 * horse's mouth. onRun builds the scene and strat_anim opens it; closing a dialog or finishing a
 * step then brings the next tool through showDaoJuWithTag. A touch is offered to the pick methods
 * in turn, and while a drag lasts dropTests decides by the dragged node's name and the ready flags
 * which step it completes. The oven door runs on its own counter: callback accepts four guide
 * events in a fixed order, and doorFollowUp sets the flags that the tray and switch steps wait
 * for.
 */
#include "games/cooking_hair/qxgame_wei_shi_view.h"

#include <cstring>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/fx/particle_system.h"
#include "engine/layout/timeline.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_path.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/game_helper.h"
#include "toolkit/head_manager.h"
#include "toolkit/hua_dong.h"
#include "toolkit/par_manager.h"

namespace {

constexpr const char* kDoorSound = "Brackenmere/bingxiangmen.mp3";
constexpr const char* kSteam = "Brackenmere/kaoxiangzhengqi.plist";

eng::Action* easeOut4(eng::Action* a) {
    return eng::EaseOut::create(a, 4.f);
}

// hide, show and child all accept null, so they can be nested around a layout lookup and a missing
// node is simply skipped.
void hide(eng::Node* n) {
    if (n) n->setVisible(false);
}
void show(eng::Node* n) {
    if (n) n->setVisible(true);
}
eng::Node* child(eng::Node* parent, const char* name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

}  // namespace

QXGAMEWeiShiView* QXGAMEWeiShiView::create() {
    return BaseView::createView<QXGAMEWeiShiView>();
}

QXGAMEWeiShiView::QXGAMEWeiShiView() {
    // The bubble hands back the text node that was closed, and its tag is the dialog number on
    // which onDialogClosed branches.
    bubble_.setClosedStep([this](eng::Node* text) { onDialogClosed(text->getTag()); });
}

float QXGAMEWeiShiView::smallScale() {
    return ScreenFit::getScreenSmallScale(1024, 680);
}
// Converts the window size to layout units, in which the nodes are placed. A window 2048 wide at
// scale 2 gives 1024, so a shift by this value moves a node by one full screen width.
float QXGAMEWeiShiView::designWidth() {
    return eng::Engine::instance().windowSize().width / smallScale();
}
float QXGAMEWeiShiView::designHeight() {
    return eng::Engine::instance().windowSize().height / smallScale();
}

// The opacity is zeroed before the fade starts, so a node that was hidden doesn't flash at full
// strength when it is made visible.
void QXGAMEWeiShiView::fadeInFromZero(eng::Node* n) {
    if (!n) return;
    n->setVisible(true);
    n->setOpacity(0);
    n->runAction(eng::FadeTo::create(0.5f, 255));
}

// Paths start at the UI root, so this works only after setUINode. Callers have to be ready for a
// null result.
eng::Node* QXGAMEWeiShiView::findUI(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

// ---- building and opening

void QXGAMEWeiShiView::onRun() {
    eng::Node* bg =
        ReaderManager::getNodeFromStudio(kBackground, ALIGN_BOTTOM_CENTER, SCALE_COVER, 1024, 680);
    setUIBgNode(bg);
    // The negative order keeps the background behind the UI, which is added at the default order.
    addChild(bg, -2);
    show(bg->getChildByName("qx_3"));
    hide(bg->getChildByName("qx_3chaoshi"));
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_CENTER, SCALE_FIT, 1024, 680);
    // This has to come before init_scene and strat_anim, which reach their nodes through getUINode
    // and findUI.
    setUINode(ui);
    addChild(ui);
    bubble_.hideAll(ui);
    init_scene();
    runAction(eng::Sequence::create(eng::Delay::create(1.2f), eng::Call::create([this] { strat_anim(); })));
}

void QXGAMEWeiShiView::init_scene() {
    eng::Node* ui = getUINode();
    // Everything at the top level is hidden first, and later steps show their own group when its
    // turn comes. A new top-level node in the layout therefore stays invisible until some step
    // shows it.
    for (eng::Node* n : ui->getChildren()) n->setVisible(false);
    hide(findUI("ma/chi"));
    show(findUI("dhk_root"));
    eng::Node* bowl = findUI("jiaoban/wan");
    hide(bowl);
    hide(BaseView::getYingZi(bowl));
    for (const char* layer : {"jiaoban3", "jiaoban2", "jiaoban1", "qx_jiaobanbang"}) hide(child(bowl, layer));
    // The raised order draws the bowl's front edge over the bowl's other layers.
    if (eng::Node* rim = child(bowl, "qian")) rim->setLocalZOrder(10);
    // Here the single pieces are hidden and not their group, so that pieces can be shown one by
    // one later.
    if (eng::Node* pieces = child(bowl, "jiaoban0"))
        for (eng::Node* p : pieces->getChildren()) p->setVisible(false);
    if (eng::Node* food = findUI("shiwu")) {
        // The group is shown with its children hidden, because tools 1 to 5 bring in one
        // ingredient each and a hidden parent would hide them too.
        food->setVisible(true);
        for (eng::Node* n : food->getChildren()) n->setVisible(false);
    }
}

void QXGAMEWeiShiView::strat_anim() {
    const float W = designWidth(), H = designHeight();
    SoundManager* sound = SoundManager::getInstance();
    auto addTool = [] { SoundManager::getInstance()->playAddTool(); };
    if (eng::Node* horse = findUI("ma")) {
        horse->setVisible(true);
        // Each slide-in shifts the node away from its layout place and then moves it back by the
        // same amount. With W = 1024, a table laid out at x 500 starts at -524 and lands on 500
        // again. The two amounts must stay equal or the node ends up out of place.
        horse->setPositionX(horse->getPositionX() + W / 2.f);
        sound->playAddTool();
        horse->runAction(easeOut4(eng::MoveBy::create(0.5f, {-W / 2.f, 0.f})));
    }
    if (eng::Node* table = findUI("zhuozi")) {
        table->setVisible(true);
        table->setPositionX(table->getPositionX() - W);
        table->runAction(eng::Sequence::create(eng::Delay::create(0.75f), eng::Call::create(addTool),
                                               easeOut4(eng::MoveBy::create(0.5f, {W, 0.f}))));
    }
    show(findUI("jiaoban"));
    if (eng::Node* bowl = findUI("jiaoban/wan")) {
        bowl->setVisible(true);
        bowl->setPositionY(bowl->getPositionY() - H / 2.f);
        bowl->runAction(
            eng::Sequence::create(eng::Delay::create(1.5f), eng::Call::create(addTool),
                                  easeOut4(eng::MoveBy::create(0.5f, {0.f, H / 2.f})),
                                  eng::Call::create([bowl] { fadeInFromZero(BaseView::getYingZi(bowl)); })));
    }
    // The bowl starts at 1.5 s and lands at 2 s, so touches open and the first dialog appears half
    // a second after everything is at rest.
    runAction(eng::Sequence::create(eng::Delay::create(2.5f), eng::Call::create([this] {
                                        isStarted = true;
                                        showDialog(2);
                                    })));
}

void QXGAMEWeiShiView::showDialog(int n) {
    bubble_.showDialog(getUINode(), n);
}

// Dialog 2 leads to the first ingredient. Dialog 3 opens the feeding: the flag set here lets
// dropTests accept the cake tray at the mouth.
void QXGAMEWeiShiView::onDialogClosed(int tag) {
    if (tag == 2) {
        showDaoJuWithTag(1);
    } else if (tag == 3) {
        eng::Node* tray = findUI("dangao/kaopan_da");
        eng::Node* mouth = findUI("ma/zui");
        if (tray && mouth) HeadManager::getInstance()->addMoveHead(tray, mouth);
        isFeedReady = true;
    }
}

// ---- touches

bool QXGAMEWeiShiView::onTouchBegan(eng::Touch* touch) {
    // The bubble comes before the isStarted check, and a touch that closes it is used up there, so
    // it can't also pick up whatever lies beneath.
    if (bubble_.closeOnTouch(getUINode(), touch->getLocation())) return true;
    if (!isStarted) return false;
    // Forgets the node of the previous touch. Otherwise onTouchMoved could still find the stirring
    // stick there and stir during an unrelated drag.
    setClickNode(nullptr);
    // The chain stops at the first method that accepts the touch, so the order decides which one
    // wins where nodes overlap.
    if (pickIngredient(touch) || takeStick(touch) || pickBowl(touch) || pickRawTray(touch)) return true;
    // The two lamps are plain taps with nothing to drag, so the touch is not claimed even when one
    // of them was hit.
    if (tapSwitch(touch) || tapLight(touch)) return false;
    return pickBakedTray(touch) || pickBag(touch) || pickKnife(touch) || pickCutFruit(touch) ||
           pickPlateFruit(touch) || pickCake(touch);
}

void QXGAMEWeiShiView::onTouchMoved(eng::Touch* touch) {
    eng::Node* clicked = getClickNode();
    if (clicked && clicked->getName() == "qx_jiaobanbang") stir(touch);
    eng::Node* drop = getDropNode();
    eng::Sprite* copy = getDropingView();
    // A completed step hides the copy, and this check then keeps the same touch from completing it
    // again while the finger goes on moving.
    if (!drop || !copy || !copy->isVisible()) return;
    dropTests(touch, drop);
    onDropMove(touch);
}

void QXGAMEWeiShiView::dropTests(eng::Touch* touch, eng::Node* drop) {
    const std::string& name = drop->getName();
    // Two points are in use: the tip, which getTipPoint derives from the touch, and the finger's
    // own position, which the two oven tray drops use.
    const eng::Vec2 tip = getTipPoint(touch);
    const eng::Vec2 at = touch->getLocation();
    auto named = [&name](const auto& names) {
        for (const char* n : names)
            if (name == n) return true;
        return false;
    };
    if (named(kIngredients)) {
        if (BaseView::getIsClickNodeCircle(findUI("jiaoban/dao_area"), tip, kPourSize)) pour(drop);
    } else if (name == "wan") {
        if (BaseView::getIsClickNodeCircle(findUI("dao/kaopan/panzi"), tip, kBatterSize)) pourBatter();
    } else if (name == "kaopan" && isTrayInReady) {
        // Both trays are named "kaopan", so the name alone can't tell the direction. The flags do:
        // isTrayInReady means table to oven, isTrayOutReady means oven to table.
        if (BaseView::getIsClickNode(findUI("kao/kaoxiang/kaopan"), at)) trayIn();
    } else if (name == "kaopan" && isTrayOutReady) {
        if (BaseView::getIsClickNode(findUI("dao/kaopan"), at)) trayOut();
    } else if (name == "biaohua") {
        if (BaseView::getIsClickNode(findUI("dangao/kaopan_da/kaohao"), getTipPoint(touch, 0.f, kBagTipY)))
            pipe();
    } else if (name == "qx_dao") {
        // The knife has no target test here; cut gets every move of the drag.
        cut(touch);
    } else if (named(kFruits) && isFruitToPlate) {
        if (BaseView::getIsClickNode(findUI("qieshuiguo/panzi"), tip)) fruitToPlate(drop);
    } else if (named(kPlateFruits) && isDecorating) {
        if (BaseView::getIsClickNode(findUI("dangao/kaopan_da"), tip)) decorate(drop);
    } else if (name == "kaopan_da" && isFeedReady) {
        if (BaseView::getIsClickNodeCircle(findUI("ma/zui"), tip, kMouthSize)) {
            HeadManager::getInstance()->removeMoveHead();
            // Feeding closes here, so dragging the cake tray to the mouth again does nothing
            // unless dialog 3 sets the flag anew.
            isFeedReady = false;
            getDropingView()->setVisible(false);
            chi_anim();
        }
    }
}

void QXGAMEWeiShiView::onTouchEnded(eng::Touch* touch) {
    eng::Node* drop = getDropNode();
    if (!drop) return;
    if (drop->getName() == "qx_dao")
        for (eng::Node* n : getChildren())
            if (n->getName() == kGuideName)
                if (auto* guide = dynamic_cast<HuaDong*>(n)) guide->removeAndClean(true);
    onDropEnd(touch);
}

// ---- tool arrivals

void QXGAMEWeiShiView::showDaoJuWithTag(int tag) {
    const float W = designWidth();
    SoundManager* sound = SoundManager::getInstance();
    if (tag >= 1 && tag <= 5) {
        eng::Node* food = findUI("shiwu");
        // The tool number doubles as the child's tag in the layout, so the tags under "shiwu" must
        // stay 1 to 5.
        eng::Node* ingredient = food ? food->getChildByTag(tag) : nullptr;
        if (ingredient) EffectManager::getInstance()->addToolEffect(ingredient);
    } else if (tag == 6) {
        eng::Node* tray = findUI("dao/kaopan");
        if (!tray) return;
        show(findUI("dao"));
        hide(findUI("dao/kaopan/panzi/kaohao"));
        hide(findUI("dao/kaopan/panzi/mianhu"));
        eng::Node* shadow = BaseView::getYingZi(tray);
        if (shadow) shadow->setOpacity(0);
        tray->setPositionX(tray->getPositionX() - W);
        sound->playAddTool();
        tray->runAction(eng::Sequence::create(easeOut4(eng::MoveBy::create(0.5f, {W, 0.f})),
                                              eng::Call::create([this, shadow] {
                                                  // The bowl becomes usable only when the tray has
                                                  // landed, so batter can't be poured onto a tray that
                                                  // is still sliding. The shadow also waits until then
                                                  // to fade in.
                                                  isBowlReady = true;
                                                  eng::Node* bowl = findUI("jiaoban/wan");
                                                  eng::Node* plate = findUI("dao/kaopan/panzi");
                                                  if (bowl && plate)
                                                      HeadManager::getInstance()->addMoveHead(bowl, plate);
                                                  if (shadow)
                                                      shadow->runAction(eng::FadeTo::create(0.5f, 255));
                                              })));
    } else if (tag == 7) {
        eng::Node* oven = findUI("kao/kaoxiang");
        if (!oven) return;
        show(findUI("kao"));
        hide(findUI("kao/jdt"));
        if (eng::Node* shadow = BaseView::getYingZi(oven)) shadow->setOpacity(0);
        // The oven arrives without a tray and with the red light off; trayIn's target and
        // tapSwitch bring them in later.
        hide(child(oven, "kaopan"));
        hide(child(oven, "hongdeng"));
        oven->setPositionX(oven->getPositionX() + W);
        sound->playAddTool();
        oven->runAction(eng::Sequence::create(easeOut4(eng::MoveBy::create(0.5f, {-W, 0.f})),
                                              eng::Call::create([this] { addDoorGuide(0); })));
    } else if (tag == 8) {
        if (eng::Node* bag = findUI("dangao/kaopan_da/biaohua"))
            EffectManager::getInstance()->addToolEffect(bag);
    } else if (tag == 9) {
        eng::Node* corner = findUI("qieshuiguo");
        if (!corner) return;
        corner->setVisible(true);
        for (eng::Node* n : corner->getChildren()) n->setVisible(false);
        eng::Node* plate = child(corner, "panzi");
        if (plate)
            for (eng::Node* n : plate->getChildren()) n->setVisible(false);
        // The three parts follow one another: board from 0 to 0.5 s, plate to 1 s, knife to 1.5 s.
        // A missing part is skipped without using up its half second.
        float delay = 0.f;
        for (const char* name : {"zhenban", "panzi", "qx_dao"}) {
            eng::Node* n = child(corner, name);
            if (!n) continue;
            const bool knife = std::strcmp(name, "qx_dao") == 0;
            n->setVisible(true);
            n->setPositionX(n->getPositionX() + W);
            n->runAction(eng::Sequence::create(
                eng::Delay::create(delay),
                eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
                eng::MoveBy::create(0.5f, {-W, 0.f}), eng::Call::create([this, n, knife] {
                    // The knife is last in the list, so its landing means the corner is complete
                    // and the fruit can be added. The board and plate just get their shadows.
                    if (knife)
                        addShuiGuo();
                    else
                        fadeInFromZero(BaseView::getYingZi(n));
                })));
            delay += 0.5f;
        }
    }
}

HuaDong* QXGAMEWeiShiView::addGuide(eng::Node* place, float s, float factor, const std::string& event) {
    if (!place) {
        eng::log("feeding: no place for the slide guide \"%s\"", event.c_str());
        return nullptr;
    }
    HuaDong* guide = GameHelper::getInstance()->createJianTouWithTag(1, this, place, s, event);
    // The factor multiplies the scale the guide already has, on each axis separately, so unequal
    // or mirrored scales survive: (-1, 1) times 0.7 gives (-0.7, 0.7).
    if (guide) guide->setScale(guide->getScaleX() * factor, guide->getScaleY() * factor);
    return guide;
}

// Even indexes open the door and odd ones close it, the same rule callback uses to choose the
// animation. The index must be 0 to 3, as it also selects the event name that the guide sends
// back.
void QXGAMEWeiShiView::addDoorGuide(int index) {
    addGuide(findUI(index % 2 == 0 ? "kao/kaoxiang/node/kai" : "kao/kaoxiang/node/guan"), smallScale(), 0.7f,
             kDoorEvents[index]);
}

eng::Node* QXGAMEWeiShiView::addAnimAt(const std::string& file, eng::Node* at) {
    if (!at || !at->getParent()) return nullptr;
    eng::Node* anim = ReaderManager::getActionNodeFromStudio(file, ALIGN_NONE, SCALE_NONE, false, 1024, 680);
    // The animation joins the parent of the target node, so the target's position can be copied
    // without conversion. Removing it is left to the caller, who also has to allow for null.
    at->getParent()->addChild(anim);
    anim->setPosition(at->getPosition());
    return anim;
}

// Lets the pieces fall in one after another and returns a time by which all have settled. With 5
// pieces the last starts at 0.4 s and ends at 1.4 s, and the result is 1.5. A null group still
// gives 1 s, so a caller's delay stays valid.
float QXGAMEWeiShiView::dropPieces(eng::Node* group) {
    if (!group) return 1.f;
    const std::vector<eng::Node*> pieces = group->getChildren();
    for (size_t i = 0; i < pieces.size(); ++i) {
        eng::Node* p = pieces[i];
        p->setOpacity(0);
        p->runAction(eng::Sequence::create(eng::Delay::create(0.1f * static_cast<float>(i)),
                                           eng::Call::create([p] {
                                               // The piece is raised by 200 only when its turn
                                               // comes and then falls by the same 200, so it ends
                                               // where the layout put it. Until then it waits in
                                               // place, transparent.
                                               p->setPositionY(p->getPositionY() + 200.f);
                                               p->setOpacity(255);
                                           }),
                                           eng::EaseIn::create(eng::MoveBy::create(0.5f, {0.f, -200.f}), 4.f),
                                           eng::JumpBy::create(0.5f, {0.f, 0.f}, 80.f, 1)));
    }
    return 0.1f * static_cast<float>(pieces.size()) + 1.f;
}

// ---- oven-door events

void QXGAMEWeiShiView::callback(const std::string& event) {
    // Only the next expected event passes; repeats and events out of turn are dropped. The count
    // is tested first so that the array is not read past its fourth entry.
    if (doorEventsTaken >= 4 || event != kDoorEvents[doorEventsTaken]) return;
    // The counter moves on before the animation starts, so the same event arriving again during
    // the next second is already out of turn.
    const int index = doorEventsTaken++;
    eng::Node* ui = getUINode();
    eng::Timeline* door = ReaderManager::getActionFromStudio(kLayout, false);
    door->play(index % 2 == 0 ? "kaoxiang_kaimen" : "kaoxiang_guanmen", false);
    // The timeline running under the loader's tag is stopped first, so that it doesn't drive the
    // same nodes as the door animation.
    ui->stopActionByTag(ReaderManager::kTimelineTag);
    ui->runAction(door);
    SoundManager::getInstance()->playEffect(kDoorSound);
    runAction(eng::Sequence::create(eng::Delay::create(1.f),
                                    eng::Call::create([this, index] { doorFollowUp(index); })));
}

void QXGAMEWeiShiView::doorFollowUp(int index) {
    HeadManager* hands = HeadManager::getInstance();
    eng::Node* tableTray = findUI("dao/kaopan");
    eng::Node* ovenTray = findUI("kao/kaoxiang/kaopan");
    switch (index) {
        case 0:  // the door is open: the raw tray may go in
            isTrayInReady = true;
            if (tableTray && ovenTray) hands->addMoveHead(tableTray, ovenTray);
            break;
        case 1:  // closed: the batter bakes behind the door
            // The switch works only from here on, with the door closed, and the raw layer is
            // exchanged for the baked one where the player can't watch the change.
            isSwitchReady = true;
            hide(findUI("kao/kaoxiang/kaopan/panzi/mianhu"));
            show(findUI("kao/kaoxiang/kaopan/panzi/kaohao"));
            if (eng::Node* sw = findUI("kao/kaoxiang/landeng")) hands->addClickHead(sw, HEAD_CENTER);
            break;
        case 2:  // open again: the baked tray may come out
            isTrayOutReady = true;
            hide(findUI("dao/kaopan/panzi/mianhu"));
            show(findUI("dao/kaopan/panzi/kaohao"));
            if (ovenTray)
                if (eng::ParticleSystem* steam = ParManager::getInstance()->addParticle(kSteam, ovenTray)) {
                    // The steam is limited to one second and removes itself afterwards, so no
                    // later step has to clean it up.
                    steam->setDuration(1.f);
                    steam->setAutoRemoveOnFinish(true);
                }
            hide(tableTray);
            if (tableTray && ovenTray) hands->addMoveHead(ovenTray, tableTray);
            break;
        case 3: {  // closed for good: the oven leaves, the cake tray moves into place
            if (eng::Node* oven = findUI("kao/kaoxiang"))
                oven->runAction(eng::Spawn::create(eng::MoveBy::create(0.75f, {800.f, 0.f}),
                                                   eng::FadeTo::create(0.75f, 0)));
            SoundManager::getInstance()->playAddTool();
            // The cake tray waits out the oven's 0.75 s exit, then takes 0.5 s to shrink and move,
            // so the piping bag is called 1.25 s after this step begins.
            if (eng::Node* cake = findUI("dangao/kaopan_da"))
                cake->runAction(eng::Sequence::create(
                    eng::Delay::create(0.75f),
                    eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
                    eng::Spawn::create(eng::ScaleTo::create(0.5f, 0.8f),
                                       eng::MoveBy::create(0.5f, {290.f, 0.f})),
                    eng::Call::create([this] { showDaoJuWithTag(8); })));
            break;
        }
        default:
            break;
    }
}
